// Reading and writing whole small files, safely: a file the player hands us
// may be anything (a folder, a device, a pipe, a huge file), and a file we
// write must never be left half written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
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

// Reads a regular file of at most `limit` bytes. Never blocks on a pipe or a
// device, never reads more than `limit` + 1 bytes, never throws.
ReadResult readSmallFile(const char* path, std::size_t limit);

// Writes `bytes` to `path` through a temporary file in the same folder, so
// that the old file stays whole until the new one is complete on disk.
bool writeFileSafely(const char* path, std::span<const uint8_t> bytes);
