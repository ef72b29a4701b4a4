// Code page 932 from the table in the resources, for the platforms whose
// iconv has no CP932 (the browser's C library knows only plain Shift-JIS,
// which reads 0x5C as a yen sign and lacks the common Windows characters).
// It gives the same results as the C library's CP932 where that exists.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// CP932 bytes as UTF-8, or nothing when a byte sequence is not CP932.
std::optional<std::string> cp932ToUtf8(std::string_view bytes);

// The CP932 bytes of the one UTF-8 character `utf8`, or nothing when it is
// not a valid character or CP932 lacks it.
std::optional<std::string> utf8CharToCp932(std::string_view utf8);
