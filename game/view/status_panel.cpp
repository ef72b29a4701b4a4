/*
 * Draws the lower panel's figures from the game state at fixed positions, through the drawing
 * helpers. `drawStatusPanel` shows one city and passes -1 for any figure the player may not see.
 * `drawBattlePanel` shows the defending city and, when the acting city is valid, the attacker's
 * side, with each side's loss rate.
 */
#include "view/status_panel.h"

#include <string>

#include "core/state.h"
#include "rules/formulas.h"
#include "view/drawing.h"
#include "view/graphics.h"
#include "view/palette.h"

namespace {

// A city's figures are visible when the player owns it or has spied on it.
bool visible(const CityRecord& c) {
    return c.owner == kPlayerNation || c.spied;
}

// (start - now) x 100 / start, or -1 (asterisks) for a side that started empty.
int lossRate(int start, int now) {
    // Truncating integer percentage: a start of 200 and now 150 gives 25.
    return start == 0 ? -1 : (start - now) * 100 / start;
}

void drawSubmarines(Surface& dc, const CityRecord& c, bool shown) {
    // The field is cleared first, so a submarine no longer held leaves no icon behind.
    fillPanelColour(dc, 448, 363, 48, 16);
    if (!shown) {
        drawNumber(dc, 448, 363, 6, -1);
        return;
    }
    if (c.hasMissileSub) {
        drawIcon(dc, 448, 363, kMissileSubIcon);
        // At most two warhead icons, whatever the load.
        for (int i = 0; i < c.missileSubLoad && i < 2; ++i)
            drawIcon(dc, 464 + 8 * i, 363, kWarheadIcon);
    }
    if (c.hasAttackSub) drawIcon(dc, 480, 363, kAttackSubIcon);
}

std::string nationName(int nation) {
    // An owner outside 0 to kNationCount - 1 gives an empty name rather than an out-of-range read.
    return nation >= 0 && nation < kNationCount ? game.nationNames[nation] : "";
}

}  // namespace

void drawStatusPanel(Surface& dc, int city) {
    if (city < 0 || city >= kCityCount) return;
    const CityRecord& c = game.cities[city];
    const bool v = visible(c);
    // Maps each hidden figure to -1 so `drawNumber` shows asterisks.
    auto shown = [v](int value) { return v ? value : -1; };

    drawNumber(dc, 24, 291, 4, game.year);
    drawNumber(dc, 80, 291, 2, game.month);
    drawOwnerSquare(dc, c.owner, 124, 295);
    drawCityName(dc, city, 136, 291);
    drawPollutionBar(dc, c.pollution, 346, 294, 149);

    drawNumber(dc, 88, 315, 4, shown(c.budget));
    drawNumber(dc, 88, 339, 4, shown(c.goods));
    drawNumber(dc, 88, 363, 4, shown(c.economy));
    drawNumber(dc, 208, 315, 4, shown(c.population));
    drawNumber(dc, 208, 339, 4, shown(c.troops));
    // Armament shows 0 when the city has no troops.
    drawNumber(dc, 208, 363, 4, shown(c.troops > 0 ? c.armament : 0));
    drawNumber(dc, 328, 315, 4, shown(c.nuclearMaterial));
    drawNumber(dc, 328, 339, 4, shown(c.nuclearWeapons));
    drawNumber(dc, 328, 363, 4, shown(c.nuclearTech));
    // Ore and uranium are drawn whether or not the city is visible.
    drawNumber(dc, 480, 315, 2, c.ore);
    drawNumber(dc, 480, 339, 2, c.uranium);
    drawSubmarines(dc, c, v);

    // Market prices belong to the whole game, so they are never hidden.
    drawSmallNumber(dc, 584, 310, 1, game.goodsPrice());
    drawSmallNumber(dc, 584, 328, 1, game.nuclearMaterialPrice());
    drawSmallNumber(dc, 584, 346, 1, shown(soldierCost(c.economy, c.population)));
    drawSmallNumber(dc, 584, 364, 0, shown(nuclearWeaponCost(c.nuclearTech)));
}

void drawBattlePanel(Surface& dc, int city) {
    if (city < 0 || city >= kCityCount) return;
    const CityRecord& d = game.cities[city];
    const bool hasAttacker = game.actingCity >= 0 && game.actingCity < kCityCount;
    // Without a valid acting city, `a` refers to the defender, so every read stays in range; the
    // attacker's name is then skipped.
    const CityRecord& a = game.cities[hasAttacker ? game.actingCity : city];

    drawNumber(dc, 24, 256, 4, game.year);
    drawNumber(dc, 80, 256, 2, game.month);
    drawNumber(dc, 120, 256, 2, game.battleRound);
    drawOwnerSquare(dc, d.owner, 164, 260);
    drawCityName(dc, city, 176, 256);
    drawPollutionBar(dc, d.pollution, 386, 259, 125);

    // Each name stays inside its side's frame, clear of the battle picture.
    if (hasAttacker) {
        drawOwnerSquare(dc, a.owner, 80, 292);
        drawText(dc, kAttackerNameField, 92, 290, nationName(a.owner), kBlack);
    }
    drawOwnerSquare(dc, d.owner, 495, 292);
    drawText(dc, kDefenderNameField, 507, 290, nationName(d.owner), kBlack);

    drawNumber(dc, 152, 315, 4, game.attackingTroops);
    // As for the defender, armament counts only while attacking troops remain.
    drawNumber(dc, 152, 339, 4, game.attackingTroops > 0 ? a.armament : 0);
    // Measured against the troop counts at the battle's start; -1 comes back for a side that
    // started with none.
    drawNumber(dc, 144, 363, 3, lossRate(game.startAttackers, game.attackingTroops));
    drawNumber(dc, 568, 315, 4, d.troops);
    drawNumber(dc, 568, 339, 4, d.troops > 0 ? d.armament : 0);
    drawNumber(dc, 560, 363, 3, lossRate(game.startDefenders, d.troops));
}
