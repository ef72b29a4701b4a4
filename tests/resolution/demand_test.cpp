/*
 * Runs the Demand phase, in which the acting city demands from the selected city either half of
 * its stocks (kind 0) or its withdrawal (kind 1). When the player is asked, the first step shows
 * the demand and waits for a yes/no answer. A yes to a withdrawal then asks for a refuge city
 * among the marked ones; a cancelled or impossible choice puts the same demand back at step 0.
 * When the computer is asked, it decides by a random draw and play continues in the StocksThreat
 * phase at step 5. The expected report texts are assembled from the same string table and city and
 * nation names that the game uses.
 */
#include "resolution/demand.h"

#include "core/scenario.h"
#include "resolution_support.h"

namespace {

constexpr int kComputerCity = 10;  // Reykjavik
constexpr int kPlayerCity = 7;     // New York, its neighbour
constexpr int kPlayerRefuge = 3;   // New York's neighbour Seattle

}  // namespace

class DemandTest : public ResolutionTest {
  protected:
    void SetUp() override {
        ResolutionTest::SetUp();
        game.inputMode = kInputIdle;
        game.cities[kPlayerCity].owner = kPlayerNation;
        game.cities[kPlayerRefuge].owner = kPlayerNation;
    }
    // The demand kind travels in selectedCell: 0 asks for stocks, 1 for a withdrawal.
    void demand(int by, int of, int kind) {
        game.actingCity = int16_t(by);
        game.selectedCity = int16_t(of);
        game.selectedCell = int16_t(kind);
        game.phase = Phase::Demand;
        game.phaseStep = 0;
    }
    // Moscow (18) borders London (14), Tehran (21) and Novosibirsk (23): the
    // three neighbours are the computer's with 40 troops, then London becomes
    // the player's with 10 troops of armament 70.
    void moscowAmongComputerNeighbours() {
        for (int c : {14, 21, 23}) {
            game.cities[c].owner = 3;
            game.cities[c].troops = 40;
        }
        CityRecord& london = game.cities[14];
        london.owner = kPlayerNation;
        london.troops = 10;
        london.armament = 70;
    }
    // London (14), the player's, demands Moscow's withdrawal (the computer
    // gives in when the next draw is a multiple of 3) and the demand runs.
    void withdrawFromMoscowToLondon() {
        // The loop finds the first seed whose next draw is a multiple of 3, then restores that
        // seed so the demand's own draw sees the same value.
        for (uint32_t seed = 0;; ++seed) {
            game.randomSeed = seed;
            if (nextRandom() % 3 == 0) {
                game.randomSeed = seed;
                break;
            }
        }
        demand(14, 18, 1);
        step();
        step();
    }
    std::string demandText(int by, int of, int kind) {
        return city(by) + str(224) + nation(game.cities[by].owner) + str(225) + city(of) +
               str(246 + kind);
    }
    std::string answerText(int of, int giver, bool accepted) {
        return city(of) + str(224) + nation(giver) + str(accepted ? 248 : 249);
    }
};

