/*
 * Runs both endings through their phase handlers on the headless host and checks what each leaves
 * behind. The unification ending plays timed wipes, flashes and fades, makes its own random draws
 * and then hands over to the title. The destruction ending shows a single still screen that a
 * repaint reproduces, then the title follows. A shared fixture loads the graphics, fixes the date
 * and shows the three tool windows, so each test can check that the ending hides them.
 */
#include "resolution/endings.h"

#include "phases/paint.h"
#include "resolution_support.h"
#include "view/graphics.h"
#include "view/palette.h"

class EndingTest : public ResolutionTest {
  protected:
    // phaseStep 0 makes the first step() enter the ending from its start, and showing the tool
    // windows here is what lets toolWindowsHidden() prove the ending closed them.
    void SetUp() override {
        ResolutionTest::SetUp();
        loadGraphics();
        game.year = 2013;
        game.month = 7;
        game.inputMode = kInputIdle;
        for (WindowId w : {WindowId::CityList, WindowId::Market, WindowId::TenKey})
            host.shown[w] = true;
        game.phaseStep = 0;
    }
    Surface& screen() { return windowSurface(WindowId::Main); }
    bool toolWindowsHidden() {
        return !host.shown[WindowId::CityList] && !host.shown[WindowId::Market] &&
               !host.shown[WindowId::TenKey];
    }
};

TEST_F(EndingTest, UnificationWipesFlashesAndFadesItsLinesBeforeTheTitle) {
    for (CityRecord& c : game.cities) c.owner = kPlayerNation;
    game.phase = Phase::Unification;
    const uint32_t seed = game.randomSeed, start = host.now;
    step();
    EXPECT_EQ(game.inputMode, kInputUnification);
    EXPECT_TRUE(toolWindowsHidden());
    EXPECT_EQ(host.tunes, std::vector<int>{1});
    // Two wipes of 320 passes, 200 flashes, the first line faded in.
    EXPECT_EQ(host.now - start, 2u * 320 * 17 + 200 * 51 + 17 * 4 * 17);
    // Rewinding to the saved seed and replaying exactly 200 draws must land on the seed the ending
    // left, so the whole sequence draws once per flash and nothing more.
    const uint32_t after = game.randomSeed;
    game.randomSeed = seed;
    for (int i = 0; i < 200; ++i) nextRandom();  // one draw a flash, nothing else
    EXPECT_EQ(game.randomSeed, after);
    // The pause after the first line is 240 frames of 17, that is 4080 units of virtual time.
    EXPECT_EQ(game.resumeTime, host.now + 240 * 17);
    EXPECT_EQ(screen().at(630, 10), kBlack);
    EXPECT_EQ(screen().at(630, 430), kBlack);
    EXPECT_EQ(game.phaseStep, 1);
    // Steps 1 to 5 each carry the sequence on by one step; the last pause is twice as long, 480 ×
    // 17 = 8160.
    for (int s = 1; s <= 5; ++s) step();
    EXPECT_EQ(game.phaseStep, 6);
    EXPECT_EQ(game.resumeTime, host.now + 480 * 17);
    step();
    EXPECT_EQ(game.phase, Phase::Title);
    EXPECT_EQ(game.phaseStep, 1);  // the title ran at once
    EXPECT_TRUE(host.shown[WindowId::TitleDialog]);
    EXPECT_EQ(game.inputMode, kInputTitle);
}

TEST_F(EndingTest, DestructionShowsOneStillScreenWhileItsLamentPlaysOnce) {
    game.phase = Phase::Destruction;
    const uint32_t start = host.now;
    step();
    EXPECT_EQ(game.inputMode, kInputDestruction);
    EXPECT_TRUE(toolWindowsHidden());
    EXPECT_EQ(host.tunes, std::vector<int>{-7});
    EXPECT_EQ(host.now, start);
    EXPECT_EQ(game.resumeTime, host.now + 800 * 17);
    const Surface shown = screen();
    // Flooding the surface with 7 before the repaint means any pixel the repaint fails to draw
    // would show up as a difference.
    std::fill(screen().pixels.begin(), screen().pixels.end(), uint8_t(7));
    paintWindow(WindowId::Main);  // a repaint draws the same screen again
    EXPECT_EQ(screen().pixels, shown.pixels);
    EXPECT_EQ(shown.at(630, 10), kBlack);
    bool lineDrawn = false;
    // Scans the band x 260 to 639, y 220 to 239 for a white pixel as evidence that the text line
    // was drawn there.
    for (int x = 260; x < 640 && !lineDrawn; ++x)
        for (int y = 220; y < 240; ++y) lineDrawn |= shown.at(x, y) == kWhite;
    EXPECT_TRUE(lineDrawn);
    step();
    EXPECT_EQ(game.phase, Phase::Title);
    EXPECT_EQ(game.phaseStep, 1);
    // The tune is stopped at least twice between the ending and the title.
    EXPECT_GE(host.tuneStops, 2);
}
