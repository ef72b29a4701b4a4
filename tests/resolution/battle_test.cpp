/*
 * Drives the battle part of turn resolution through the ResolutionTest harness. Each test prepares
 * the cities kHome and kTarget and sends troops with invade(). It then advances the state machine
 * with step(), stepTo() or stepUntilPhase(), answering prompts with answer(), pickCity() and
 * enterAmount(). It checks the game fields and what host recorded: windows, effects, tunes and the
 * clock. A battle the player's nation takes part in is shown and stops at phaseStep 3 for a choice
 * to fight on or retreat. Other battles run unseen until Phase::ComputerTurn. Fixed seeds make the
 * random draws, and so the losses, the same on every run.
 */
#include "resolution/battle.h"

#include "core/scenario.h"
#include "resolution_support.h"

namespace {

constexpr int kHome = 7, kTarget = 10;  // New York's neighbour Reykjavik, another power's

}  // namespace

class BattleTest : public ResolutionTest {
  protected:
    // Pollution is zeroed for every city so that losses come only from the draws. At pollution 149
    // a tenth of each side would die each round, as a later test shows.
    void SetUp() override {
        ResolutionTest::SetUp();
        game.inputMode = kInputIdle;
        game.focusCity = kHome;
        for (CityRecord& c : game.cities) c.pollution = 0;
    }
    CityRecord& home() { return game.cities[kHome]; }
    CityRecord& target() { return game.cities[kTarget]; }
    // Sends `troops` of the home city against the target, as the attackers' turn does.
    void invade(int troops) {
        // The troops leave the home city at once. In later tests, home().troops counts whoever
        // came back.
        home().troops = int16_t(home().troops - troops);
        game.actingCity = kHome;
        game.selectedCity = kTarget;
        game.attackingTroops = int16_t(troops);
        game.phase = Phase::Battle;
        game.phaseStep = 0;
    }
    // Fights every round the player is offered; returns the rounds fought.
    int fightToTheEnd() {
        int rounds = 0;
        // The 500-step cap ends the loop even if the battle never reaches its last step.
        for (int i = 0; i < 500 && (game.phase == Phase::Battle || game.phase == Phase::Retreat);
             ++i) {
            // Step 5 follows the battle's end; the caller reads the outcome's title there.
            if (game.phase == Phase::Battle && game.phaseStep == 5) break;
            // Step 3 is the yes/no choice of each shown round. Answering yes fights the round, and
            // each yes is counted.
            if (game.phase == Phase::Battle && game.phaseStep == 3) {
                answer(true);
                ++rounds;
            }
            step();
        }
        return rounds;
    }
    // A hundred attackers of `attacker`'s home city against thirty defenders
    // who cannot hurt them, up to the first round.
    void startLongBattle(int attacker, uint32_t seed) {
        resetGameState();
        game.inputMode = kInputIdle;
        for (CityRecord& c : game.cities) c.pollution = 0;
        home().owner = int16_t(attacker);
        home().armament = 10;
        home().troops = 150;
        target().armament = 0;
        target().troops = 30;
        invade(100);
        game.randomSeed = seed;
        step();
        step();
    }
    int effectCount(int id) {
        // Counts how often one effect id was played during the test, duplicates included.
        return int(std::count(host.effects.begin(), host.effects.end(), id));
    }
    std::string victoryOfAttackers(int nation) {
        return str(227) + ResolutionTest::nation(nation) + str(229) + city(kTarget) + str(230) +
               ResolutionTest::nation(nation) + str(231);
    }
    std::string victoryOfDefenders(int nation) {
        return str(228) + ResolutionTest::nation(nation) + str(229);
    }
};

TEST_F(BattleTest, InvasionIsAnnouncedWithItsPictureAndSound) {
    invade(30);
    step();
    // One step after the invasion, the report window opens with its picture and effect 160. The
    // phase holds until resumeTime, which is later than host.now.
    EXPECT_EQ(game.reportText,
              city(kHome) + str(224) + nation(0) + str(225) + city(kTarget) + str(226));
    EXPECT_EQ(game.reportPicture, 115);
    EXPECT_TRUE(host.shown[WindowId::Report]);
    EXPECT_EQ(host.effects, std::vector<int>{160});
    EXPECT_GT(game.resumeTime, host.now);
    EXPECT_EQ(game.phaseStep, 1);
}

