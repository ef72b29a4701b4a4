/*
 * Reads a small regular file whole, and replaces a file through a rename. readSmallFile refuses
 * non-regular or oversized files before reading, then reads up to limit + 1 bytes, so a file that
 * grew after fstat still reports TooLong; on any failure the bytes are empty. writeFileSafely
 * fills a temporary file beside the target, syncs it, then renames it over the target.
 */
#include "core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

ReadResult readSmallFile(const char* path, std::size_t limit) {
    ReadResult result;
    // Non-blocking, so that opening a FIFO with no writer returns at once;
    // anything but a regular file is refused before a byte is read.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return result;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return result;
    }
    // A size above the limit is refused before limit + 1 bytes are allocated.
    if (st.st_size >= 0 && std::size_t(st.st_size) > limit) {
        close(fd);
        result.status = ReadStatus::TooLong;
        return result;
    }
    // The size may change under us: read at most one byte past the limit.
    result.bytes.resize(limit + 1);
    std::size_t done = 0;
    bool failed = false;
    while (done < result.bytes.size()) {
        const ssize_t n = read(fd, result.bytes.data() + done, result.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failed = true;
            break;
        }
        if (n == 0) break;
        done += std::size_t(n);
    }
    close(fd);
    result.bytes.resize(done);
    if (failed) {
        result.bytes.clear();
        return result;
    }
    result.status = done > limit ? ReadStatus::TooLong : ReadStatus::Ok;
    if (result.status != ReadStatus::Ok) result.bytes.clear();
    return result;
}

bool writeFileSafely(const char* path, std::span<const uint8_t> bytes) {
    std::string temp = std::string(path) + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    struct stat old;
    // mkstemp makes the file owner-only, so it is given the replaced file's permission bits, or
    // 0666 less the umask for a new file; for example, umask 022 gives 0644.
    mode_t mode = 0666;
    if (stat(path, &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so the old mask is put back at once.
        mode_t mask = umask(0);
        umask(mask);
        mode &= ~mask;
    }
    bool ok = fchmod(fd, mode) == 0;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            ok = false;
        else
            done += std::size_t(n);
    }
    ok = ok && fsync(fd) == 0;
    // close runs even after a write failure, and any failed step deletes the temporary file,
    // leaving the target untouched.
    ok = (close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), path) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}
