// korvane-sim: the game engine run by the headless host from the command line.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// Runs the simulator with the given arguments (without the program name);
// the summary goes to `out`, errors to `err`. Returns the exit code.
// `afterMonth`, when given, is called each time a month is complete, as the
// next is about to begin, with the number of months completed so far.
int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::function<void(int)>& afterMonth = {});
