// Whole turns with the nuclear, submarine and diplomacy commands, played as
// the window plays them: the command bar dragged, cities, sea cells and
// answers clicked through the main window's mouse routing, the engine ticking on the
// virtual clock.
#include "resources/strings.h"
#include "rules/world.h"
#include "turn_support.h"

namespace {

constexpr int kLondon = 12;  // at (316, 39); neighbours 10, 14 and 15
constexpr int kYes = 10;     // the "はい" button

// Menu paths: category, (sub-menu,) command.
const std::vector<int> kLaunch = {13, 23}, kManufacture = {13, 24}, kMoveAttackSub = {14, 27, 42},
                       kSubLaunch = {14, 28}, kStocksThreat = {15, 30, 43}, kSpy = {15, 31};

class WeaponsReplayTest : public TurnTest {
  protected:
    void SetUp() override {
        TurnTest::SetUp();
        CityRecord& a = game.cities[kLondon];
        a.nuclearTech = 350;  // a range of 50 pixels
        a.nuclearWeapons = 2;
        a.budget = a.goods = a.nuclearMaterial = 3000;
        a.troops = 1000;
    }
    // Runs the engine until the city's turn is over (before the next city's).
    void finishTurn() {
        tickUntil([] { return game.phase == Phase::PlayerTurn && game.phaseStep == 3; });
    }
    void command(const std::vector<int>& path) {
        dragMenu(path);
        ASSERT_EQ(game.phaseStep, 0) << "no command started";
        runUntilWaiting();
    }
    void chooseCity(int city) {
        click(cityPoint(city));
        runUntilWaiting();
    }
    void chooseCell(int row, int col) {
        const ScreenRect r =
            toScreenRect(game.focusCity, {col * 16, row * 16, col * 16 + 16, row * 16 + 16});
        click({r.left + 8, r.top + 8});
        runUntilWaiting();
    }
    // The status panel as the main window shows it now.
    static std::vector<uint8_t> statusPanel() {
        const Surface& s = windowSurface(WindowId::Main);
        return {s.pixels.begin() + 296 * s.width, s.pixels.begin() + 400 * s.width};
    }
};

TEST_F(WeaponsReplayTest, ALaunchThatHitsAndOneThatIsIntercepted) {
    CityRecord& hit = game.cities[14];
    CityRecord& shield = game.cities[15];
    hit.nuclearWeapons = 0;  // nothing to shoot the missile down with
    hit.pollution = 0;
    shield.nuclearWeapons = 3;
    shield.nuclearTech = 9999;  // shoots down whatever comes
    const int16_t shieldPollution = shield.pollution;

    startTurn(kLondon);
    command(kLaunch);
    EXPECT_EQ(game.inputMode, kInputNuclearTarget);
    chooseCity(14);
    click(entryPoint(kYes));
    finishTurn();
    EXPECT_EQ(game.cities[kLondon].nuclearWeapons, 1);
    EXPECT_EQ(hit.pollution, 50);
    EXPECT_EQ(std::string(game.reportText), std::string(game.nationNames[kPlayerNation]) +
                                                "軍の核は" + loadString(StringId::CityNames, 14) +
                                                loadString(StringId::Hit));

    startTurn(kLondon);
    command(kLaunch);
    chooseCity(15);
    click(entryPoint(kYes));
    finishTurn();
    EXPECT_EQ(game.cities[kLondon].nuclearWeapons, 0);
    EXPECT_EQ(shield.nuclearWeapons, 2);
    EXPECT_EQ(shield.pollution, shieldPollution);
    EXPECT_NE(std::string(game.reportText).find(loadString(StringId::Intercepted)),
              std::string::npos);
}

TEST_F(WeaponsReplayTest, SubmarinesMovedAndFiredInTheTurnOfACityCommand) {
    CityRecord& a = game.cities[kLondon];
    a.hasMissileSub = a.hasAttackSub = 1;
    a.missileSubRow = 4;  // off East Asia, within reach of city 25
    a.missileSubCol = 34;
    a.missileSubLoad = 1;
    a.attackSubRow = 2;
    a.attackSubCol = 19;
    CityRecord& target = game.cities[25];
    target.nuclearWeapons = 0;
    target.pollution = 0;
    ASSERT_GE(mapDistance(kLondon, 25), nuclearRange(kLondon));

    startTurn(kLondon);
    command(kMoveAttackSub);
    EXPECT_EQ(game.focusCity, kAttackSubObject + kLondon);
    chooseCell(3, 17);
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.phaseStep, 2);  // the menu again, the turn still open
    EXPECT_EQ(a.attackSubRow, 3);
    EXPECT_EQ(a.attackSubCol, 17);

