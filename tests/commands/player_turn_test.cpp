/*
 * Tests the player's turn: the command menu shown at its start, choosing commands from the bar and
 * its columns by click, short click or drag, the info overlays and window switches, refusal
 * pauses, and the end of the turn with its possible torpedo search. The fixture begins each test
 * with London's turn waiting at step 2 on the menu. The steps seen here are 0 (clear submarine
 * orders, mark the game dirty), 1 (show the menu), 2 (wait for a choice), 3 (end-of-turn checks)
 * and 4 (close the menu and hand the turn to the Month phase). Pointer input is queued on the host
 * before onLeftButtonDown or onMouseMove, so the tracking loops read presses, moves and releases
 * in order.
 */
#include "commands/player_turn.h"

#include <cstring>

#include "commands/turn_support.h"
#include "host/menu_ids.h"
#include "input/menu_tracking.h"
#include "input/tracking.h"
#include "resources/strings.h"

namespace {

constexpr int kLondon = 12, kBerlin = 14, kRome = 15;
// Menu entry indices: the Economy, Military and Diplomacy categories on the bar, and the Transport
// sub-category inside Economy; entryPoint turns an index into a screen point.
constexpr int kEconomy = 11, kMilitary = 12, kDiplomacy = 15, kTransport = 16;
// Column entries at the end of a menu path; each one starts its own command phase.
constexpr int kTransportBudget = 32, kHire = 21, kThreat = 30, kDemandGoods = 43;
// Bar buttons: 8 ends the turn, 3 toggles the submarine overlay and 6 toggles the market window.
constexpr int kDoNothing = 8, kSubmarineOverlay = 3, kMarketSwitch = 6;

class PlayerTurnTest : public TurnTest {
  protected:
    void SetUp() override {
        TurnTest::SetUp();
        // Leaves London's menu waiting for a choice at step 2.
        startTurn(kLondon);
    }
    std::string title() const { return game.commandTitle; }
    std::string message() const { return game.messageText; }
    const Surface& screen() { return windowSurface(WindowId::Main); }
};

TEST_F(PlayerTurnTest, TheMenuIsShownWithItsSoundAndSaveOpen) {
    // Set beforehand so that step 0 is seen clearing them.
    game.missileSubOrdered = game.attackSubOrdered = 1;
    game.dirty = 0;
    host.effects.clear();
    game.phase = Phase::PlayerTurn;
    game.phaseStep = 0;
    host.tick();
    EXPECT_EQ(game.phaseStep, 1);
    EXPECT_EQ(game.missileSubOrdered, 0);
    EXPECT_EQ(game.attackSubOrdered, 0);
    EXPECT_EQ(game.dirty, 1);
    host.tick();
    EXPECT_EQ(game.phaseStep, 2);
    EXPECT_EQ(title(), "命令を選択してください");
    EXPECT_EQ(message(), "");
    // Exactly one effect id is played when the menu appears.
    EXPECT_EQ(host.effects, std::vector<int>{159});
    EXPECT_TRUE(host.menuEnabled[kMenuSave]);
    EXPECT_TRUE(host.menuEnabled[kMenuSaveAs]);
    EXPECT_EQ(game.focusCity, kLondon);
    // The acting city gets mark 2 and the other cities mark 1.
    EXPECT_EQ(game.cities[kLondon].mark, 2);
    EXPECT_EQ(game.cities[kBerlin].mark, 1);
    auto [x, y] = entryPoint(0);
    // The menu bar is part of the pick region once the menu is waiting.
    EXPECT_TRUE(inPickRegion(x, y));
    // Waiting changes nothing.
    host.tick();
    EXPECT_EQ(game.phaseStep, 2);

    // Without sound effects the menu comes silently.
    game.soundOn = 0;
    host.effects.clear();
    // Rewinding to step 1 redraws the menu, this time with sound turned off.
    game.phaseStep = 1;
    host.tick();
    EXPECT_TRUE(host.effects.empty());
}

TEST_F(PlayerTurnTest, DoingNothingEndsTheTurnAndHandsItOn) {
    const CityTable before = game.cities;
    // Set to 7 so handing the turn on can be seen raising it to 8.
    game.turnIndex = 7;
    click(entryPoint(kDoNothing));
    EXPECT_EQ(game.phaseStep, 3);
    // Each playerTurn() call runs one step of the phase without waiting on input.
    playerTurn();
    EXPECT_EQ(game.phaseStep, 4);
    EXPECT_FALSE(host.menuEnabled[kMenuSave]);
    // With the pick region emptied, no click can reach the closed menu.
    EXPECT_TRUE(game.pickRegion.empty());
    playerTurn();
    EXPECT_EQ(game.phase, Phase::Month);
    EXPECT_EQ(game.phaseStep, 2);
    EXPECT_EQ(game.turnIndex, 8);
    EXPECT_EQ(title(), "");
    EXPECT_EQ(message(), "");
    // Ending the turn by doing nothing leaves every city's budget and owner untouched.
    for (int c = 0; c < kCityCount; ++c) {
        EXPECT_EQ(game.cities[c].budget, before[c].budget);
        EXPECT_EQ(game.cities[c].owner, before[c].owner);
    }
}

TEST_F(PlayerTurnTest, AnAttackSubmarineMayTorpedoAtTheEndOfTheTurn) {
    // An enemy submarine on every cell around London's attack submarine.
    CityRecord& london = game.cities[kLondon];
    london.hasAttackSub = 1;
    london.attackSubRow = 2;
    london.attackSubCol = 20;
    // Cities 0 to 8 each get a missile submarine on one of the nine cells from (1, 19) to (3, 21)
    // around London's attack submarine.
    int enemy = 0;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            CityRecord& c = game.cities[enemy++];
            c.hasMissileSub = 1;
            c.missileSubRow = uint8_t(2 + dr);
            c.missileSubCol = uint8_t(20 + dc);
        }
    int torpedoes = 0, passes = 0;
    // The search has a random outcome; over seeds 1 to 12 both a torpedo and a pass must occur.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        setRandomSeed(seed);
        game.phase = Phase::PlayerTurn;
        game.phaseStep = 3;
        game.selectedCity = -1;
        playerTurn();
        if (game.phase == Phase::Torpedo) {
            ++torpedoes;
            EXPECT_EQ(game.phaseStep, 0);
            // The target is one of the nine cities whose submarines were placed, and the search
            // starts at cell 0.
            EXPECT_GE(game.selectedCity, 0);
            EXPECT_LT(game.selectedCity, 9);
            EXPECT_EQ(game.selectedCell, 0);
        } else {
            ++passes;
            EXPECT_EQ(game.phaseStep, 4);
        }
    }
    EXPECT_GT(torpedoes, 0);
    EXPECT_GT(passes, 0);

    // Without an attack submarine there is no search.
    london.hasAttackSub = 0;
    game.phase = Phase::PlayerTurn;
    game.phaseStep = 3;
    playerTurn();
    EXPECT_EQ(game.phaseStep, 4);
}