// A computer side attacks an empty city with 100 troops. One round at pollution 149 costs the
// attackers 10, so 90 move in.
TEST_F(BattleTest, ComputersFightUnseenAndTheEmptyCityFallsWithEverythingInIt) {
    CityRecord& t = target();
    t.troops = 0;
    t.pollution = 149;
    t.budget = 77;
    t.nuclearWeapons = 3;
    t.hasMissileSub = 1;
    t.missileSubLoad = 2;
    t.spied = 1;
    home().armament = 61;
    invade(100);
    const int16_t homeTroops = home().troops;
    stepUntilPhase(Phase::ComputerTurn);
    EXPECT_EQ(game.phaseStep, 2);
    EXPECT_EQ(t.owner, 0);
    EXPECT_EQ(t.troops, 90);  // one round: only the pollution's tenth is lost
    // The conquered city takes on the attackers' armament and loses its spied flag, but keeps its
    // budget, nuclear weapons and missile submarine.
    EXPECT_EQ(t.armament, 61);
    EXPECT_EQ(t.spied, 0);
    EXPECT_EQ(t.budget, 77);
    EXPECT_EQ(t.nuclearWeapons, 3);
    EXPECT_EQ(t.hasMissileSub, 1);
    EXPECT_EQ(t.missileSubLoad, 2);
    // Nobody returns home after a victory, so the home count stays as invade left it.
    EXPECT_EQ(home().troops, homeTroops);
    EXPECT_EQ(game.reportText, victoryOfAttackers(0));
    EXPECT_EQ(game.reportPicture, 116);
    EXPECT_EQ(effectCount(161), 0);
    // An unseen battle changes neither the input mode nor the music.
    EXPECT_EQ(game.inputMode, kInputIdle);
    EXPECT_TRUE(host.tunes.empty());
}

TEST_F(BattleTest, EmptySidesAreDecidedWithoutARound) {
    const struct {
        int attackerOwner, defenderOwner, attackers, defenders;
        bool falls;
        int namedFallen;  // the nation reported wiped out (shown battles)
        Phase exitPhase;
        int exitStep;
    } cases[] = {
        {0, 1, 0, 0, true, -1, Phase::ComputerTurn,
         2},  // unseen: the city falls and keeps no troops
        {4, 1, 0, 0, true, 4, Phase::TroopMovement,
         9},  // shown: the attackers are named, yet the city falls
        {4, 1, 25, 0, true, 1, Phase::TroopMovement, 9},
        {0, 4, 0, 20, false, 0, Phase::ComputerTurn, 2},
    };
    // Each case resets the whole game. Home gets 5 troops more than it sends, so invade never
    // empties it.
    for (const auto& k : cases) {
        resetGameState();
        game.inputMode = kInputIdle;
        host.effects.clear();
        home().owner = int16_t(k.attackerOwner);
        target().owner = int16_t(k.defenderOwner);
        target().troops = int16_t(k.defenders);
        home().troops = int16_t(k.attackers + 5);
        invade(k.attackers);
        step();
        step();
        // A case with namedFallen set is a shown battle. After two steps it stands at step 2, and
        // the next step names the side with no troops left and jumps to step 5.
        if (k.namedFallen >= 0) {
            ASSERT_EQ(game.phaseStep, 2);
            step();
            EXPECT_EQ(game.commandTitle, nation(k.namedFallen) + str(263));
            EXPECT_EQ(game.phaseStep, 5);
        }
        stepUntilPhase(k.exitPhase);
        EXPECT_EQ(game.phaseStep, k.exitStep);
        EXPECT_EQ(target().owner, k.falls ? k.attackerOwner : k.defenderOwner);
        // The city passes with exactly the attackers who came; a defence that holds keeps all its
        // defenders, since no round was fought.
        EXPECT_EQ(target().troops, k.falls ? k.attackers : k.defenders);
        EXPECT_EQ(effectCount(161), 0);
    }
}

