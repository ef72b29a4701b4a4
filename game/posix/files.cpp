#include "posix/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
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

namespace files_testing {
void (*stepHook)(WriteStep) = nullptr;
bool anonymousTemporary = true;
}  // namespace files_testing

namespace {

void step(WriteStep s) {
    if (files_testing::stepHook) files_testing::stepHook(s);
}

// A descriptor closed when it goes out of scope.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0) close(fd);
    }
    explicit operator bool() const { return fd >= 0; }
};

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The path a save really goes to: symbolic links are followed to the file
// they name (which need not exist yet), so that a link stays a link and its
// target gets the new contents.
bool resolveLinks(std::string& path) {
    for (int hops = 0;; ++hops) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        if (hops == 40) return false;  // a loop of links
        std::string target(4096, '\0');
        const ssize_t n = readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || std::size_t(n) >= target.size()) return false;
        target.resize(std::size_t(n));
        path = target.front() == '/' ? target : folderOf(path) + "/" + target;
    }
}

// The temporary file's name in the target's folder: the same for every save
// of one name, so that whatever a killed save left is taken up and renamed
// away by the next; hidden, and unlike any name a player gives a save. A
// name too long for the additions gets a short one made from its hash.
std::string temporaryName(int folder, const std::string& name) {
    long longest = fpathconf(folder, _PC_NAME_MAX);
    if (longest <= 0) longest = 255;
    std::string plain = "." + name + ".saving";
    if (plain.size() <= std::size_t(longest)) return plain;
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char shortName[32];
    std::snprintf(shortName, sizeof shortName, ".%016llx.saving",
                  static_cast<unsigned long long>(hash));
    return shortName;
}

// What stands under the name: its mode and owner, to be kept by the new
// file, or the usual mode for a new file; nothing when the name may not be
// replaced: something other than a plain file (a pipe, a device), or a file
// the player may not write (a folder's permission would let the rename
// replace it all the same). A link at a name the game chose is not looked
// through: the new file replaces the link.
struct Existing {
    mode_t mode = 0;
    bool found = false;
    uid_t owner = 0;
    gid_t group = 0;
};

std::optional<Existing> existingFile(int folder, const std::string& name, NamedBy namedBy) {
    struct stat st;
    const int flags = namedBy == NamedBy::Game ? AT_SYMLINK_NOFOLLOW : 0;
    if (fstatat(folder, name.c_str(), &st, flags) == 0 && !S_ISLNK(st.st_mode)) {
        if (!S_ISREG(st.st_mode)) return std::nullopt;
        if (faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0) return std::nullopt;
        return Existing{st.st_mode & 07777, true, st.st_uid, st.st_gid};
    }
    const mode_t mask = umask(0);
    umask(mask);
    // The player can always read back and write a game we save for them,
    // whatever the mask (Emscripten's C library reports 0777, which would
    // leave the file unreadable even to us).
    return Existing{(0666 & ~mask) | S_IRUSR | S_IWUSR, false, 0, 0};
}