TEST_F(PlayerTurnTest, RefusingShowsTheMessageThenTheMenuAgain) {
    // A refusal rewinds to step 1 and sets a pause of 4 * 833 = 3332 units of host time for
    // reading.
    refuseCommand(StringId::NoBudget);
    EXPECT_EQ(message(), "予算がありません");
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.phaseStep, 1);
    const uint32_t pauseEnd = game.resumeTime;
    EXPECT_EQ(pauseEnd, host.now + 4 * 833u);
    // During the pause the menu does not take clicks.
    click(entryPoint(kDoNothing));
    EXPECT_EQ(game.phaseStep, 1);
    host.effects.clear();
    // Once the pause has ended the menu reappears with its sound.
    runUntilWaiting();
    EXPECT_GE(host.now, pauseEnd);
    EXPECT_EQ(host.effects, std::vector<int>{159});

    // A cancellation returns at once.
    const uint32_t now = host.now;
    // A cancel sets no pause: resumeTime is not later than the current time.
    cancelCommand();
    EXPECT_EQ(game.phaseStep, 1);
    EXPECT_LE(game.resumeTime, now);
}

TEST_F(PlayerTurnTest, StartingACommandGreysSaveAndRunsItsPhaseNext) {
    // Every command entry of the menu columns and the phase it starts.
    const struct {
        int entry;
        Phase phase;
    } leaves[] = {{32, Phase::TransportBudget},
                  {33, Phase::TransportGoods},
                  {34, Phase::TransportNuclearMaterial},
                  {35, Phase::ImportGoods},
                  {36, Phase::ImportNuclearMaterial},
                  {37, Phase::ExportGoods},
                  {38, Phase::ExportNuclearMaterial},
                  {19, Phase::EconomicDevelopment},
                  {20, Phase::TroopMovement},
                  {21, Phase::HireSoldiers},
                  {22, Phase::WeaponsDevelopment},
                  {23, Phase::NuclearLaunch},
                  {24, Phase::NuclearManufacture},
                  {25, Phase::NuclearDevelopment},
                  {39, Phase::BuildMissileSubmarine},
                  {40, Phase::BuildAttackSubmarine},
                  {41, Phase::MoveMissileSubmarine},
                  {42, Phase::MoveAttackSubmarine},
                  {28, Phase::SubmarineLaunch},
                  {29, Phase::SubmarineResupply},
                  {43, Phase::StocksThreat},
                  {44, Phase::WithdrawalThreat},
                  {31, Phase::Spy}};
    for (auto [entry, phase] : leaves) {
        game.phase = Phase::PlayerTurn;
        game.phaseStep = 2;
        // Save is re-enabled before each entry so that every command is seen greying it.
        host.menuEnabled[kMenuSave] = true;
        startCommand(entry);
        EXPECT_EQ(game.phase, phase) << entry;
        EXPECT_EQ(game.phaseStep, 0) << entry;
        EXPECT_FALSE(host.menuEnabled[kMenuSave]) << entry;
    }
    // No other entry is a command.
    for (int entry : {0, 8, 11, 16, 26, 30}) {
        game.phase = Phase::PlayerTurn;
        game.phaseStep = 2;
        startCommand(entry);
        EXPECT_EQ(game.phase, Phase::PlayerTurn) << entry;
        EXPECT_EQ(game.phaseStep, 2) << entry;
    }
}

