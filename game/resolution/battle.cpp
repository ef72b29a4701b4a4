/*
 * Runs an invasion and its battle, and the player's retreat, as two step machines on
 * game.phaseStep: each call of battlePhase or retreatPhase performs one step and sets the next,
 * and the await steps do nothing until the player has answered. The two phases share their state
 * through game: actingCity and attackingTroops come from the attacker, defendingCity and
 * defendingNation are fixed at the announcement, and battleRound counts from 1. A battle between
 * computer powers is fought whole in one step, while a battle of the player's runs one round per
 * command. The retreat leaves the battle through enterPhase and re-enters it at kNextRound on each
 * of its exits, so both sides are checked again there.
 */
#include "resolution/battle.h"

#include <string>

#include "core/engine.h"
#include "core/state.h"
#include "core/text.h"
#include "input/selection.h"
#include "resolution/report.h"
#include "resources/strings.h"
#include "rules/battle.h"
#include "rules/formulas.h"
#include "rules/random.h"
#include "rules/transfers.h"
#include "rules/world.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "view/drawing.h"
#include "view/graphics.h"
#include "view/main_window.h"
#include "view/map_view.h"
#include "view/message_area.h"
#include "view/status_panel.h"

namespace {

constexpr int kLastRound = 30;
// Frames of shaking in each shown round, two ticks apart.
constexpr int kShakes = 16;

// The attackers' home city: its garrison does not fight, but it takes back the surviving attackers
// when a battle times out.
CityRecord& home() {
    return game.cities[game.actingCity];
}

// The city under attack, fixed from selectedCity at the announcement, because selectedCity is
// later reused for the retreat's pick.
CityRecord& defenders() {
    return game.cities[game.defendingCity];
}

// defendingNation is the owner at the announcement, so a city the player loses in this battle
// still counts him as involved in closeBattle and leaveBattle.
bool playerInvolved() {
    return home().owner == kPlayerNation || game.defendingNation == kPlayerNation;
}

void showMessages() {
    drawMessageArea(mainSurface());
    host().present(WindowId::Main);
}

void drawPanel() {
    drawBattlePanel(mainSurface(), game.defendingCity);
}

// Up to 30 rounds at once, unseen. After the 30th undecided round the
// attackers still standing go home.
void fightAutomaticBattle() {
    // A side that falls returns at once with battleRound at its round; thirty undecided rounds
    // leave battleRound at 31 before the survivors go home.
    game.battleRound = 1;
    for (;;) {
        roundLosses();
        if (game.attackingTroops == 0 || defenders().troops == 0) return;
        if (++game.battleRound > kLastRound) break;
    }
    home().troops = int16_t(home().troops + game.attackingTroops);
    game.attackingTroops = 0;
}

// One round on screen: the picture shakes, then the losses are reported.
void fightShownRound() {
    copyText(game.commandTitle, loadString(StringId::BattleTitle), kTextSize);
    showMessages();
    playSound(kRoundSound);
    Surface& dc = mainSurface();
    for (int i = 0; i < kShakes; ++i) {
        // randomBelow(2) gives 0 or 1, so each offset is -1 or 1, never 0: the picture jumps
        // diagonally every frame.
        const int dx = randomBelow(2) * 2 - 1;
        const int dy = randomBelow(2) * 2 - 1;
        drawBattlePicture(dc, dx, dy);
        host().present(WindowId::Main);
        waitTicks(2);
    }
    drawBattlePicture(dc, 0, 0);  // the picture comes to rest
    // The round is fought only after the shaking, and both losses then go into the message beside
    // their labels.
    const RoundLosses loss = roundLosses();
    composeText(game.messageText,
                {loadString(StringId::AttackerLoss), std::to_string(loss.attackers).c_str(),
                 loadString(StringId::DefenderLoss), std::to_string(loss.defenders).c_str()});
    drawPanel();
    showMessages();
    armStepDelay();
}

// The battle's steps. At kAwaitChoice the player chooses to fight on or to
// retreat; kNextRound is where every way back from the retreat comes.
enum BattleStep : int16_t {
    kAnnounceInvasion,
    kOpenBattle,
    kNextRound,
    kAwaitChoice,
    kActOnChoice,
    kCloseBattle,
    kLeaveBattle,
};
// The retreat comes back with enterPhase(Phase::Battle, kBattleChoice); this pins that value to
// kNextRound, so the sides are checked before the player is asked again.
static_assert(kNextRound == kBattleChoice);

// The retreat's steps; at the two kAwait steps the player chooses.
enum RetreatStep : int16_t {
    kAskRetreatCity,
    kAwaitRetreatCity,
    kAskRetreatAmount,
    kAwaitRetreatAmount,
    kWithdraw,
    kBackToBattle,
};

void announceInvasion() {
    game.defendingCity = game.selectedCity;
    game.defendingNation = defenders().owner;
    composeReport(kInvasionPicture, {cityName(game.actingCity), loadString(StringId::Of),
                                     nationName(home().owner), loadString(StringId::Army),
                                     cityName(game.defendingCity), loadString(StringId::Invaded)});
    showReport();
    playSound(kInvasionSound);
    armStepDelay();
    game.phaseStep = kOpenBattle;
}

void openBattle() {
    hideReport();
    stopSound();
    // Between computer powers the whole battle is fought in this step and nothing is drawn; the
    // close follows at once.
    if (!playerInvolved()) {
        fightAutomaticBattle();
        game.phaseStep = kCloseBattle;
        return;
    }
    resetMarks();
    Surface& dc = mainSurface();
    showMap(dc, game.defendingCity);
    drawBitmapResource(graphics.mapSurface, kBattlePictureBitmap, 225, 288, 190, 93);
    game.inputMode = kInputBattle;
    stopMusic();
    playMusic();
    game.startAttackers = game.attackingTroops;
    game.battleRound = 1;
    game.startDefenders = defenders().troops;
    redrawMainWindow(dc);
    host().present(WindowId::Main);
    game.phaseStep = kNextRound;
}

void nextRound() {
    stopSound();
    game.messageText[0] = '\0';
    // Checked before the round limit, so a side that falls in the 30th round decides the battle
    // rather than timing it out; when both fall at once, the attackers are the side named as wiped
    // out.
    if (game.attackingTroops == 0 || defenders().troops == 0) {
        // A side that fell in the last round fell within the 30: the panel
        // counts 30 rounds, and the battle is decided, not timed out.
        if (game.battleRound > kLastRound) game.battleRound = kLastRound;
        drawPanel();
        const int fallen = game.attackingTroops == 0 ? home().owner : defenders().owner;
        composeText(game.commandTitle, {nationName(fallen), loadString(StringId::WipedOut)});
        showMessages();
        armStepDelay();
        game.phaseStep = kCloseBattle;
    } else if (game.battleRound > kLastRound) {
        game.battleRound = kLastRound;
        home().troops = int16_t(home().troops + game.attackingTroops);
        game.attackingTroops = 0;
        drawPanel();
        copyText(game.commandTitle, loadString(StringId::MonthPassed), kTextSize);
        showMessages();
        armStepDelay();
        game.phaseStep = kCloseBattle;
    } else {
        drawPanel();
        copyText(game.commandTitle, loadString(StringId::ChooseCommand), kTextSize);
        showMessages();
        beginConfirm();
        game.phaseStep = kAwaitChoice;
    }
}

void actOnChoice() {
    endConfirm();
    // An answer of 1 fights a round; any other answer opens the retreat phase.
    if (game.confirmAnswer == 1) {
        fightShownRound();
        // Counted after the round, so nextRound sees the number of the round to come.
        ++game.battleRound;
        game.phaseStep = kNextRound;
    } else {
        enterPhase(Phase::Retreat);
    }
}

void closeBattle() {
    Surface& dc = mainSurface();
    CityRecord& d = defenders();
    const bool shown = playerInvolved();
    if (shown) {
        // Centred on the player's own home city when he attacks, otherwise on focusCity.
        showMap(dc, home().owner == kPlayerNation ? game.actingCity : game.focusCity);
        game.inputMode = kInputIdle;
        stopMusic();
        playMusic();
    }
    // The conquest is decided from the round reached; captureCity receives the attackers still
    // standing, none after a timeout.
    if (cityFalls(game.battleRound, kLastRound, d)) captureCity(d, home(), game.attackingTroops);
    // The window is repainted once the city has its new owner.
    if (shown)
        redrawMainWindow(dc);
    else
        showMap(dc, game.focusCity);
    host().present(WindowId::Main);
    // After a conquest the city's owner is the attackers' nation, and that picks which report is
    // shown.
    if (d.owner == home().owner)
        composeReport(kResultPicture, {loadString(StringId::AttackersOf), nationName(home().owner),
                                       loadString(StringId::Won), cityName(game.defendingCity),
                                       loadString(StringId::Wa), nationName(home().owner),
                                       loadString(StringId::RuledBy)});
    else
        composeReport(kResultPicture, {loadString(StringId::DefendersOf), nationName(d.owner),
                                       loadString(StringId::Won)});
    showReport();
    armStepDelay();
    game.phaseStep = kLeaveBattle;
}

void leaveBattle() {
    hideReport();
    int held = 0;
    // Counted after the conquest, so a battle that took the player's last city, or gave him the
    // last one he lacked, ends the game here.
    for (const CityRecord& c : game.cities) held += c.owner == kPlayerNation;
    game.phaseStep = kPhaseBegin;
    // Only a battle of the player's can change what he holds; a world run by
    // the computer powers alone (the simulations) has no player to lose.
    if (held == 0 && playerInvolved())
        game.phase = Phase::Destruction;
    else if (held == kCityCount)
        game.phase = Phase::Unification;
    else if (home().owner == kPlayerNation) {
        // Otherwise the turn goes on: the player's troop movement after his attack, or the
        // computer's turn past its decision.
        enterPhase(Phase::TroopMovement, kTroopMovementAfterBattle);
    } else {
        enterPhase(Phase::ComputerTurn, kComputerTurnDecided);
    }
}

// The retreat's troops: the attackers in the field when the player
// attacks, the city's garrison when he defends.
int16_t& retreatSource() {
    // Returned by reference so that joinTroops takes the withdrawn troops from that side itself.
    return home().owner == kPlayerNation ? game.attackingTroops : defenders().troops;
}

// The armament of the same side retreatSource picks, carried along with the withdrawn troops.
int retreatSourceArmament() {
    return home().owner == kPlayerNation ? home().armament : defenders().armament;
}

// Every way out of the retreat returns to the battle's choice.
void backToBattle() {
    resetMarks();
    showMap(mainSurface(), game.focusCity);
    host().present(WindowId::Main);
    // Since kBattleChoice equals kNextRound, a side that withdrew all its troops is reported there
    // as wiped out.
    enterPhase(Phase::Battle, kBattleChoice);
}

// The message is shown and the battle resumed in this same step.
void pauseAndReturn(StringId message) {
    copyText(game.messageText, loadString(message), kTextSize);
    showMessages();
    armStepDelay();
    backToBattle();
}

void askRetreatCity() {
    copyText(game.commandTitle, loadString(StringId::RetreatTitle), kTextSize);
    // With no city of the player's next to the battlefield there is nowhere to go, and the battle
    // resumes.
    if (countNeighborsOwnedBy(game.defendingCity, kPlayerNation) == 0) {
        pauseAndReturn(StringId::NoRetreatCity);
        return;
    }
    clearMarks();
    const CityRecord& d = defenders();
    for (int k = 0; k < d.neighborCount; ++k) {
        CityRecord& n = game.cities[d.neighbors[k]];
        // Only the player's neighbours of the battlefield are marked, and so offered to the pick.
        if (n.owner == kPlayerNation) n.mark = kMarkNormal;
    }
    copyText(game.messageText, loadString(StringId::WhereToRetreat), kTextSize);
    showMessages();
    beginCityPick();
    game.phaseStep = kAwaitRetreatCity;
}

void askRetreatAmount() {
    endCityPick();
    const int city = game.selectedCity;
    // A negative selection (no city picked) or the battlefield itself cancels the retreat.
    if (city < 0 || city == game.defendingCity) {
        backToBattle();
        return;
    }
    resetMarks();
    game.cities[city].mark = kMarkHighlighted;
    showMap(mainSurface(), game.focusCity);
    appendText(game.commandTitle, loadString(StringId::TitleSeparator), kTextSize);
    appendText(game.commandTitle, cityName(city), kTextSize);
    const int room = roomBelowLimit(game.cities[city].troops);
    if (room <= 0) {
        pauseAndReturn(StringId::CannotRetreatThere);
        return;
    }
    copyText(game.messageText, loadString(StringId::HowManyRetreat), kTextSize);
    // The entry is capped by both the troops available and the room: 120 troops against room for
    // 50 allow at most 50.
    beginAmountEntry(minValue(retreatSource(), room));
    game.phaseStep = kAwaitRetreatAmount;
}

void withdraw() {
    endAmountEntry();
    const int amount = game.enteredAmount;
    // Zero cancels, as if no city had been picked.
    if (amount == 0) {
        backToBattle();
        return;
    }
    joinTroops(retreatSource(), game.cities[game.selectedCity], amount, retreatSourceArmament());
    drawPanel();
    copyText(game.messageText, loadString(StringId::Retreated), kTextSize);
    showMessages();
    armStepDelay();
    game.phaseStep = kBackToBattle;
}

}  // namespace