// On a yes, the player keeps the rounded-down half and the demander receives the rounded-down half
// of each stock. So 9 gives 4 kept and 4 received, and a single unit of nuclear material vanishes.
TEST_F(DemandTest, ThePlayerAnswersADemandForHalfTheStocks) {
    for (bool yes : {true, false}) {
        resetGameState();
        game.inputMode = kInputIdle;
        CityRecord& mine = game.cities[kPlayerCity];
        CityRecord& theirs = game.cities[kComputerCity];
        mine.owner = kPlayerNation;
        mine.budget = 9;
        mine.goods = 300;
        mine.nuclearMaterial = 1;
        theirs.budget = 10;
        theirs.goods = 9950;
        theirs.nuclearMaterial = 0;
        demand(kComputerCity, kPlayerCity, 0);
        step();
        EXPECT_EQ(game.focusCity, kPlayerCity);
        EXPECT_EQ(game.reportText, demandText(kComputerCity, kPlayerCity, 0));
        EXPECT_EQ(game.reportPicture, 120);
        EXPECT_EQ(game.commandTitle, str(218));
        EXPECT_EQ(game.inputMode, kInputYesNo);
        answer(yes);
        step();
        EXPECT_EQ(game.reportText, answerText(kPlayerCity, kPlayerNation, yes));
        EXPECT_EQ(game.reportPicture, yes ? 121 : 120);
        EXPECT_EQ(mine.budget, yes ? 4 : 9);
        EXPECT_EQ(theirs.budget, yes ? 14 : 10);
        EXPECT_EQ(mine.goods, yes ? 150 : 300);
        EXPECT_EQ(theirs.goods, yes ? 9999 : 9950);  // the half received is clamped
        EXPECT_EQ(mine.nuclearMaterial, yes ? 0 : 1);
        EXPECT_EQ(theirs.nuclearMaterial, 0);
        // The third step closes the report and resumes the computer's turn at step 2 with the
        // title cleared.
        step();
        EXPECT_EQ(game.phase, Phase::ComputerTurn);
        EXPECT_EQ(game.phaseStep, 2);
        EXPECT_EQ(game.commandTitle, std::string());
        EXPECT_FALSE(host.shown[WindowId::Report]);
    }
}

// Only Seattle is marked as a refuge. It gains New York's 30 troops, reaching 40, with armament
// (30 * 60 + 10 * 20) / 40 = 50.
TEST_F(DemandTest, AWithdrawalHandsTheCityToHalfTheDemandingTroops) {
    CityRecord& mine = game.cities[kPlayerCity];
    CityRecord& refuge = game.cities[kPlayerRefuge];
    CityRecord& theirs = game.cities[kComputerCity];
    mine.troops = 30;
    mine.armament = 60;
    mine.budget = 123;
    refuge.troops = 10;
    refuge.armament = 20;
    theirs.troops = 11;
    theirs.armament = 45;
    demand(kComputerCity, kPlayerCity, 1);
    step();
    EXPECT_EQ(game.reportText, demandText(kComputerCity, kPlayerCity, 1));
    answer(true);
    step();
    EXPECT_EQ(game.commandTitle, str(259));
    EXPECT_EQ(game.inputMode, kInputCity);
    for (int c = 0; c < kCityCount; ++c)
        EXPECT_EQ(game.cities[c].mark, c == kPlayerRefuge ? 1 : 0) << c;
    pickCity(kPlayerRefuge);
    step();
    EXPECT_EQ(refuge.troops, 40);
    EXPECT_EQ(refuge.armament, 50);
    EXPECT_EQ(mine.owner, 1);
    // Reykjavik's 11 troops split into 5 that occupy New York at their own armament 45, and 5 that
    // stay home. The captured budget is left untouched.
    EXPECT_EQ(mine.troops, 5);
    EXPECT_EQ(mine.armament, 45);
    EXPECT_EQ(mine.budget, 123);
    EXPECT_EQ(theirs.troops, 5);
    EXPECT_EQ(game.reportText, answerText(kPlayerCity, kPlayerNation, true) + city(kPlayerCity) +
                                   str(230) + nation(1) + str(231));
    step();
    EXPECT_EQ(game.phase, Phase::ComputerTurn);
}

// The same path is taken whether the pick is cancelled or no refuge exists. Either way nothing is
// transferred, the demand is asked again at step 1, and a refusal then ends in the computer's
// turn.
TEST_F(DemandTest, AWithdrawalWithoutADestinationIsAskedAgain) {
    for (bool refugeExists : {true, false}) {
        game.cities[kPlayerRefuge].owner = int16_t(refugeExists ? kPlayerNation : 0);
        game.cities[kPlayerCity].troops = 30;
        demand(kComputerCity, kPlayerCity, 1);
        step();
        answer(true);
        step();
        if (refugeExists) {
            pickCity(-1);  // cancelled
            step();
        } else {
            EXPECT_EQ(game.commandTitle, str(258));
        }
        EXPECT_EQ(game.phase, Phase::Demand);
        EXPECT_EQ(game.phaseStep, 0);
        EXPECT_EQ(game.selectedCity, kPlayerCity);
        EXPECT_EQ(game.cities[kPlayerCity].owner, kPlayerNation);
        EXPECT_EQ(game.cities[kPlayerCity].troops, 30);
        step();  // the same demand again
        EXPECT_EQ(game.reportText, demandText(kComputerCity, kPlayerCity, 1));
        EXPECT_EQ(game.phaseStep, 1);
        answer(false);
        step();
        step();
        EXPECT_EQ(game.phase, Phase::ComputerTurn);
    }
}