TEST_F(PlayerTurnTest, DraggingThroughEconomyTransportBudgetStartsTheTransport) {
    // A copy of the screen so the drag can be checked to leave no trace of the columns.
    const Surface before = screen();
    dragMenu({kEconomy, kTransport, kTransportBudget});
    EXPECT_EQ(game.phase, Phase::TransportBudget);
    EXPECT_EQ(game.phaseStep, 0);
    // The columns closed and left the screen as it was.
    EXPECT_EQ(screen().pixels, before.pixels);
    host.tick();
    // The title is built from the three labels of the path when the phase runs its first step.
    EXPECT_EQ(title(), "経済≫輸送≫予算");
}

TEST_F(PlayerTurnTest, AShortClickLeavesTheColumnOpen) {
    const auto [mx, my] = entryPoint(kMilitary);
    const auto [hx, hy] = entryPoint(kHire);
    // Click on 軍事, move to 兵士雇用 with the button up, click there.
    host.clearPointerQueue();
    host.queuePointer(mx, my, true);
    host.queuePointer(mx, my, false);
    host.queuePointer(hx, hy, false);
    host.queuePointer(hx, hy, true);
    host.queuePointer(hx, hy, false);
    // The press time is the current time, so the quick release keeps the column open.
    onLeftButtonDown(mx, my, host.now);
    EXPECT_EQ(game.phase, Phase::HireSoldiers);

    // A short click, then a click outside the menu: nothing is chosen.
    startTurn(kLondon);
    const Surface before = screen();
    host.clearPointerQueue();
    host.queuePointer(mx, my, true);
    host.queuePointer(mx, my, false);
    // After the short click the pointer moves off the menu, to (500, 100), and clicks there.
    host.queuePointer(500, 100, false);
    host.queuePointer(500, 100, true);
    host.queuePointer(500, 100, false);
    onLeftButtonDown(mx, my, host.now);
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.phaseStep, 2);
    EXPECT_EQ(title(), "命令を選択してください");
    EXPECT_EQ(screen().pixels, before.pixels);

    // A release that comes late (past the double-click time) closes the menu.
    host.clearPointerQueue();
    host.queuePointer(mx, my, true);
    host.queuePointer(mx, my, false);
    // A press time 600 units in the past makes the release count as late, so the column closes
    // with nothing chosen.
    onLeftButtonDown(mx, my, host.now - 600);
    EXPECT_EQ(game.phaseStep, 2);
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
}

