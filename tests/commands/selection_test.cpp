/*
 * Tests the selection layer that command phases use to ask for input: ten-key amount entry within
 * a limit, typing on the keyboard, Escape and Enter answers, and the pick regions installed for
 * city, sea-cell and yes/no choices. Each begin call sets inputMode, taking a battle variant when
 * the game is already in battle input, and installs what can be clicked; its end call restores the
 * previous mode. An answer advances phaseStep by one and writes selectedCity, selectedCell or
 * confirmAnswer. The fixture makes city 12 the acting and focused city in the TransportBudget
 * phase at step 1 and loads graphics so screen rectangles can be computed.
 */
#include "input/selection.h"

#include "core/test_support.h"
#include "core/text.h"
#include "input/pick_region.h"
#include "input/ten_key.h"
#include "view/graphics.h"
#include "view/map_view.h"
#include "view/surface.h"

class SelectionTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        loadGraphics();
        game.phase = Phase::TransportBudget;
        game.phaseStep = 1;
        game.inputMode = kInputIdle;
        game.actingCity = game.focusCity = 12;
    }
    // The centre of a city's marker as the map shows it now.
    std::pair<int, int> cityPoint(int city) {
        // Marker rectangles depend on the focused city, so the point follows the current map view.
        const ScreenRect r = cityScreenRects(game.focusCity, city).marker;
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

TEST_F(SelectionTest, TenKeyKeepsTheAmountWithinItsLimit) {
    struct Case {
        int maximum;
        std::vector<int> keys;
        int amount, digits;
    };
    // Traces: after 250 a further 0 would make 2500 and is ignored; 2 then 00 gives 200; 3 then 00
    // would be 300 > 250, so 3 stays; zeros on an empty entry count no digits; Max then Back takes
    // 250 to 25; with a limit of 0 every digit is refused.
    const Case cases[] = {
        {250, {2, 5, 0}, 250, 3},
        {250, {2, 5, 0, 0}, 250, 3},  // a further 0 would pass the limit
        {250, {2, kTenKey00}, 200, 3},
        {250, {3, kTenKey00}, 3, 1},     // 300 > 250
        {250, {0, kTenKey00, 0}, 0, 0},  // no leading zeros
        {250, {kTenKeyMax}, 250, 3},
        {250, {kTenKeyMax, kTenKeyBack}, 25, 2},
        {250, {kTenKeyBack}, 0, 0},
        {250, {1, 2, 3, kTenKeyBack}, 12, 2},
        {250, {1, 2, kTenKeyClear}, 0, 0},
        {9999, {kTenKeyMax}, 9999, 4},
        {9999, {9, 9, 9, 9, 9}, 9999, 4},
        {0, {kTenKeyMax}, 0, 0},
        {0, {1, 5, kTenKey00}, 0, 0},
        {250, {1, 99, -1, 15}, 1, 1},  // keys outside 0..14 change nothing
    };
    for (const Case& c : cases) {
        beginAmountEntry(c.maximum);
        for (int k : c.keys) tenKeyPress(k);
        EXPECT_EQ(game.enteredAmount, c.amount) << c.maximum;
        EXPECT_EQ(game.digitCount, c.digits) << c.maximum;
        // Ending the entry between cases clears the amount and digits for the next one.
        endAmountEntry();
    }
}

TEST_F(SelectionTest, AmountEntryPromptShowsTheRange) {
    for (int maximum : {250, 0}) {
        // beginAmountEntry appends the range "(1...limit)" to the message already set, even for a
        // limit of 0.
        copyText(game.messageText, "どれだけ輸送しますか？", kTextSize);
        beginAmountEntry(maximum);
        EXPECT_EQ(game.inputMode, kInputAmount);
        EXPECT_EQ(std::string(game.messageText),
                  "どれだけ輸送しますか？(1..." + std::to_string(maximum) + ")");
        const int16_t step = game.phaseStep;
        // Enter with no digits still answers and advances the step by one.
        tenKeyPress(kTenKeyEnter);  // enter with nothing entered still answers
        EXPECT_EQ(game.phaseStep, step + 1);
        endAmountEntry();
        EXPECT_EQ(game.inputMode, kInputIdle);
    }
    // Begun from battle input, amount entry takes its battle mode and its end returns to battle
    // input.
    game.inputMode = kInputBattle;
    beginAmountEntry(5);
    EXPECT_EQ(game.inputMode, kInputBattleAmount);
    endAmountEntry();
    EXPECT_EQ(game.inputMode, kInputBattle);
}

TEST_F(SelectionTest, KeyboardTypesOnTheTenKeyOnlyWhileAnAmountIsEntered) {
    // Before an amount entry begins, typed digits are ignored.
    selectionChar('7');
    EXPECT_EQ(game.enteredAmount, 0);
    beginAmountEntry(500);
    // '4', backspace, '2' leaves 2.
    for (char ch : std::string("4\b2")) selectionChar(ch);
    EXPECT_EQ(game.enteredAmount, 2);
    selectionChar('\b');
    selectionChar('\b');  // nothing left to take back
    EXPECT_EQ(game.digitCount, 0);
    selectionChar('9');
    // Delete clears the entry.
    selectionDelete();
    EXPECT_EQ(game.enteredAmount, 0);
    const int16_t step = game.phaseStep;
    // Carriage return answers like Enter.
    selectionChar('\r');
    EXPECT_EQ(game.phaseStep, step + 1);
}

TEST_F(SelectionTest, EscapeAndEnterAnswerWithAFlash) {
    struct Case {
        int16_t mode;
        bool escape;
        int16_t modeAfter;
        int selectedCity, selectedCell, answer;
    };
    // A city or nuclear-target pick answers Escape with selectedCity -1 and a sea-cell pick with
    // selectedCell -1, keeping the mode. A confirmation answers 0 to Escape and 1 to Enter, then
    // closes to idle or back to battle input.
    const Case cases[] = {
        {kInputCity, true, kInputCity, -1, 99, 9},
        {kInputNuclearTarget, true, kInputNuclearTarget, -1, 99, 9},
        {kInputBattleCity, true, kInputBattleCity, -1, 99, 9},
        {kInputSeaCell, true, kInputSeaCell, 99, -1, 9},
        {kInputYesNo, true, kInputIdle, 99, 99, 0},
        {kInputYesNo, false, kInputIdle, 99, 99, 1},
        {kInputBattleYesNo, true, kInputBattle, 99, 99, 0},
        {kInputBattleYesNo, false, kInputBattle, 99, 99, 1},
    };
    for (const Case& c : cases) {
        game.inputMode = c.mode;
        game.selectedCity = game.selectedCell = 99;
        game.confirmAnswer = 9;
        game.phaseStep = 3;
        const uint32_t before = host.now;
        if (c.escape)
            selectionEscape();
        else
            selectionEnter();
        EXPECT_EQ(game.phaseStep, 4) << c.mode;
        EXPECT_EQ(game.inputMode, c.modeAfter) << c.mode;
        EXPECT_EQ(game.selectedCity, c.selectedCity) << c.mode;
        EXPECT_EQ(game.selectedCell, c.selectedCell) << c.mode;
        EXPECT_EQ(game.confirmAnswer, c.answer) << c.mode;
        // 136 units of host time, 8 of the 17-unit ticks.
        EXPECT_EQ(host.now - before, 136u);  // the flash
    }
    // Enter in a city choice, Escape in the opening or while idle: nothing.
    for (int16_t mode : {kInputCity, kInputOpening, kInputIdle, kInputAmount}) {
        game.inputMode = mode;
        game.phaseStep = 3;
        selectionEnter();
        if (mode != kInputCity) selectionEscape();
        EXPECT_EQ(game.phaseStep, 3) << mode;
    }
}

TEST_F(SelectionTest, CityChoiceOffersMarkedCitiesAndTheButtons) {
    clearMarks();
    game.cities[10].mark = kMarkNormal;
    game.cities[14].mark = kMarkNormal;
    game.cities[12].mark = kMarkHighlighted;
    beginCityPick();
    EXPECT_EQ(game.inputMode, kInputCity);
    auto [x, y] = cityPoint(14);
    EXPECT_TRUE(inPickRegion(x, y));
    std::tie(x, y) = cityPoint(12);
    // The acting city is highlighted but is not offered.
    EXPECT_FALSE(inPickRegion(x, y));     // the acting city cannot be chosen
    EXPECT_TRUE(inPickRegion(520, 410));  // キャンセル
    EXPECT_TRUE(inPickRegion(540, 260));  // city list switch
    endCityPick();
    EXPECT_EQ(game.inputMode, kInputIdle);

    // The opening offers "決定" only once a first city was shown.
    game.phase = Phase::Opening;
    game.inputMode = kInputOpening;
    game.phaseStep = 0;
    beginCityPick();
    EXPECT_FALSE(inPickRegion(520, 410));
    EXPECT_FALSE(inPickRegion(540, 260));
    game.phaseStep = 2;
    beginCityPick();
    EXPECT_TRUE(inPickRegion(520, 410));
    EXPECT_EQ(game.inputMode, kInputOpening);

    // Nuclear and submarine launches pick their target in kInputNuclearTarget mode.
    for (Phase phase : {Phase::NuclearLaunch, Phase::SubmarineLaunch}) {
        game.phase = phase;
        game.inputMode = kInputIdle;
        beginCityPick();
        EXPECT_EQ(game.inputMode, kInputNuclearTarget);
    }
}

TEST_F(SelectionTest, SeaCellChoiceOffersEverySeaCell) {
    beginCellPick();
    EXPECT_EQ(game.inputMode, kInputSeaCell);
    int offered = 0;
    for (int row = 0; row < kSeaRows; ++row)
        for (int col = 0; col < kSeaCols; ++col) {
            // Each sea cell is 16 map pixels square; its centre is tested against the pick region
            // after conversion to screen coordinates.
            const ScreenRect r =
                toScreenRect(game.focusCity, {col * 16, row * 16, col * 16 + 16, row * 16 + 16});
            const bool in = inPickRegion(r.left + 8, r.top + 8);
            EXPECT_EQ(in, isSeaCell(row, col)) << row << "," << col;
            offered += in;
        }
    // More than 300 cells are offered, so the check cannot pass with an empty region.
    EXPECT_GT(offered, 300);
    endCellPick();
    EXPECT_EQ(game.inputMode, kInputIdle);
}

TEST_F(SelectionTest, ConfirmOffersTheAnswerButtons) {
    beginConfirm();
    EXPECT_EQ(game.inputMode, kInputYesNo);
    EXPECT_TRUE(inPickRegion(520, 410));   // いいえ
    EXPECT_TRUE(inPickRegion(600, 410));   // はい
    // The point between the two buttons is not clickable, nor is the command bar.
    EXPECT_FALSE(inPickRegion(570, 410));  // the gap between them
    EXPECT_FALSE(inPickRegion(30, 260));   // the command bar
    endConfirm();
    EXPECT_EQ(game.inputMode, kInputIdle);
}
