// korvane-sim with a file it cannot load: one line naming the file and the
// reason, and a failing exit code, whatever stands at the path.
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "core/savefile.h"
#include "headless/sim.h"
#include "resources/strings.h"
#include "test_support.h"

namespace fs = std::filesystem;

class SimLoadTest : public GameTest {};

TEST_F(SimLoadTest, UnloadableFilesEndTheRunWithOneLine) {
    const fs::path dir =
        fs::temp_directory_path() / ("korvane-sim-load-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "folder.kvd");
    ASSERT_EQ(mkfifo((dir / "pipe.kvd").c_str(), 0600), 0);
    // A game whose city has a population of -500: its soldiers' cost would
    // divide by zero.
    game.cities[7].owner = kPlayerNation;
    game.cities[7].population = -500;
    writeFile(dir / "crafted.kvd", encodeSaveFile({}));

    const struct {
        fs::path path;
        StringId text;
    } cases[] = {{dir / "folder.kvd", StringId::Unreadable},
                 {"/dev/zero", StringId::Unreadable},
                 {dir / "pipe.kvd", StringId::Unreadable},
                 {dir / "missing.kvd", StringId::Unreadable},
                 {dir / "crafted.kvd", StringId::Damaged}};
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(runSim({"--load", c.path.string(), "--months", "2"}, out, err), 1) << c.path;
        const std::string text = loadString(c.text);
        EXPECT_EQ(err.str(), "korvane-sim: " + c.path.string() + ": " +
                                 text.substr(0, text.find('\n')) + "\n");
        EXPECT_EQ(out.str(), "");
    }
    fs::remove_all(dir);
}
