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

// Who named a file being written. The player's choice (Save, Save As, a
// path on the command line) is followed through symbolic links to the file
// they name, and that file gets the new contents. A name the game chose
// itself (the autosave, the desktop's files) is never written through a
// link: a link standing there is replaced by the file.
enum class NamedBy { Player, Game };
