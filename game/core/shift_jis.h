// Shift-JIS (code page 932) at the save file's boundary.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// UTF-8 text as Shift-JIS bytes. Characters that Shift-JIS lacks become '?';
// the result is cut at a character boundary to at most `limit` bytes.
std::string utf8ToShiftJis(std::string_view utf8, std::size_t limit);

// Shift-JIS bytes as UTF-8, or nothing when the bytes are not valid Shift-JIS.
std::optional<std::string> shiftJisToUtf8(std::string_view sjis);
