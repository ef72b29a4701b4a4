// The game's eight tunes, by the file names the game opens.
#pragma once

#include <string>
#include <vector>

struct Tune {
    const char* file;
    bool (*write)(const std::string& path);
};

const std::vector<Tune>& tunes();
