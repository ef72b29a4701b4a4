// What reading a whole file gives: the types of the hosts' file service.
#pragma once

#include <cstdint>
#include <vector>

enum class ReadStatus {
    Ok,
    Unreadable,  // missing, not permitted, not a regular file, or a read error
    TooLong,     // longer than the caller's limit
};

struct ReadResult {
    ReadStatus status = ReadStatus::Unreadable;
    std::vector<uint8_t> bytes;
};
