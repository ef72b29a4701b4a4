// What the program does as its main window comes up.
#pragma once

#include <string>

// The main window's creation: graphics and palette, random seed, nation names, scenario,
// the title phase with its engine timer, Save greyed, check marks set.
void onCreate();

// Start-up with a save file named on the command line: opened as the Open
// command opens it, with the engine stopped meanwhile. Nothing for an empty
// command line.
void openFromCommandLine(const std::string& path);

// The save file named on a command line: its words after the program's name
// joined by single blanks, byte for byte, since a file name need not be
// valid text in any encoding.
std::string commandLinePath(int argc, const char* const* argv);
