#include "headless/sim.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/savefile.h"
#include "resources/strings.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

class SimTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        dir = fs::temp_directory_path() /
              ("korvane-sim-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        GameTest::TearDown();
    }
    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        int code = runSim(args, out, err);
        setHost(&host);
        return code;
    }
    // A saved game with window records, as the windowed game writes it.
    fs::path savedGame() {
        game.year = 2013;
        game.month = 11;
        game.cities[12].owner = kPlayerNation;
        game.turnOrder[0] = 12;
        game.turnOrder[12] = 0;
        game.priceHistory[1][3] = {31, 32, 35, 29};
        const fs::path p = dir / "in.kvd";
        writeFile(p, encodeSaveFile({26, 3, 30, 541, 45, 6, 191, 224, 65, 26}));
        return p;
    }
    fs::path dir;
    std::ostringstream out, err;
};

TEST_F(SimTest, LoadAndWriteBackReproducesTheFileButTheWindowRecords) {
    const fs::path in = savedGame(), outFile = dir / "out.kvd";
    ASSERT_EQ(run({"--load", in.string(), "--out", outFile.string()}), 0) << err.str();
    EXPECT_EQ(out.str(), "ended: months=0 year=2013 month=11 player_cities=1 reason=loaded\n");
    const std::vector<uint8_t> a = readFile(in), b = readFile(outFile);
    ASSERT_EQ(b.size(), kSaveSize);
    for (std::size_t i = 0; i < kSaveSize - 1; ++i) {
        const bool windowRecord = (i >= 3010 && i < 3026) || (i >= 3235 && i < 3239);
        if (windowRecord)
            EXPECT_EQ(b[i], 0) << "byte " << i;
        else
            EXPECT_EQ(a[i], b[i]) << "byte " << i;
    }
}

TEST_F(SimTest, ScreenshotsShowTheTitleOrTheLoadedGame) {
    const fs::path title = dir / "title.png", loaded = dir / "loaded.png";
    ASSERT_EQ(run({"--screenshot", title.string()}), 0) << err.str();
    EXPECT_EQ(out.str(), "ended: months=0 year=2010 month=01 player_cities=0 reason=title\n");
    ASSERT_EQ(run({"--load", savedGame().string(), "--screenshot", loaded.string()}), 0);
    for (const fs::path& p : {title, loaded}) {
        const std::vector<uint8_t> png = readFile(p);
        ASSERT_GT(png.size(), 1000u) << p;
        EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
        // 640 x 442: the width and height of the IHDR chunk.
        EXPECT_EQ((png[16] << 24 | png[17] << 16 | png[18] << 8 | png[19]), 640);
        EXPECT_EQ((png[20] << 24 | png[21] << 16 | png[22] << 8 | png[23]), 442);
    }
    EXPECT_NE(readFile(title), readFile(loaded));
}

TEST_F(SimTest, BadInputIsOneLineOnStderrAndWritesNothing) {
    const fs::path good = savedGame();
    std::vector<uint8_t> damaged = readFile(good);
    damaged[100] ^= 0x10;
    const fs::path bad = dir / "bad.kvd";
    writeFile(bad, damaged);
    const fs::path outFile = dir / "out.kvd";
    const struct {
        std::vector<std::string> args;
        std::string mention;
    } cases[] = {
        {{"--load", bad.string(), "--out", outFile.string()}, loadString(8)},
        {{"--load", (dir / "missing.kvd").string(), "--out", outFile.string()}, "missing.kvd"},
        {{"--load", good.string(), "--seed", "x1", "--out", outFile.string()}, "--seed"},
        {{"--load", good.string(), "--frobnicate", "1"}, "--frobnicate"},
        {{"--load"}, "--load"},
        {{"--months", "3"}, "usage"},
        {{"--load", good.string(), "--months", "-1"}, "--months"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(run(c.args), 0);
        const std::string message = err.str();
        EXPECT_NE(message.find(c.mention), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_EQ(out.str(), "");
        EXPECT_FALSE(fs::exists(outFile));
    }
}