TEST_F(PlayerTurnTest, MovingToAnotherCategoryOpensItsColumnInstead) {
    // Passing onto Diplomacy closes the Economy columns and opens Diplomacy's; the release on
    // Demand Goods starts StocksThreat.
    dragMenu({kEconomy, kTransport, kTransportBudget, kDiplomacy, kThreat, kDemandGoods});
    EXPECT_EQ(game.phase, Phase::StocksThreat);
    // A drag off the menu and a release there chooses nothing.
    startTurn(kLondon);
    dragMenu({kEconomy, kTransport, kTransportBudget});
    EXPECT_EQ(game.phase, Phase::TransportBudget);
    startTurn(kLondon);
    const auto [x, y] = entryPoint(kEconomy);
    // The pointer goes to Transport, then off the menu to (300, 100), where the button is
    // released.
    press(x, y, {entryPoint(kTransport), {300, 100}});
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.phaseStep, 2);
}

TEST_F(PlayerTurnTest, LookingAtAnotherCityTakesAwayTheMenu) {
    // Clicking another city focuses and selects it, clears the title and takes the bar and buttons
    // out of the pick region.
    click(cityPoint(kRome));
    EXPECT_EQ(game.focusCity, kRome);
    EXPECT_EQ(game.selectedCity, kRome);
    EXPECT_EQ(title(), "");
    auto [bx, by] = entryPoint(0);
    EXPECT_FALSE(inPickRegion(bx, by));
    EXPECT_FALSE(inPickRegion(entryPoint(kDoNothing).first, entryPoint(kDoNothing).second));
    // The bar does not open while another city is on display.
    press(bx, by);
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.phaseStep, 2);
    // Clicking London again brings back the menu, its title and the bar.
    click(cityPoint(kLondon));
    EXPECT_EQ(game.focusCity, kLondon);
    EXPECT_EQ(title(), "命令を選択してください");
    EXPECT_TRUE(inPickRegion(bx, by));
}

TEST_F(PlayerTurnTest, TheSubmarineOverlayDimsEveryCity) {
    // With the overlay on, every mark is 0 and neither cities nor the bar can be picked.
    click(entryPoint(kSubmarineOverlay));
    EXPECT_EQ(game.infoMode, kSubmarineOverlay);
    for (const CityRecord& c : game.cities) EXPECT_EQ(c.mark, 0);
    auto [x, y] = cityPoint(kRome);
    EXPECT_FALSE(inPickRegion(x, y));
    EXPECT_FALSE(inPickRegion(entryPoint(0).first, entryPoint(0).second));
    // A second click on the same switch turns the overlay off and restores the marks.
    click(entryPoint(kSubmarineOverlay));
    EXPECT_EQ(game.infoMode, kNoOverlay);
    EXPECT_EQ(game.cities[kLondon].mark, 2);
    EXPECT_EQ(game.cities[kRome].mark, 1);
    EXPECT_TRUE(inPickRegion(x, y));
    // Another overlay replaces the one on.
    click(entryPoint(1));
    click(entryPoint(2));
    EXPECT_EQ(game.infoMode, kResourcesOverlay);
    EXPECT_EQ(game.cities[kLondon].mark, 2);
}

TEST_F(PlayerTurnTest, PushButtonsTakeOnlyAReleaseOnThem) {
    const auto [x, y] = entryPoint(kDoNothing);
    // Releasing off the button does nothing; sliding back onto it before releasing ends the turn.
    press(x, y, {{x, y + 40}});  // slid off
    EXPECT_EQ(game.phaseStep, 2);
    press(x, y, {{x, y + 40}, {x + 5, y}});  // and back
    EXPECT_EQ(game.phaseStep, 3);
    // A button already released when tracking begins does nothing.
    host.clearPointerQueue();
    // The only queued event is a release, so tracking sees the button already up and reports no
    // press.
    host.queuePointer(x, y, false);
    EXPECT_FALSE(trackPushButton(x, y, menuTable[8].imageRect, menuTable[8].screenRect));
    // A press point outside the button's rectangle also reports no press.
    EXPECT_FALSE(trackPushButton(0, 0, menuTable[8].imageRect, menuTable[8].screenRect));
}

TEST_F(PlayerTurnTest, HoverTextsFollowThePointerOverTheSwitches) {
    auto [x, y] = entryPoint(kMarketSwitch);
    // Over a switch the title and message describe it and the game cursor shows.
    onMouseMove(x, y);
    EXPECT_EQ(title(), "相場");
    EXPECT_EQ(message(), "相場ウィンドウの表示のオン／オフを切り替えます");
    EXPECT_EQ(host.cursor, CursorShape::Game);
    // Away from the switches the menu prompt and the arrow cursor come back.
    onMouseMove(300, 420);
    EXPECT_EQ(title(), "命令を選択してください");
    EXPECT_EQ(message(), "");
    EXPECT_EQ(host.cursor, CursorShape::Arrow);
    // With another city on display the title stays empty.
    click(cityPoint(kRome));
    onMouseMove(x, y);
    onMouseMove(300, 420);
    EXPECT_EQ(title(), "");
    // Outside the waiting menu only the cursor follows.
    game.phaseStep = 3;
    copyText(game.commandTitle, "x", kTextSize);
    onMouseMove(x, y);
    EXPECT_EQ(title(), "x");
}

