// Writes the game's eight tunes as standard MIDI files:
//   make-music <output folder>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "tunes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-music <output folder>\n");
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    try {
        for (const Tune& t : tunes()) {
            std::string path = std::string(argv[1]) + "/" + t.file;
            if (!t.write(path)) {
                std::fprintf(stderr, "make-music: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        // A slip in the note data (a bar that does not add up, a bad chord).
        std::fprintf(stderr, "make-music: %s\n", e.what());
        return 1;
    }
    return 0;
}