bool writeAll(int fd, std::span<const uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// The owner and group of the file replaced, as far as we may give them (a
// player may give a file only a group of their own; root may give any), and
// then its mode, which a change of owner may have cut.
bool keepOwnerAndMode(int fd, const Existing& existing) {
    if (existing.found && (existing.owner != geteuid() || existing.group != getegid())) {
        if (fchown(fd, existing.owner, existing.group) != 0 &&
            fchown(fd, uid_t(-1), existing.group) != 0) {
            // Neither: the file becomes the player's, as a new one would.
        }
    }
    return fchmod(fd, existing.mode) == 0;
}

// Contents, owner, mode and a sync to the disk.
bool fill(int fd, std::span<const uint8_t> bytes, const Existing& existing) {
    if (!keepOwnerAndMode(fd, existing) || !writeAll(fd, bytes)) return false;
    step(WriteStep::Written);
    if (fsync(fd) != 0) return false;
    step(WriteStep::Synced);
    return true;
}

enum class Anonymous { Linked, Failed, Unsupported };

// A file without a name until it is complete: a save killed while writing
// leaves nothing behind. Linked under `temp` when done.
Anonymous writeAnonymous(int folder, const std::string& temp, std::span<const uint8_t> bytes,
                         const Existing& existing) {
    Fd fd(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (!fd) return Anonymous::Unsupported;
    step(WriteStep::Opened);
    if (!fill(fd.fd, bytes, existing)) return Anonymous::Failed;
    // Whatever an earlier save left under the temporary name goes first.
    if (unlinkat(folder, temp.c_str(), 0) != 0 && errno != ENOENT) return Anonymous::Failed;
    const std::string self = "/proc/self/fd/" + std::to_string(fd.fd);
    if (linkat(AT_FDCWD, self.c_str(), folder, temp.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return errno == EEXIST ? Anonymous::Failed : Anonymous::Unsupported;
    step(WriteStep::Linked);
    return Anonymous::Linked;
}

// The named temporary file, taken over if an earlier save left it. The lock
// keeps two saves of one name from writing into it at once; the checks
// after it make sure that the name still leads to the file locked, a plain
// file and no second name of another. Anything else found under the name
// (a link, a pipe) is removed once.
int openNamed(int folder, const std::string& temp) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0 && unlinkat(folder, temp.c_str(), 0) != 0) return -1;
        Fd fd(openat(folder, temp.c_str(),
                     O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600));
        if (!fd) continue;
        // Another save of the same name is writing it.
        if (flock(fd.fd, LOCK_EX | LOCK_NB) != 0) return -1;
        struct stat opened, named;
        if (fstat(fd.fd, &opened) == 0 &&
            fstatat(folder, temp.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(opened.st_mode) && opened.st_nlink == 1 && opened.st_dev == named.st_dev &&
            opened.st_ino == named.st_ino) {
            const int ours = fd.fd;
            fd.fd = -1;
            return ours;
        }
    }
    return -1;
}

bool writeNamed(int folder, const std::string& temp, std::span<const uint8_t> bytes,
                const Existing& existing) {
    Fd fd(openNamed(folder, temp));
    if (!fd) return false;
    step(WriteStep::Opened);
    if (ftruncate(fd.fd, 0) != 0 || !fill(fd.fd, bytes, existing)) {
        unlinkat(folder, temp.c_str(), 0);
        return false;
    }
    step(WriteStep::Linked);
    return true;
}

}  // namespace

bool writeFileSafely(const char* path, std::span<const uint8_t> bytes, NamedBy namedBy) {
    std::string target = path;
    if (target.empty() || (namedBy == NamedBy::Player && !resolveLinks(target))) return false;
    const std::size_t slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") return false;
    Fd folder(open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) return false;
    const std::string temp = temporaryName(folder.fd, name);
    const std::optional<Existing> found = existingFile(folder.fd, name, namedBy);
    if (!found) return false;
    const Existing& existing = *found;

    Anonymous anonymous = Anonymous::Unsupported;
    if (files_testing::anonymousTemporary)
        anonymous = writeAnonymous(folder.fd, temp, bytes, existing);
    if (anonymous == Anonymous::Failed) return false;
    if (anonymous == Anonymous::Unsupported && !writeNamed(folder.fd, temp, bytes, existing))
        return false;

    if (renameat(folder.fd, temp.c_str(), folder.fd, name.c_str()) != 0) {
        unlinkat(folder.fd, temp.c_str(), 0);
        return false;
    }
    step(WriteStep::Renamed);
    // The rename itself reaches the disk only with its folder. Some file
    // systems cannot sync a folder (EINVAL): there the rename is all we have.
    return fsync(folder.fd) == 0 || errno == EINVAL;
}

FileKind fileKind(const char* path) {
    struct stat st;
    if (stat(path, &st) != 0) return FileKind::Missing;
    return S_ISREG(st.st_mode) ? FileKind::Regular : FileKind::Other;
}
