// The safe writer under the save files: a save killed at any point leaves
// the old file whole and nothing the next save of the name leaves behind;
// names up to the file system's limit, symbolic links, folders that refuse.
#include <fcntl.h>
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

bool write(const fs::path& p, const std::vector<uint8_t>& bytes) {
    return writeFileSafely(p.c_str(), bytes);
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
        for (bool anonymous : {true, false}) {
            files_testing::anonymousTemporary = anonymous;
            EXPECT_FALSE(write(dir / name, kNew)) << name;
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
