// The file name a new game's first save proposes.
#pragma once

#include <string>

// `folder`/`nationName`.kvd, with every character that cannot stand in a
// file name (on any of our platforms) replaced by '_'.
std::string proposedSavePath(const std::string& folder, const std::string& nationName);
