/*
 * Exercises the military commands, which move troops, hire soldiers and develop weapons, from New
 * York's turn with a neighbouring city made the player's. `choose` drags the military menu to an
 * entry and asserts that the phase it starts is the matching one counted from TroopMovement. It
 * then ticks until the command waits for input or has gone back to the menu. `backToMenu` returns
 * the message shown on a refusal or cancel, which leaves the turn open at step 1 or below, and
 * `turnEnds` waits for step 3, where a carried-out command ends the turn.
 */
#include "commands/military.h"

#include "commands/player_turn.h"

#include "input/ten_key.h"
#include "resources/strings.h"
#include "rules/formulas.h"
#include "rules/random.h"
#include "turn_support.h"

namespace {

// Menu 12 with entries 20 to 22 maps in order onto the three phases starting at TroopMovement.
constexpr int kMilitary = 12, kMoveEntry = 20, kHireEntry = 21, kWeaponsEntry = 22;
constexpr int kCity = 7;               // New York
constexpr int kOwnNeighbour = 3;       // made the player's
constexpr int kForeignNeighbour = 10;  // Reykjavik, another power's

// Message ids are compared as numbers through the string table.
std::string str(int id) {
    return loadString(static_cast<StringId>(id));
}

}  // namespace

class MilitaryTest : public TurnTest {
  protected:
    void SetUp() override {
        TurnTest::SetUp();
        game.cities[kOwnNeighbour].owner = kPlayerNation;
        startTurn(kCity);
    }
    CityRecord& acting() { return game.cities[kCity]; }
    // Chooses a military command from the menu and runs it to its first question.
    void choose(int entry) {
        dragMenu({kMilitary, entry});
        ASSERT_EQ(game.phase,
                  phaseFromIndex(phaseIndex(Phase::TroopMovement) + entry - kMoveEntry));
        tickUntil([] { return waiting() || game.phase == Phase::PlayerTurn; });
    }
    // Runs until the command menu waits again; the message shown on the way back.
    std::string backToMenu() {
        tickUntil([] { return game.phase == Phase::PlayerTurn && game.phaseStep <= 1; });
        // The message is read before running on to the next wait, so it is the one shown on the
        // way back.
        const std::string message = game.messageText;
        runUntilWaiting();
        return message;
    }
    // Runs until the city's turn has ended.
    void turnEnds() {
        tickUntil([] { return game.phase == Phase::PlayerTurn && game.phaseStep >= 3; });
    }
};

TEST_F(MilitaryTest, RefusalsComeInTheirOrder) {
    const struct {
        int entry, budget, goods, troops, soldierCost;
        int message;
    } cases[] = {
        {kMoveEntry, 100, 100, 0, 10, 180},
        {kHireEntry, 9, 100, 9999, 97, 161},  // 9 buys no soldier at 9.7
        {kHireEntry, 0, 100, 50, 0, 161},     // a cost below 1 still costs 0.1
        {kHireEntry, 10, 100, 9999, 97, 187},
        {kWeaponsEntry, 0, 0, 0, 10, 161},
        {kWeaponsEntry, 10, 0, 0, 10, 162},
        {kWeaponsEntry, 10, 10, 0, 10, 180},
    };
    // The three weapons cases each lift the shortage that refused the case before, so 161, 162 and
    // 180 come out in the order of the checks.
    for (const auto& k : cases) {
        // A refusal leaves the turn open, so each case chooses again without a new startTurn.
        CityRecord& a = acting();
        a.budget = int16_t(k.budget);
        a.goods = int16_t(k.goods);
        a.troops = int16_t(k.troops);
        // prices[2] holds a soldier's cost in tenths, as the hiring arithmetic shows.
        game.prices[2] = int16_t(k.soldierCost);
        const CityRecord before = a;
        choose(k.entry);
        EXPECT_EQ(backToMenu(), str(k.message)) << k.entry << " " << k.message;
        // Every refusal carries the same title, 160, whatever entry was chosen.
        EXPECT_EQ(game.commandTitle, str(160));
        EXPECT_EQ(a.budget, before.budget);
        EXPECT_EQ(a.troops, before.troops);
    }
}

TEST_F(MilitaryTest, TroopsMovedWithinTheNationBringTheirArmament) {
    CityRecord& a = acting();
    CityRecord& t = game.cities[kOwnNeighbour];
    a.troops = 25;
    a.armament = 60;
    t.troops = 30;
    t.armament = 20;
    choose(kMoveEntry);
    EXPECT_EQ(game.messageText, str(181));
    click(cityPoint(kOwnNeighbour));
    runUntilWaiting();
    EXPECT_EQ(game.commandTitle,
              str(136) + str(151) + loadString(StringId::CityNames, kOwnNeighbour));
    // All 25 troops may be moved.
    EXPECT_EQ(game.maxAmount, 25);
    type("10\r");
    turnEnds();
    EXPECT_EQ(game.messageText, str(184));
    EXPECT_EQ(a.troops, 15);
    // The mover keeps its armament, and the target's becomes the troop-weighted mean: (30 × 20 +
    // 10 × 60) / 40 = 30.
    EXPECT_EQ(a.armament, 60);
    EXPECT_EQ(t.troops, 40);
    EXPECT_EQ(t.armament, 30);
}