TEST_F(BattleTest, ShownRoundShakesThenReportsTheLossesOfItsTwoDraws) {
    home().owner = kPlayerNation;
    home().armament = 40;
    target().armament = 30;
    target().troops = 50;
    invade(60);
    // The first step shows the announcement. The second switches the input to battle mode with
    // tune 6.
    step();
    step();
    EXPECT_EQ(game.inputMode, kInputBattle);
    EXPECT_EQ(host.tunes.back(), 6);
    step();
    ASSERT_EQ(game.phaseStep, 3);
    EXPECT_EQ(game.inputMode, kInputBattleYesNo);
    EXPECT_EQ(game.commandTitle, str(160));

    // From seed 4242 the 16 shakes take 32 draws; the round's two draws are
    // then 178 and 280 (of 300). The attackers lose 178 x (30 x 50 / 100) /
    // 1000 = 2 of 60, the defenders 280 x (40 x 60 / 100) / 1000 = 6 of 50.
    game.randomSeed = 4242;
    const uint32_t before = host.now;
    answer(true);
    step();
    // The round advances the clock by 34 for each of its 16 shakes: 16 x 34 = 544.
    EXPECT_EQ(host.now - before, 16u * 34u);
    EXPECT_EQ(game.commandTitle, str(152));
    EXPECT_EQ(game.messageText, str(256) + "2" + str(257) + "6");
    EXPECT_EQ(game.attackingTroops, 58);
    EXPECT_EQ(target().troops, 44);
    // battleRound already names the next round, 2, once the first round is fought.
    EXPECT_EQ(game.battleRound, 2);
    EXPECT_EQ(effectCount(161), 1);
}

TEST_F(BattleTest, PollutionKillsATenthOfEachSideAtPollution149) {
    const struct {
        int attackers, defenders, attackersAfter, defendersAfter;
    } cases[] = {{100, 50, 90, 45}, {9, 1490, 9, 1341}, {0, 10, 0, 9}};
    // roundLosses is called directly, with both armaments 0, so only pollution counts. A tenth is
    // taken with integer division: 9 attackers lose 0, 1490 defenders lose 149 and keep 1341, and
    // 10 defenders keep 9.
    for (const auto& k : cases) {
        game.actingCity = kHome;
        game.defendingCity = kTarget;
        home().armament = 0;
        target().armament = 0;
        target().pollution = 149;
        target().troops = int16_t(k.defenders);
        game.attackingTroops = int16_t(k.attackers);
        const RoundLosses loss = roundLosses();
        EXPECT_EQ(game.attackingTroops, k.attackersAfter);
        EXPECT_EQ(target().troops, k.defendersAfter);
        EXPECT_EQ(loss.attackers, k.attackers - k.attackersAfter);
    }
}

// The defenders can only lose (about one a round), so whether
// they fall by the 30th round depends on the seed alone.
TEST_F(BattleTest, ShownBattleDecidedInTheThirtiethRoundConquersAndATimeOutSendsTheAttackersHome) {
    bool decidedLast = false, timedOut = false;
    // Seeds are tried until both outcomes have appeared, up to seed 399.
    for (uint32_t seed = 1; seed < 400 && !(decidedLast && timedOut); ++seed) {
        startLongBattle(kPlayerNation, seed);
        const int rounds = fightToTheEnd();
        ASSERT_EQ(game.phaseStep, 5);
        const std::string title = game.commandTitle;
        stepUntilPhase(Phase::TroopMovement);
        // 100 troops in the city means all 100 attackers survived and moved in, leaving home with
        // the 50 that stayed.
        if (rounds == 30 && target().troops == 100 && target().owner == kPlayerNation) {
            decidedLast = true;
            EXPECT_EQ(title, nation(1) + str(263));
            EXPECT_EQ(game.battleRound, 30);
            EXPECT_EQ(game.reportText, victoryOfAttackers(kPlayerNation));
            EXPECT_EQ(home().troops, 50);
        } else if (rounds == 30 && target().owner == 1) {
            timedOut = true;
            EXPECT_EQ(title, str(264));
            EXPECT_EQ(game.battleRound, 30);
            EXPECT_GT(target().troops, 0);
            EXPECT_EQ(home().troops, 150);  // all hundred came home
            EXPECT_EQ(game.attackingTroops, 0);
            EXPECT_EQ(game.reportText, victoryOfDefenders(1));
        }
        // Either outcome ends at TroopMovement step 9 with the input idle.
        EXPECT_EQ(game.inputMode, kInputIdle);
        EXPECT_EQ(game.phaseStep, 9);
    }
    EXPECT_TRUE(decidedLast);
    EXPECT_TRUE(timedOut);
}

