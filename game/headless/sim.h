// korvane-sim: the game engine run by the headless host from the command line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Runs the simulator with the given arguments (without the program name);
// the summary goes to `out`, errors to `err`. Returns the exit code.
int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