TEST_F(MilitaryTest, MovesStopAtAFullCity) {
    acting().troops = 500;
    game.cities[kOwnNeighbour].troops = 9800;
    choose(kMoveEntry);
    click(cityPoint(kOwnNeighbour));
    runUntilWaiting();
    // 9999 - 9800 = 199 caps the move below New York's 500.
    EXPECT_EQ(game.maxAmount, 199);
    type("\r");  // nothing entered: cancelled at once, without a pause
    backToMenu();
    // No pause was set on the way back.
    EXPECT_LE(game.resumeTime, host.now);

    game.cities[kOwnNeighbour].troops = 9999;
    choose(kMoveEntry);
    click(cityPoint(kOwnNeighbour));
    // A city at 9999 can still be clicked; the refusal comes after the choice.
    EXPECT_EQ(backToMenu(), str(182));
    EXPECT_EQ(acting().troops, 500);
}

TEST_F(MilitaryTest, AnAttackAsksOnceMoreAndNoChangesNothing) {
    acting().troops = 40;
    choose(kMoveEntry);
    click(cityPoint(kForeignNeighbour));
    runUntilWaiting();
    EXPECT_EQ(game.maxAmount, 40);  // every soldier may go
    type("40\r");
    runUntilWaiting();
    EXPECT_EQ(game.messageText, loadString(StringId::CityNames, kForeignNeighbour) + str(185));
    EXPECT_EQ(game.inputMode, kInputYesNo);
    // Escape answers no, so nothing moves and the turn stays open.
    selectionEscape();
    backToMenu();
    EXPECT_EQ(acting().troops, 40);
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
}

TEST_F(MilitaryTest, AConfirmedAttackEmptiesTheCityIntoTheBattleAndComesBackToEndTheTurn) {
    acting().troops = 40;
    CityRecord& t = game.cities[kForeignNeighbour];
    t.troops = 0;
    choose(kMoveEntry);
    click(cityPoint(kForeignNeighbour));
    runUntilWaiting();
    type("40\r");
    runUntilWaiting();
    selectionEnter();
    tickUntil([] { return game.phase == Phase::Battle; });
    // All 40 troops leave for the battle before it runs.
    EXPECT_EQ(game.attackingTroops, 40);
    EXPECT_EQ(acting().troops, 0);
    EXPECT_EQ(game.selectedCity, kForeignNeighbour);
    // The battle returns to step 9 of the movement, whose next tick ends the turn.
    tickUntil([] { return game.phase == Phase::TroopMovement && game.phaseStep == 9; });
    host.tick();
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.phaseStep, 3);
    EXPECT_EQ(t.owner, kPlayerNation);
    // Against 0 defenders, all 40 attackers take the city and stay in it.
    EXPECT_EQ(t.troops, 40);
}

TEST_F(MilitaryTest, HiringPaysRoundedUpAndRecruitsComeWithArmament20) {
    const struct {
        int budget, troops, armament, soldierCost;
        const char* typed;
        int maximum, budgetAfter, troopsAfter, armamentAfter;
    } cases[] = {
        {10, 0, 0, 97, "1\r", 1, 0, 1, 20},
        {100, 0, 70, 10, "50\r", 100, 50, 50, 20},
        {100, 30, 60, 15, "10\r", 66, 85, 40, 50},
        {5, 10, 40, 0, "M", 50, 0, 60, 23},  // a cost of 0 counts as 0.1
        {9999, 9990, 50, 1, "M", 9, 9998, 9999, 49},
    };
    // Hiring costs n × cost / 10 rounded up, with a cost of 0 taken as 1 tenth, and recruits bring
    // armament 20 into a troop-weighted mean rounded down. For example, 10 soldiers at 15 cost 15
    // and give (30 × 60 + 10 × 20) / 40 = 50, and 9 soldiers at 0.1 cost 1 and give (9990 × 50 + 9
    // × 20) / 9999 = 49.
    for (const auto& k : cases) {
        CityRecord& a = acting();
        a.budget = int16_t(k.budget);
        a.troops = int16_t(k.troops);
        a.armament = int16_t(k.armament);
        game.prices[2] = int16_t(k.soldierCost);
        choose(kHireEntry);
        EXPECT_EQ(game.maxAmount, k.maximum);
        if (std::string(k.typed) == "M") {
            // The pad's max key enters the offered maximum, and Enter confirms it.
            tenKeyPress(kTenKeyMax);
            type("\r");
        } else {
            type(k.typed);
        }
        turnEnds();
        EXPECT_EQ(game.messageText, str(188));
        EXPECT_EQ(a.budget, k.budgetAfter);
        EXPECT_EQ(a.troops, k.troopsAfter);
        EXPECT_EQ(a.armament, k.armamentAfter);
        // The hire ended the turn, so the next case needs a new one.
        startTurn(kCity);
    }
}

TEST_F(MilitaryTest, WeaponsDevelopmentTellsTheGain) {
    CityRecord& a = acting();
    a.budget = 80;
    a.goods = 50;
    a.troops = 200;
    a.armament = 30;
    choose(kWeaponsEntry);
    // The goods, 50, limit the amount below the budget of 80.
    EXPECT_EQ(game.maxAmount, 50);
    type("50\r");
    turnEnds();
    EXPECT_EQ(game.messageText, str(189) + "5" + str(179));
    // Budget and goods both lose the 50, and armament gains 5 as the message says.
    EXPECT_EQ(a.armament, 35);
    EXPECT_EQ(a.budget, 30);
    EXPECT_EQ(a.goods, 0);
}