// Each branch of the router answers only in its own situation, in order.
TEST_F(PlayerTurnTest, TheRouterServesTheOpenChoiceFirst) {
    // Entries 9 and 10 are the no and yes buttons of a confirmation.
    const auto no = entryPoint(9), yes = entryPoint(10);
    struct Case {
        Phase phase;
        int16_t mode;
        std::pair<int, int> at;
        int stepAfter;
        int answer, city, cell;
    };
    // Emptied so that only what each begin call installs can be clicked.
    game.pickRegion.clear();
    // stepAfter 2 means the click answered and advanced the step. Entry 8 acts as cancel in a cell
    // or city pick and sets -1; amount entry has no button there, so the step stays 1.
    const Case cases[] = {
        {Phase::BuildMissileSubmarine, kInputYesNo, no, 2, 0, 99, 99},
        {Phase::BuildMissileSubmarine, kInputYesNo, yes, 2, 1, 99, 99},
        {Phase::Battle, kInputBattleYesNo, yes, 2, 1, 99, 99},
        {Phase::BuildMissileSubmarine, kInputSeaCell, entryPoint(kDoNothing), 2, 9, 99, -1},
        {Phase::BuildMissileSubmarine, kInputCity, entryPoint(kDoNothing), 2, 9, -1, 99},
        {Phase::BuildMissileSubmarine, kInputAmount, entryPoint(kDoNothing), 1, 9, 99,
         99},  // no button
    };
    for (const Case& c : cases) {
        game.phase = c.phase;
        game.phaseStep = 1;
        game.inputMode = kInputIdle;
        // The battle variant of the confirmation is opened from battle input mode.
        if (c.mode == kInputBattleYesNo) game.inputMode = kInputBattle;
        switch (c.mode) {
            case kInputYesNo:
            case kInputBattleYesNo:
                beginConfirm();
                break;
            case kInputSeaCell:
                beginCellPick();
                break;
            case kInputCity:
                clearMarks();
                beginCityPick();
                break;
            case kInputAmount:
                beginAmountEntry(5);
                break;
        }
        // Sentinel values 9 and 99 show which fields a click wrote.
        game.confirmAnswer = 9;
        game.selectedCity = game.selectedCell = 99;
        click(c.at);
        EXPECT_EQ(game.phaseStep, c.stepAfter) << c.mode;
        EXPECT_EQ(game.confirmAnswer, c.answer) << c.mode;
        EXPECT_EQ(game.selectedCity, c.city) << c.mode;
        EXPECT_EQ(game.selectedCell, c.cell) << c.mode;
        EXPECT_EQ(game.phase, c.phase) << c.mode;
    }
}

TEST_F(PlayerTurnTest, WindowSwitchesWorkInEveryPhaseOfPlay) {
    // The switch is off first, so the click must turn the window on and check its menu item.
    game.marketShown = 0;
    click(entryPoint(kMarketSwitch));
    EXPECT_EQ(game.marketShown, 1);
    EXPECT_TRUE(host.shown[WindowId::Market]);
    EXPECT_TRUE(host.menuChecked[kMenuMarket]);
    // Also during a reading pause, and while a choice is open.
    refuseCommand(StringId::NoBudget);
    click(entryPoint(kMarketSwitch));
    EXPECT_EQ(game.marketShown, 0);
    EXPECT_FALSE(host.shown[WindowId::Market]);
    beginAmountEntry(9);
    // Entry 7 toggles the ten-key window.
    click(entryPoint(7));
    EXPECT_EQ(game.tenKeyShown, 0);
    // Not on the title picture, nor during the opening.
    for (Phase phase : {Phase::Title, Phase::Opening}) {
        game.phase = phase;
        game.inputMode = phase == Phase::Title ? kInputTitle : kInputOpening;
        click(entryPoint(kMarketSwitch));
        EXPECT_EQ(game.marketShown, 0) << phase;
    }
}

}  // namespace