// Both losses grow with the defending city's pollution (troops × pollution / 1490) and with the
// other side's strength (armament × troops / 100), scaled by a draw below 300 over 1000, then
// clamped and capped at the side's own troops. With n = 100, pollution 149, a defending armament
// of 50 with 200 troops and r1 = 150: 10 + 150 × 100 / 1000 = 25 attackers lost.
RoundLosses roundLosses() {
    CityRecord& d = defenders();
    const CityRecord& a = home();
    const int n = game.attackingTroops;
    const int r1 = randomBelow(300);
    const int attackers =
        minValue(n, clampValue(d.pollution * n / 1490 + r1 * (d.armament * d.troops / 100) / 1000));
    const int r2 = randomBelow(300);
    // Uses n, the attackers before this round's losses, so neither loss depends on which is
    // applied first.
    const int defenders = minValue(
        d.troops, clampValue(d.pollution * d.troops / 1490 + r2 * (a.armament * n / 100) / 1000));
    game.attackingTroops = int16_t(n - attackers);
    d.troops = int16_t(d.troops - defenders);
    return {attackers, defenders};
}

void battlePhase() {
    switch (game.phaseStep) {
        case kAnnounceInvasion:
            announceInvasion();
            break;
        case kOpenBattle:
            openBattle();
            break;
        case kNextRound:
            nextRound();
            break;
        case kActOnChoice:
            actOnChoice();
            break;
        case kCloseBattle:
            closeBattle();
            break;
        case kLeaveBattle:
            leaveBattle();
            break;
        default:
            break;  // kAwaitChoice: the player chooses
    }
}

// kBackToBattle follows only a withdrawal; each cancelling exit calls backToBattle within its own
// step.
void retreatPhase() {
    switch (game.phaseStep) {
        case kAskRetreatCity:
            askRetreatCity();
            break;
        case kAskRetreatAmount:
            askRetreatAmount();
            break;
        case kWithdraw:
            withdraw();
            break;
        case kBackToBattle:
            backToBattle();
            break;
        default:
            break;  // the kAwait steps: the player chooses
    }
}