TEST_F(BattleTest, UnseenBattleDecidedInTheThirtiethRoundConquersAndATimeOutSendsTheAttackersHome) {
    bool decidedLast = false, timedOut = false;
    for (uint32_t seed = 1; seed < 400 && !(decidedLast && timedOut); ++seed) {
        startLongBattle(0, seed);
        // battleRound is read right after the two steps. The test takes 30, with the city now
        // owned by nation 0, as a conquest in the last round, and 31 as a battle that ran out of
        // rounds.
        const int round = game.battleRound;
        stepUntilPhase(Phase::ComputerTurn);
        if (round == 30 && target().owner == 0) {
            decidedLast = true;
            EXPECT_EQ(target().troops, 100);
            EXPECT_EQ(game.reportText, victoryOfAttackers(0));
        } else if (round == 31) {
            timedOut = true;
            EXPECT_EQ(target().owner, 1);
            EXPECT_EQ(home().troops, 150);
            EXPECT_EQ(game.reportText, victoryOfDefenders(1));
        }
    }
    EXPECT_TRUE(decidedLast);
    EXPECT_TRUE(timedOut);
}

TEST_F(BattleTest, MusicTurnsToTheBattleAndBackOnlyWhenThePlayerTakesPart) {
    // The player attacks an empty city, so the battle ends without a round.
    game.month = 4;
    home().owner = kPlayerNation;
    target().troops = 0;
    invade(10);
    stepUntilPhase(Phase::TroopMovement);
    // The test expects exactly tune 6 and then tune 3, with two stops, and the map focus back on
    // the home city.
    EXPECT_EQ(host.tunes, (std::vector<int>{6, 3}));
    EXPECT_EQ(host.tuneStops, 2);
    EXPECT_EQ(game.focusCity, kHome);
}

TEST_F(BattleTest, RetreatOfEveryAttackerEndsInTheDefendersVictory) {
    home().owner = kPlayerNation;
    home().troops = 70;
    home().armament = 44;
    target().troops = 60;
    invade(40);
    stepTo(Phase::Battle, 3);
    answer(false);
    step();
    // Answering no at the round's choice moves to the Retreat phase.
    ASSERT_EQ(game.phase, Phase::Retreat);
    step();
    EXPECT_EQ(game.commandTitle, str(153));
    EXPECT_EQ(game.messageText, str(259));
    EXPECT_EQ(game.inputMode, kInputBattleCity);
    // Only the attackers' home city is offered as a place to retreat to.
    for (int c = 0; c < kCityCount; ++c) EXPECT_EQ(game.cities[c].mark, c == kHome) << c;
    pickCity(kHome);
    step();
    EXPECT_EQ(game.inputMode, kInputBattleAmount);
    // Every one of the 40 attackers may be withdrawn.
    EXPECT_EQ(game.maxAmount, 40);
    EXPECT_EQ(game.commandTitle, str(153) + str(151) + city(kHome));
    enterAmount(40);
    step();
    EXPECT_EQ(game.messageText, str(262));
    // Home had 30 left and gets the 40 back; its armament does not change because the troops
    // return to the city they came from.
    EXPECT_EQ(home().troops, 70);
    EXPECT_EQ(home().armament, 44);
    step();
    ASSERT_EQ(game.phase, Phase::Battle);
    step();
    // With no attackers left in the field, the battle names the player's nation as fallen, and the
    // defenders keep all 60.
    EXPECT_EQ(game.commandTitle, nation(kPlayerNation) + str(263));
    stepUntilPhase(Phase::TroopMovement);
    EXPECT_EQ(target().owner, 1);
    EXPECT_EQ(target().troops, 60);
    EXPECT_EQ(game.reportText, victoryOfDefenders(1));
}

