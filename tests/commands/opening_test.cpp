/*
 * Tests the opening phase, in which the player picks a starting city, confirms it, gets a nation
 * name and watches the introduction before the first month. The fixture enters the Opening phase
 * at step 0 in title input mode and runs until the game waits, so each fixture test starts at step
 * 1 with the city question on screen. Steps are driven through the TurnTest helpers (click, tick,
 * tickUntil, runUntilWaiting), and the checks read game state, the host's window flags and pixels
 * of the main surface. A separate test checks how nationNameFrom cuts a typed name to the panel
 * width, the name buffer and a 255-byte Shift JIS limit.
 */
#include "commands/opening.h"

#include "commands/turn_support.h"
#include "core/shift_jis.h"
#include "resources/strings.h"
#include "view/drawing.h"
#include "view/status_panel.h"

namespace {

// City indices used as the two candidate starts; the Panama prompt checked below names the first
// one.
constexpr int kPanama = 5, kNewYork = 7;

class OpeningTest : public TurnTest {
  protected:
    void SetUp() override {
        TurnTest::SetUp();
        game.phase = Phase::Opening;
        game.phaseStep = 0;
        game.inputMode = kInputTitle;
        runUntilWaiting();
    }
    // In the opening, menu entry 8 acts as the decide button; its click is ignored until a city
    // has been shown.
    std::pair<int, int> decideButton() { return entryPoint(8); }
};

TEST_F(OpeningTest, TheChosenCityIsConfirmedAndDeclaresIndependence) {
    EXPECT_EQ(game.phaseStep, 1);
    EXPECT_EQ(game.inputMode, kInputOpening);
    EXPECT_EQ(std::string(game.commandTitle), "どの都市から始めますか？");
    // "決定" cannot be pressed before a first city is shown, nor a window switch.
    click(decideButton());
    // Entry 6 is the market window switch; marketShown staying 1 proves the opening ignores it.
    click(entryPoint(6));
    EXPECT_EQ(game.phaseStep, 1);
    EXPECT_EQ(game.marketShown, 1);
    // Keys do nothing in the opening.
    selectionEscape();
    EXPECT_EQ(game.phaseStep, 1);

    click(cityPoint(kPanama));
    EXPECT_EQ(game.phaseStep, 2);
    // The city click only moves to step 2; the prompt naming the city is written on the way to
    // step 3.
    runUntilWaiting();
    EXPECT_EQ(game.phaseStep, 3);
    EXPECT_EQ(game.actingCity, kPanama);
    EXPECT_EQ(std::string(game.commandTitle),
              "パナマでよろしければ「決定」ボタンを押してください。");
    EXPECT_EQ(std::string(game.messageText), "もしくは別の都市を選択してください。");

    // Another city is shown instead; the last one shown is confirmed.
    click(cityPoint(kNewYork));
    runUntilWaiting();
    EXPECT_EQ(game.actingCity, kNewYork);
    EXPECT_EQ(game.phaseStep, 3);
    // Kept so the checks below can show that confirming changes only the owner, not troops or
    // budget.
    const CityRecord before = game.cities[kNewYork];
    // The host hands this name back when the game asks for one; the "国" suffix is added by the
    // game.
    host.nationName = "アルカディア";
    click(decideButton());
    tickUntil([] { return game.phaseStep == 5; });
    EXPECT_EQ(game.cities[kNewYork].owner, kPlayerNation);
    EXPECT_EQ(game.cities[kPanama].owner, 0);
    EXPECT_EQ(game.cities[kNewYork].troops, before.troops);
    EXPECT_EQ(game.cities[kNewYork].budget, before.budget);

    // A path set before step 5 runs shows that the step clears it for the new game.
    copyText(game.currentFilePath, "/old/game.kvd", kPathSize);
    host.tick();
    EXPECT_EQ(std::string(game.playerNationName()), "アルカディア国");
    EXPECT_EQ(game.currentFilePath[0], '\0');
    EXPECT_EQ(game.phaseStep, 6);

    // The curtain (320 ticks), the faded lines and their pauses.
    const uint32_t start = host.now;
    tickUntil([] { return game.phase == Phase::Month; });
    // 320 + 2*17*4 + 2*180 = 816 ticks, at 17 units of host time each, so at least 13872 units
    // pass before the Month phase.
    EXPECT_GE(host.now - start, (320u + 2 * 17 * 4 + 2 * 180) * 17u);
    EXPECT_EQ(game.year, 2010);
    EXPECT_EQ(game.month, 1);
    EXPECT_EQ(game.inputMode, kInputIdle);
    // The opening sets starting prices inside these ranges and leaves every price history point at
    // zero.
    EXPECT_GE(game.goodsPrice(), 5);
    EXPECT_LE(game.goodsPrice(), 14);
    EXPECT_GE(game.nuclearMaterialPrice(), 20);
    EXPECT_LE(game.nuclearMaterialPrice(), 29);
    for (const auto& series : game.priceHistory)
        for (const PricePoint& p : series) EXPECT_EQ(p.close, 0);
    EXPECT_TRUE(host.shown[WindowId::CityList]);
    EXPECT_TRUE(host.shown[WindowId::Market]);
    EXPECT_TRUE(host.shown[WindowId::TenKey]);
    // The introduction's two lines stand on the black panel.
    const Surface& dc = windowSurface(WindowId::Main);
    // Counts non-black pixels along rows 308 and 358 to show that text was drawn there; the pixel
    // at (5, 300) stays black.
    int lit300 = 0, lit350 = 0;
    for (int x = 0; x < 640; ++x) {
        lit300 += dc.at(x, 308) != kBlack;
        lit350 += dc.at(x, 358) != kBlack;
    }
    EXPECT_GT(lit300, 20);
    EXPECT_GT(lit350, 20);
    EXPECT_EQ(dc.at(5, 300), kBlack);
}

TEST_F(OpeningTest, OnlyTheWishedToolWindowsComeWithTheGame) {
    // These two switches are off before the game starts, so the end of the opening must honour
    // them and show only the market window.
    game.cityListShown = 0;
    game.tenKeyShown = 0;
    click(cityPoint(kPanama));
    runUntilWaiting();
    click(decideButton());
    tickUntil([] { return game.phase == Phase::Month; });
    EXPECT_FALSE(host.shown[WindowId::CityList]);
    EXPECT_TRUE(host.shown[WindowId::Market]);
    EXPECT_FALSE(host.shown[WindowId::TenKey]);
    // host.nationName was never set here, so the default name is used.
    EXPECT_EQ(std::string(game.playerNationName()), "パープル国");
}

TEST_F(OpeningTest, ANewGameStartsFromTheScenario) {
    // Changes made before the opening restarts at step 0 must be undone by reloading the scenario,
    // which gives city 3 no owner and a budget of 75.
    game.cities[3].owner = kPlayerNation;
    game.cities[3].budget = 1;
    game.phase = Phase::Opening;
    game.phaseStep = 0;
    runUntilWaiting();
    EXPECT_EQ(game.cities[3].owner, 0);
    EXPECT_EQ(game.cities[3].budget, 75);
}

// The name is cut, whole characters only, to what the battle panel's name
// fields show (108 pixels with "国") and a save file holds.
TEST(NationName, IsCutToFitThePanelAndTheSaveFile) {
    // 200 copies of a character that is 3 bytes in UTF-8.
    std::string tokyo;
    for (int i = 0; i < 200; ++i) tokyo += "東";
    struct Case {
        std::string typed, name;
    };
    // Full-width characters count 12 pixels and half-width 6: 8*12 + 12 = 108 and 16*6 + 12 = 108.
    // With 15 'a' and 東, 90 + 12 + 12 = 114 would pass 108, so 東 is dropped whole. Zero-width
    // bytes are stopped by the file: 253 bytes plus the 2 bytes of 国 make 255.
    const Case cases[] = {
        {"", "パープル国"},
        {"ノヴァ", "ノヴァ国"},
        {"ヤマトタケルノミコト", "ヤマトタケルノミ国"},  // 8 full-width and 国: 108 pixels
        {tokyo, tokyo.substr(0, 3 * 8) + "国"},
        {std::string(300, 'a'), std::string(16, 'a') + "国"},         // 16 half-width and 国
        {std::string(15, 'a') + "東", std::string(15, 'a') + "国"},   // no half characters
        {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁ", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ国"},                  // half-width kana
        {std::string(300, '\x01'), std::string(253, '\x01') + "国"},  // no width: the file's limit
    };
    for (const Case& c : cases) {
        const std::string name = nationNameFrom(c.typed);
        EXPECT_EQ(name, c.name) << c.typed;
        // Each result must also fit the save file's 255 bytes in Shift JIS, the name buffer and
        // the panel width.
        EXPECT_LE(utf8ToShiftJis(name, 1000).size(), 255u);
        EXPECT_LT(name.size(), std::size_t(kNameSize));
        EXPECT_LE(textWidth(name), kNationNameWidth);
    }
}

}  // namespace
