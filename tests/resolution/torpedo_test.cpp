/*
 * Tests the torpedo phase: the search around an attack submarine's cell and the find, attack and
 * hand-back that follow it. The fixture puts the hunter's attack submarine at row 2, column 19,
 * beside the prey's missile submarine at 2,20 and the prey's attack submarine at 3,19. found()
 * starts the phase with kind 0 for the missile submarine or 1 for the attack submarine. A computer
 * hunter sinks its find at once, while the player's hunter asks first, and the test cases tie the
 * outcome of firing to a single draw of random 4.
 */
#include "resolution/torpedo.h"

#include "core/scenario.h"
#include "resolution_support.h"
#include "rules/world.h"

namespace {

constexpr int kHunter = 12, kPrey = 13;  // London and Lagos

}  // namespace

class TorpedoTest : public ResolutionTest {
  protected:
    void SetUp() override {
        ResolutionTest::SetUp();
        game.inputMode = kInputIdle;
        CityRecord& h = game.cities[kHunter];
        h.hasAttackSub = 1;
        h.attackSubRow = 2;
        h.attackSubCol = 19;
        CityRecord& p = game.cities[kPrey];
        p.hasMissileSub = 1;
        p.missileSubRow = 2;
        p.missileSubCol = 20;
        p.missileSubLoad = 2;
        p.hasAttackSub = 1;
        p.attackSubRow = 3;
        p.attackSubCol = 19;
    }
    // selectedCell carries the kind of boat found, 0 for a missile submarine and 1 for an attack
    // submarine, as the later checks on hasMissileSub and hasAttackSub show.
    void found(int kind) {
        game.actingCity = kHunter;
        game.selectedCity = kPrey;
        game.selectedCell = int16_t(kind);
        game.phase = Phase::Torpedo;
        game.phaseStep = 0;
    }
    // A seed whose next draw of random 4 is `draw`.
    static uint32_t seedDrawing(int draw) {
        // Tries seeds from 0 upward until one draws the wanted value, so draw must lie in 0 to 3.
        for (uint32_t seed = 0;; ++seed) {
            game.randomSeed = seed;
            if (nextRandom() % 4 == draw) return seed;
        }
    }
    std::string findText(int kind) {
        // String 238 + kind picks the text for the kind of boat found.
        return city(kHunter) + str(237) + nation(1) + str(238 + kind);
    }
};

TEST_F(TorpedoTest, AComputerHunterSinksThePlayersSubmarineAtOnce) {
    game.cities[kPrey].owner = kPlayerNation;
    for (int kind : {0, 1}) {
        host.effects.clear();
        found(kind);
        step();
        // The report focuses on the prey's own boat, whose object index is the kind's base plus
        // the prey city.
        EXPECT_EQ(game.focusCity, (kind == 0 ? kMissileSubObject : kAttackSubObject) + kPrey);
        EXPECT_EQ(game.reportText, city(kPrey) + str(kind == 0 ? 236 : 237) + nation(1) + str(243));
        EXPECT_EQ(game.reportPicture, 119);
        EXPECT_EQ(host.effects, std::vector<int>{166});
        // The second step hands control back to the computer turn at step 3.
        step();
        EXPECT_EQ(game.phase, Phase::ComputerTurn);
        EXPECT_EQ(game.phaseStep, 3);
    }
    const CityRecord& p = game.cities[kPrey];
    EXPECT_EQ(p.hasMissileSub, 0);
    EXPECT_EQ(p.hasAttackSub, 0);
    EXPECT_EQ(p.missileSubLoad, 2);  // left as it was, gone with the boat
}