// The computer refuses whenever its troops exceed half of the demander's, and it refuses a
// withdrawal when none of its other neighbours is its own. Otherwise it yields about 100 times in
// 300. Step 5 is reached first, and a yes shows picture 121.
TEST_F(DemandTest, TheComputerGivesInToAMuchStrongerCityOneTimeInThree) {
    const struct {
        int kind, demanderTroops, demandedTroops;
        bool destination;
        int minAccepted, maxAccepted;  // of 300
    } cases[] = {
        {0, 100, 51, true, 0, 0},  // more than half: always refused
        {0, 100, 50, true, 70, 130},
        {1, 100, 50, true, 70, 130},
        {1, 100, 50, false, 0, 0},  // nowhere to withdraw to
    };
    for (const auto& k : cases) {
        int accepted = 0;
        for (uint32_t seed = 0; seed < 300; ++seed) {
            resetGameState();
            CityRecord& mine = game.cities[kPlayerCity];
            mine.owner = kPlayerNation;
            mine.troops = int16_t(k.demanderTroops);
            CityRecord& theirs = game.cities[kComputerCity];
            theirs.troops = int16_t(k.demandedTroops);
            theirs.budget = 100;
            game.cities[12].owner = int16_t(k.destination ? 1 : 0);  // Reykjavik's other neighbour
            game.randomSeed = seed;
            demand(kPlayerCity, kComputerCity, k.kind);
            step();
            EXPECT_EQ(game.phaseStep, 5);
            step();
            const bool yes = game.reportPicture == 121;
            accepted += yes;
            EXPECT_EQ(theirs.owner, yes && k.kind == 1 ? kPlayerNation : 1);
            EXPECT_EQ(theirs.budget, yes && k.kind == 0 ? 50 : 100);
            step();
            EXPECT_EQ(game.phase, Phase::StocksThreat);
            EXPECT_EQ(game.phaseStep, 5);
        }
        EXPECT_GE(accepted, k.minAccepted) << k.kind << " " << k.demandedTroops;
        EXPECT_LE(accepted, k.maxAccepted) << k.kind << " " << k.demandedTroops;
    }
}

// London's 10 troops send 5 into Moscow, which takes London's armament of 70. Moscow's 4 troops
// move to Tehran, the first of the two neighbours tied at 20, bringing it to 24.
TEST_F(DemandTest, TheComputerWithdrawsToItsWeakestNeighbourFirstInListOnATie) {
    moscowAmongComputerNeighbours();
    game.cities[23].troops = 20;
    game.cities[21].troops = 20;
    CityRecord& moscow = game.cities[18];
    moscow.troops = 4;
    CityRecord& mine = game.cities[14];
    withdrawFromMoscowToLondon();
    EXPECT_EQ(moscow.owner, kPlayerNation);
    EXPECT_EQ(moscow.troops, 5);
    EXPECT_EQ(moscow.armament, 70);
    EXPECT_EQ(mine.troops, 5);
    EXPECT_EQ(game.cities[21].troops, 24);  // Tehran, the first of the two weakest
    EXPECT_EQ(game.cities[23].troops, 20);
}

// Nobody withdraws into an empty city: its armament stays its own.
TEST_F(DemandTest, AnEmptyWithdrawalLeavesTheDestinationsArmament) {
    moscowAmongComputerNeighbours();
    game.cities[21].troops = 0;
    game.cities[21].armament = 33;
    CityRecord& moscow = game.cities[18];
    moscow.troops = 0;
    moscow.armament = 90;
    withdrawFromMoscowToLondon();
    ASSERT_EQ(moscow.owner, kPlayerNation);
    EXPECT_EQ(game.cities[21].troops, 0);
    EXPECT_EQ(game.cities[21].armament, 33);
}
