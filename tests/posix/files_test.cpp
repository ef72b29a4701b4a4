// The safe writer under the save files: a save killed at any point leaves
// the old file whole and nothing the next save of the name leaves behind;
// names up to the file system's limit, symbolic links, folders that refuse.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/test_support.h"
#include "posix/files.h"

namespace fs = std::filesystem;

namespace {

class SaveWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("korvane-writer-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        files_testing::stepHook = nullptr;
        files_testing::anonymousTemporary = true;
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename());
        return names;
    }
    fs::path dir;
};

const std::vector<uint8_t> kOld(3240, 0x11), kNew(3240, 0x22), kNext(3027, 0x33);

bool write(const fs::path& p, const std::vector<uint8_t>& bytes, NamedBy by = NamedBy::Player) {
    return writeFileSafely(p.c_str(), bytes, by);
}

// Runs `body` in a child process as the ordinary user nobody (the suite may
// run as root, whom permission bits do not stop); its exit status, or -1
// when the child could not become nobody.
template <class Body>
int asNobody(Body body) {
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(255);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) != 255 ? WEXITSTATUS(status) : -1;
}

// Runs a save in a child process that is killed at `at`; true when it was.
bool saveKilledAt(const fs::path& p, const std::vector<uint8_t>& bytes, WriteStep at) {
    static WriteStep killAt;
    killAt = at;
    const pid_t child = fork();
    if (child == 0) {
        files_testing::stepHook = [](WriteStep s) {
            if (s == killAt) raise(SIGKILL);
        };
        write(p, bytes);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace

TEST_F(SaveWriterTest, AKilledSaveLeavesTheOldFileAndNothingTheNextSaveLeaves) {
    const std::string longName = std::string(251, 'k') + ".kvd";  // 255 bytes
    for (const std::string& name : {std::string("game.kvd"), longName})
        for (bool anonymous : {true, false})
            for (WriteStep at : {WriteStep::Opened, WriteStep::Written, WriteStep::Synced,
                                 WriteStep::Linked, WriteStep::Renamed})
                for (bool nextAnonymous : {true, false}) {
                    SCOPED_TRACE(testing::Message() << name.size() << "-byte name, anonymous "
                                                    << anonymous << ", killed at step " << int(at)
                                                    << ", next anonymous " << nextAnonymous);
                    const fs::path file = dir / name;
                    writeFile(file, kOld);
                    files_testing::anonymousTemporary = anonymous;
                    ASSERT_TRUE(saveKilledAt(file, kNew, at));
                    // Either file, whole.
                    EXPECT_EQ(readFile(file), at == WriteStep::Renamed ? kNew : kOld);

                    files_testing::anonymousTemporary = nextAnonymous;
                    ASSERT_TRUE(write(file, kNext));
                    EXPECT_EQ(readFile(file), kNext);
                    EXPECT_EQ(entries(), std::set<std::string>{name});
                    fs::remove(file);
                }
}

TEST_F(SaveWriterTest, NamesUpToTheLimitSave) {
    for (std::size_t length : {5u, 200u, 247u, 248u, 249u, 250u, 251u, 252u, 254u, 255u})
        for (bool anonymous : {true, false}) {
            SCOPED_TRACE(testing::Message() << length << " bytes, anonymous " << anonymous);
            files_testing::anonymousTemporary = anonymous;
            const std::string name = std::string(length - 4, 'n') + ".kvd";
            const fs::path file = dir / name;
            ASSERT_TRUE(write(file, kOld));
            ASSERT_TRUE(write(file, kNew));  // and replaced
            EXPECT_EQ(readFile(file), kNew);
            EXPECT_EQ(entries(), std::set<std::string>{name});
            fs::remove(file);
        }
    // One byte more is more than any folder holds.
    EXPECT_FALSE(write(dir / (std::string(252, 'n') + ".kvd"), kNew));
    EXPECT_TRUE(entries().empty());
}

TEST_F(SaveWriterTest, ASaveThroughALinkWritesItsTarget) {
    fs::create_directories(dir / "real");
    struct Case {
        const char* name;
        fs::path link, target;  // target relative to dir; link's text as given
        const char* linkText;
        bool targetExists;
    };
    const Case cases[] = {
        {"relative", "a.kvd", "real/a.kvd", "real/a.kvd", true},
        {"absolute", "b.kvd", "real/b.kvd", nullptr, true},
        {"dangling", "c.kvd", "real/c.kvd", "real/c.kvd", false},
        {"through two links", "d.kvd", "real/d.kvd", "d2.kvd", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool anonymous : {true, false}) {
            files_testing::anonymousTemporary = anonymous;
            const fs::path target = dir / c.target;
            if (c.targetExists) {
                writeFile(target, kOld);
                fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write |
                                            fs::perms::others_read);
            }
            fs::remove(dir / c.link);
            if (std::string(c.name) == "through two links") {
                fs::remove(dir / "d2.kvd");
                fs::create_symlink("real/d.kvd", dir / "d2.kvd");
            }
            fs::create_symlink(c.linkText ? fs::path(c.linkText) : target, dir / c.link);
            ASSERT_TRUE(write(dir / c.link, kNew));
            EXPECT_TRUE(fs::is_symlink(dir / c.link));
            EXPECT_EQ(readFile(target), kNew);
            if (c.targetExists) {
                EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
                          fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
            }
            fs::remove(target);
        }
    }
    // Nothing but the links and their targets' folder is left.
    EXPECT_EQ(entries(),
              (std::set<std::string>{"a.kvd", "b.kvd", "c.kvd", "d.kvd", "d2.kvd", "real"}));
    EXPECT_TRUE(fs::is_empty(dir / "real"));

    fs::create_symlink("loop2.kvd", dir / "loop1.kvd");
    fs::create_symlink("loop1.kvd", dir / "loop2.kvd");
    EXPECT_FALSE(write(dir / "loop1.kvd", kNew));
    EXPECT_TRUE(fs::is_symlink(dir / "loop1.kvd"));
}

TEST_F(SaveWriterTest, WhatStandsUnderTheTemporaryNameIsNeverWrittenThrough) {
    files_testing::anonymousTemporary = false;
    const fs::path file = dir / "game.kvd", temp = dir / ".game.kvd.saving";
    const fs::path other = dir / "other";
    writeFile(file, kOld);

    // A link under the temporary name is removed, not followed.
    writeFile(other, kOld);
    fs::create_symlink(other, temp);
    ASSERT_TRUE(write(file, kNew));
    EXPECT_EQ(readFile(other), kOld);
    EXPECT_EQ(readFile(file), kNew);

    // Nor is a second name of another file.
    fs::create_hard_link(other, temp);
    ASSERT_TRUE(write(file, kNext));
    EXPECT_EQ(readFile(other), kOld);
    EXPECT_EQ(readFile(file), kNext);
    EXPECT_EQ(entries(), (std::set<std::string>{"game.kvd", "other"}));

    // A save of the same name that is writing holds its temporary file:
    // a second one fails rather than write into it.
    writeFile(temp, kOld);
    const int held = open(temp.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    EXPECT_FALSE(write(file, kNew));
    close(held);
    EXPECT_EQ(readFile(file), kNext);
    EXPECT_EQ(readFile(temp), kOld);
}

TEST_F(SaveWriterTest, OnlyAPlainFileIsReplaced) {
    // A folder, a pipe or a device under the name stays what it is.
    fs::create_directory(dir / "folder.kvd");
    ASSERT_EQ(mkfifo((dir / "pipe.kvd").c_str(), 0600), 0);
    // A device node of our own where we may make one; a link to the system's
    // otherwise (where a faulty writer could not replace it anyway).
    if (mknod((dir / "device.kvd").c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        fs::create_symlink("/dev/null", dir / "device.kvd");
    for (const char* name : {"folder.kvd", "pipe.kvd", "device.kvd"})
        for (NamedBy by : {NamedBy::Player, NamedBy::Game})
            for (bool anonymous : {true, false}) {
                files_testing::anonymousTemporary = anonymous;
                EXPECT_FALSE(write(dir / name, kNew, by)) << name;
            }
    EXPECT_TRUE(fs::is_directory(dir / "folder.kvd"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.kvd"));
    EXPECT_TRUE(fs::is_character_file(dir / "device.kvd"));
    EXPECT_EQ(entries(), (std::set<std::string>{"folder.kvd", "pipe.kvd", "device.kvd"}));
}

TEST_F(SaveWriterTest, AFolderThatRefusesChangesNothing) {
    const fs::path file = dir / "game.kvd";
    writeFile(file, kOld);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    for (bool anonymous : {true, false}) {
        files_testing::anonymousTemporary = anonymous;
        // The permission bits do not stop the superuser: the save runs as
        // an ordinary user then.
        const pid_t child = fork();
        if (child == 0) {
            if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
            _exit(write(file, kNew) ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_EQ(readFile(file), kOld);
    EXPECT_EQ(entries(), std::set<std::string>{"game.kvd"});
}

TEST_F(SaveWriterTest, ALinkAtANameTheGameChoseIsReplacedNotFollowed) {
    // Whatever a link at the autosave's name leads to stays as it was: the
    // player's notes, a missing file, a pipe with no writer (a write through
    // it would block), a folder, a device.
    const fs::path notes = dir / "notes.txt";
    writeFile(notes, kOld);
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    const struct {
        const char* name;
        fs::path target;
    } cases[] = {
        {"a file", notes},         {"a dangling link", dir / "missing.txt"},
        {"a pipe", dir / "pipe"},  {"a folder", dir / "folder"},
        {"a device", "/dev/zero"}, {"a link to a link", dir / "second-link"},
    };
    fs::create_symlink(notes, dir / "second-link");
    for (const auto& c : cases)
        for (bool anonymous : {true, false}) {
            SCOPED_TRACE(c.name);
            files_testing::anonymousTemporary = anonymous;
            const fs::path autosave = dir / "autosave.kvd";
            fs::remove(autosave);
            fs::create_symlink(c.target, autosave);
            ASSERT_TRUE(write(autosave, kNew, NamedBy::Game));
            EXPECT_FALSE(fs::is_symlink(autosave));
            EXPECT_EQ(readFile(autosave), kNew);
            EXPECT_EQ(readFile(notes), kOld);
            EXPECT_FALSE(fs::exists(dir / "missing.txt"));
            EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
            EXPECT_TRUE(fs::is_empty(dir / "folder"));
        }
    EXPECT_EQ(entries(), (std::set<std::string>{"autosave.kvd", "notes.txt", "pipe", "folder",
                                                "second-link"}));
}

TEST_F(SaveWriterTest, AFileThePlayerMayNotWriteIsLeftAlone) {
    // The folder lets everyone in: renaming over a file would need only its
    // permission, but the file's own is what counts.
    fs::permissions(dir, fs::perms::all);
    const fs::path mine = dir / "mine.kvd", theirs = dir / "theirs.kvd", link = dir / "link.kvd";
    writeFile(mine, kOld);
    writeFile(theirs, kOld);
    fs::create_symlink(mine, link);
    const bool root = geteuid() == 0;
    // Read-only for its owner (nobody, when we may give files away); another
    // user's file that only its owner may write.
    if (root) {
        ASSERT_EQ(chown(mine.c_str(), 65534, 65534), 0);
    }
    fs::permissions(mine, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(theirs, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    for (bool anonymous : {true, false}) {
        files_testing::anonymousTemporary = anonymous;
        const int status = asNobody([&] {
            int failures = 0;
            failures += write(mine, kNew) ? 1 : 0;
            failures += write(link, kNew) ? 2 : 0;
            failures += write(mine, kNew, NamedBy::Game) ? 4 : 0;
            if (root) failures += write(theirs, kNew) ? 8 : 0;
            return failures;
        });
        if (status < 0) {
            GTEST_SKIP() << "cannot run as the user nobody here";
        }
        EXPECT_EQ(status, 0);
    }
    EXPECT_EQ(readFile(mine), kOld);
    EXPECT_EQ(readFile(theirs), kOld);
    EXPECT_EQ(entries(), (std::set<std::string>{"mine.kvd", "theirs.kvd", "link.kvd"}));
}

TEST_F(SaveWriterTest, AReplacedFileKeepsItsOwnerAndMode) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only the superuser may make a file of another user";
    }
    const fs::path file = dir / "shared.kvd";
    for (bool anonymous : {true, false}) {
        files_testing::anonymousTemporary = anonymous;
        writeFile(file, kOld);
        ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
        ASSERT_EQ(chmod(file.c_str(), 0640), 0);
        ASSERT_TRUE(write(file, kNew));
        struct stat st;
        ASSERT_EQ(stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(readFile(file), kNew);
    }
}

TEST_F(SaveWriterTest, OnlyARegularFileIsRead) {
    const fs::path file = dir / "file", hidden = dir / "hidden";
    writeFile(file, kOld);
    writeFile(hidden, kOld);
    fs::permissions(hidden, fs::perms::owner_write);
    fs::permissions(dir, fs::perms::all);
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0666), 0);
    fs::create_directory(dir / "folder");
    fs::create_symlink(file, dir / "link");
    fs::create_symlink(dir / "missing", dir / "dangling");
    fs::create_symlink(dir / "pipe", dir / "link-to-pipe");
    const struct {
        const char* name;
        fs::path path;
        bool readable;
    } cases[] = {
        {"a file", file, true},
        {"a link to a file", dir / "link", true},
        {"a dangling link", dir / "dangling", false},
        {"a pipe with no writer", dir / "pipe", false},
        {"a link to a pipe", dir / "link-to-pipe", false},
        {"a folder", dir / "folder", false},
        {"an endless device", "/dev/zero", false},
        {"a file nobody may read", hidden, false},
    };
    for (const auto& c : cases) {
        const int status = asNobody([&] {
            const ReadResult r = readSmallFile(c.path.c_str(), 4096);
            if (c.readable) return r.status == ReadStatus::Ok && r.bytes == kOld ? 0 : 1;
            return r.status == ReadStatus::Unreadable && r.bytes.empty() ? 0 : 1;
        });
        if (status < 0) {
            GTEST_SKIP() << "cannot run as the user nobody here";
        }
        EXPECT_EQ(status, 0) << c.name;
        EXPECT_EQ(fileKind(c.path.c_str()) == FileKind::Regular, c.readable || c.path == hidden)
            << c.name;
    }
}