TEST_F(TorpedoTest, ThePlayersHunterAsksAndHitsThreeTimesInFour) {
    game.cities[kHunter].owner = kPlayerNation;
    const struct {
        int kind;
        bool fire;
        int draw;  // random 4
        bool sunk;
    } cases[] = {{0, false, 0, false}, {0, true, 2, true}, {1, true, 0, true}, {1, true, 3, false}};
    for (const auto& k : cases) {
        CityRecord& p = game.cities[kPrey];
        p.hasMissileSub = p.hasAttackSub = 1;
        host.effects.clear();
        found(k.kind);
        step();
        EXPECT_EQ(game.focusCity, kAttackSubObject + kHunter);
        EXPECT_EQ(game.reportText, findText(k.kind));
        EXPECT_EQ(game.reportPicture, 118);
        EXPECT_EQ(game.commandTitle, str(217));
        EXPECT_EQ(game.inputMode, kInputYesNo);
        // Reseeding just before the answer fixes the draw the attack makes; in these cases draws 0
        // and 2 sink and draw 3 misses.
        game.randomSeed = seedDrawing(k.draw);
        // answer() stores the choice and advances phaseStep as the input routes do, so the next
        // step acts on it.
        answer(k.fire);
        step();
        if (!k.fire) {
            EXPECT_TRUE(host.shown[WindowId::Report]);  // the find stays up until the end
        } else if (k.sunk) {
            EXPECT_EQ(game.reportText, findText(k.kind) + nation(1) + str(k.kind == 0 ? 240 : 241));
            EXPECT_EQ(game.reportPicture, 119);
        } else {
            EXPECT_EQ(game.reportText, str(242));
            EXPECT_EQ(game.reportPicture, 118);
        }
        EXPECT_EQ(k.kind == 0 ? p.hasMissileSub : p.hasAttackSub, k.sunk ? 0 : 1);
        EXPECT_EQ(k.kind == 0 ? p.hasAttackSub : p.hasMissileSub, 1);
        // Every shot plays 164, and a sinking adds 166 after it.
        EXPECT_EQ(host.effects, k.sunk ? (std::vector<int>{164, 166}) : std::vector<int>{164});
        step();
        // Once the report closes, the player's turn resumes at step 4 with the command title
        // cleared.
        EXPECT_EQ(game.phase, Phase::PlayerTurn);
        EXPECT_EQ(game.phaseStep, 4);
        EXPECT_FALSE(host.shown[WindowId::Report]);
        EXPECT_EQ(game.commandTitle, std::string());
    }
}

// The search reaches one cell around the hunter, wrapping left and right;
// above the top row and below the bottom one there is nothing to find.
TEST_F(TorpedoTest, SearchesWrapAtTheSidesAndFindOnlyOtherNationsForThePlayer) {
    // Each row gives the hunter's and the prey's cells, the prey's owner, and whether any find
    // should happen.
    const struct {
        int hunterRow, hunterCol, preyRow, preyCol, preyOwner;
        bool findable;
    } cases[] = {
        {0, 0, 0, 39, 1, true},              // left edge: the search wraps to column 39
        {14, 39, 14, 0, 1, true},            // right edge: to column 0
        {0, 0, 1, 1, 1, true},               // top row: the row below is searched too
        {5, 5, 7, 5, 1, false},              // two rows away
        {5, 5, 5, 6, kPlayerNation, false},  // the player's own
    };
    for (const auto& k : cases) {
        // Each case starts from a fresh state so that the fixture's boats and earlier cases do not
        // carry into it.
        resetGameState();
        CityRecord& h = game.cities[kHunter];
        h.owner = kPlayerNation;
        h.hasAttackSub = 1;
        h.attackSubRow = uint8_t(k.hunterRow);
        h.attackSubCol = uint8_t(k.hunterCol);
        CityRecord& p = game.cities[kPrey];
        p.owner = int16_t(k.preyOwner);
        p.hasAttackSub = 1;
        p.attackSubRow = uint8_t(k.preyRow);
        p.attackSubCol = uint8_t(k.preyCol);
        game.actingCity = kHunter;
        int finds = 0;
        // Every seed gives one search, and any find must name the prey city and cell value 1, its
        // attack submarine.
        for (uint32_t seed = 0; seed < 1800; ++seed) {
            game.randomSeed = seed;
            if (findTorpedoTarget(TorpedoMode::Player)) {
                ++finds;
                EXPECT_EQ(game.selectedCity, kPrey);
                EXPECT_EQ(game.selectedCell, 1);
            }
        }
        // One cell in nine, and then a coin: about 100 of 1800.
        if (k.findable) {
            EXPECT_GT(finds, 50) << k.hunterRow << "," << k.hunterCol;
            EXPECT_LT(finds, 150) << k.hunterRow << "," << k.hunterCol;
        } else {
            EXPECT_EQ(finds, 0) << k.hunterRow << "," << k.hunterCol;
        }
    }
}