    command(kSubLaunch);
    EXPECT_EQ(game.focusCity, kMissileSubObject + kLondon);
    chooseCity(25);
    click(entryPoint(kYes));
    tickUntil([] { return game.phase == Phase::PlayerTurn && game.phaseStep == 2; });
    EXPECT_EQ(game.phaseStep, 2);
    EXPECT_EQ(game.focusCity, kLondon);
    EXPECT_EQ(a.missileSubLoad, 0);
    EXPECT_EQ(target.pollution, 50);
    EXPECT_EQ(game.missileSubOrdered, 1);
    EXPECT_EQ(game.attackSubOrdered, 1);

    const int cost = game.prices[3];
    command(kManufacture);
    click(entryPoint(kYes));
    finishTurn();
    EXPECT_EQ(a.nuclearWeapons, 3);
    EXPECT_EQ(a.budget, 3000 - cost);
}

TEST_F(WeaponsReplayTest, AThreatRefusedAndOneAccepted) {
    CityRecord& a = game.cities[kLondon];
    CityRecord& strong = game.cities[14];
    CityRecord& weak = game.cities[15];
    strong.troops = 501;  // more than half of London's troops: always refused
    weak.troops = 500;
    weak.budget = 801;
    weak.goods = 200;
    weak.nuclearMaterial = 0;
    const int16_t strongBudget = strong.budget;

    startTurn(kLondon);
    command(kStocksThreat);
    chooseCity(14);
    click(entryPoint(kYes));
    finishTurn();
    EXPECT_EQ(a.budget, 2900);
    EXPECT_EQ(strong.budget, strongBudget);
    EXPECT_NE(std::string(game.reportText).find(loadString(StringId::Refused)), std::string::npos);

    startTurn(kLondon);
    command(kStocksThreat);
    chooseCity(15);
    // The computer accepts when its random 3 comes out 0.
    uint32_t seed = 1;
    for (;; ++seed) {
        game.randomSeed = seed;
        if (nextRandom() % 3 == 0) break;
    }
    game.randomSeed = seed;
    click(entryPoint(kYes));
    finishTurn();
    EXPECT_NE(std::string(game.reportText).find(loadString(StringId::Accepted)), std::string::npos);
    EXPECT_EQ(weak.budget, 400);
    EXPECT_EQ(weak.goods, 100);
    EXPECT_EQ(a.budget, 2900 - 100 + 400);
    EXPECT_EQ(a.goods, 3100);
}

TEST_F(WeaponsReplayTest, ASpyShowsTheCitysFiguresFromThenOn) {
    CityRecord& tokyo = game.cities[29];
    startTurn(kLondon);
    click(cityPoint(29));
    const std::vector<uint8_t> hidden = statusPanel();
    click(cityPoint(kLondon));

    command(kSpy);
    click(cityPoint(29));  // no question: the spy goes
    finishTurn();
    EXPECT_EQ(tokyo.spied, 1);
    EXPECT_EQ(game.cities[kLondon].budget, 2990);

    startTurn(kLondon);
    click(cityPoint(29));
    EXPECT_EQ(game.focusCity, 29);
    const std::vector<uint8_t> shown = statusPanel();
    EXPECT_NE(shown, hidden);
    // A month later the panel shows the city's new figures.
    tokyo.troops = int16_t(tokyo.troops + 100);
    click(cityPoint(kLondon));
    click(cityPoint(29));
    EXPECT_NE(statusPanel(), shown);
}

}  // namespace
