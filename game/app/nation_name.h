// What the nation-name dialog accepts, whichever host shows it: characters a
// save file can hold (Shift-JIS), few enough for its 255 bytes with the
// suffix, and no wider with the suffix than the battle panel's name fields.
#pragma once

#include <string>

enum class NameCheck { Acceptable, Unstorable, TooLong };

NameCheck checkNationName(const std::string& utf8);
// The longest start of `utf8`, in whole characters, that is acceptable
// (a field that refuses further typing holds as much).
std::string acceptableNameStart(const std::string& utf8);
