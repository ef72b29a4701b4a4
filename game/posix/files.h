// Reading and writing whole small files on a POSIX system, safely: a file
// the player hands us may be anything (a folder, a device, a pipe, a huge
// file), and a file we write must never be left half written. The file
// service of the Linux hosts (the Qt shell, the headless host).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "host/whole_file.h"

// Reads a regular file of at most `limit` bytes. Never blocks on a pipe or a
// device, never reads more than `limit` + 1 bytes, never throws.
ReadResult readSmallFile(const char* path, std::size_t limit);

// Writes `bytes` to `path` so that the file holds either its old contents
// or all of the new ones, whenever the program is killed, and the new ones
// are on the disk when it returns true. The new file is written in the same
// folder, without a name where the file system allows (a save killed while
// writing then leaves nothing), named .NAME.saving when complete (a short
// name made from a hash where NAME is too long for that), renamed over the
// old file, and the folder synced. Whatever a killed save left under that
// name, the next save of NAME takes up. A symbolic link at a path the player
// named is followed and its target written (the link stays); one at a name
// the game chose is replaced by the file. An existing file keeps its mode,
// and its owner and group where the system lets us give them; one we may
// not write is left alone (false), as is anything but a plain file.
bool writeFileSafely(const char* path, std::span<const uint8_t> bytes, NamedBy namedBy);

// Whether `path` names a regular file (through links) that may be opened
// without blocking; a folder, a pipe, a device, a socket count as missing.
enum class FileKind { Missing, Regular, Other };
FileKind fileKind(const char* path);

// For tests: the points a save passes, where a test may stop the process,
// and the choice of the named temporary file where a nameless one works.
enum class WriteStep { Opened, Written, Synced, Linked, Renamed };
namespace files_testing {
extern void (*stepHook)(WriteStep);
extern bool anonymousTemporary;
}  // namespace files_testing