TEST_F(BattleTest, RetreatOfEveryDefenderHandsTheCityToTheAttackersInTheField) {
    target().owner = kPlayerNation;
    target().troops = 30;
    target().armament = 60;
    // City 12 is owned by the player, so it is a place the defenders can retreat to.
    CityRecord& refuge = game.cities[12];  // the target's other neighbour
    refuge.owner = kPlayerNation;
    refuge.troops = 10;
    refuge.armament = 20;
    home().troops = 100;
    invade(50);
    stepTo(Phase::Battle, 3);
    answer(false);
    step();
    step();
    pickCity(12);
    step();
    EXPECT_EQ(game.maxAmount, 30);
    enterAmount(30);
    step();
    // 10 + 30 = 40 troops.
    EXPECT_EQ(refuge.troops, 40);
    EXPECT_EQ(refuge.armament, 50);  // (30 x 60 + 10 x 20) / 40
    stepUntilPhase(Phase::ComputerTurn);
    EXPECT_EQ(game.phaseStep, 2);
    EXPECT_EQ(target().owner, 0);
    // The emptied city goes to the computer's 50 attackers, and no round is fought.
    EXPECT_EQ(target().troops, 50);
    EXPECT_EQ(game.reportText, victoryOfAttackers(0));
}

TEST_F(BattleTest, RetreatsThatGoNowhereReturnToTheChoiceWithNothingChanged) {
    const struct {
        bool refugeFull;
        int pick, amount;  // pick -1: cancelled; amount 0: nothing entered
        int message;       // 0: none
    } cases[] = {{false, 12, 0, 0}, {false, -1, 0, 0}, {false, kTarget, 0, 0}, {true, 12, 0, 260}};
    for (const auto& k : cases) {
        resetGameState();
        game.inputMode = kInputIdle;
        target().owner = kPlayerNation;
        target().troops = 30;
        game.cities[12].owner = kPlayerNation;
        game.cities[12].troops = int16_t(k.refugeFull ? 9999 : 10);
        invade(20);
        stepTo(Phase::Battle, 3);
        answer(false);
        step();
        step();
        pickCity(k.pick);
        step();
        // Only a pick that led to the amount prompt gets an amount entered.
        if (game.phase == Phase::Retreat && game.phaseStep == 3) {
            enterAmount(k.amount);
            step();
        }
        if (k.message) {
            EXPECT_EQ(game.messageText, str(k.message));
        }
        EXPECT_EQ(game.phase, Phase::Battle);
        EXPECT_EQ(game.phaseStep, 2);
        EXPECT_EQ(target().troops, 30);
        EXPECT_EQ(game.attackingTroops, 20);
        EXPECT_EQ(game.cities[12].troops, k.refugeFull ? 9999 : 10);
        // After every such retreat, each city's mark is 1 again, whatever the picker set.
        for (const CityRecord& c : game.cities) EXPECT_EQ(c.mark, 1);
        step();
        // The next step offers the same round's choice again, so no round was spent.
        EXPECT_EQ(game.phaseStep, 3);  // the same round's choice again
        EXPECT_EQ(game.battleRound, 1);
    }
}

TEST_F(BattleTest, NoCityToRetreatToIsSaid) {
    target().owner = kPlayerNation;
    target().troops = 30;
    invade(20);
    stepTo(Phase::Battle, 3);
    answer(false);
    step();
    step();
    // No city of the player's is given as a refuge, so the retreat is refused with message 258 and
    // the battle returns to step 2.
    EXPECT_EQ(game.messageText, str(258));
    EXPECT_EQ(game.phase, Phase::Battle);
    EXPECT_EQ(game.phaseStep, 2);
}

TEST_F(BattleTest, TakingTheLastCityOrLosingItEndsTheGame) {
    const struct {
        bool playerAttacks;
        Phase endingPhase;
    } cases[] = {{true, Phase::Unification}, {false, Phase::Destruction}};
    for (const auto& k : cases) {
        resetGameState();
        game.inputMode = kInputIdle;
        // Every city but the target belongs to one side, and the empty target goes to the other.
        for (CityRecord& c : game.cities) c.owner = int16_t(k.playerAttacks ? kPlayerNation : 0);
        target().owner = int16_t(k.playerAttacks ? 1 : kPlayerNation);
        target().troops = 0;
        invade(5);
        // Five attackers take the empty target. The step after step 6 decides the whole game
        // instead of showing the report: Unification when the player takes the last city,
        // Destruction when the player loses it.
        stepTo(Phase::Battle, 6);
        step();
        EXPECT_EQ(game.phase, k.endingPhase);
        EXPECT_EQ(game.phaseStep, 0);
        EXPECT_FALSE(host.shown[WindowId::Report]);
    }
}
