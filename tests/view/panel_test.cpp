// The lower panel: status and battle panels, buttons, message area.
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "core/text.h"
#include "resources/strings.h"
#include "rules/formulas.h"
#include "view/drawing.h"
#include "view/menu_table.h"
#include "view/message_area.h"
#include "view/palette.h"
#include "view/panel_buttons.h"
#include "view/raster.h"
#include "view/screen_font.h"
#include "view/status_panel.h"
#include "view_support.h"

namespace {

class PanelTest : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        // The panel's colour rather than its picture: the golden images show
        // what the drawing puts there, whatever the artwork's labels.
        fillPanelColour(screen(), 0, kPanelTop, 640, 202);
        game.goodsPrice() = 123;
        game.nuclearMaterialPrice() = 25;
        CityRecord& c = game.cities[4];  // Los Angeles
        c.budget = 1500, c.goods = 830, c.economy = 120, c.population = 4500;
        c.troops = 0, c.armament = 77, c.nuclearMaterial = 12, c.nuclearWeapons = 3;
        c.nuclearTech = 640, c.ore = 15, c.uranium = 7, c.pollution = 60;
        c.hasMissileSub = 1, c.missileSubLoad = 2, c.hasAttackSub = 1;
    }
};

}  // namespace

TEST_F(PanelTest, PlayersCityShowsEveryFigure) {
    game.cities[4].owner = kPlayerNation;
    drawStatusPanel(screen(), 4);
    expectGolden("status-panel-visible", screen(), 0, 240, 640, 160);
    EXPECT_EQ(readNumber(screen(), 24, 291, 4), "2010");
    EXPECT_EQ(readNumber(screen(), 88, 315, 4), "1500");
    EXPECT_EQ(readNumber(screen(), 208, 315, 4), "4500");
    EXPECT_EQ(readNumber(screen(), 208, 363, 4), "   0");  // no troops, so no armament
    EXPECT_EQ(readNumber(screen(), 328, 363, 4), " 640");
    EXPECT_EQ(readNumber(screen(), 480, 315, 2), "15");
    EXPECT_EQ(readSmallNumber(screen(), 584, 310, 1), " 12.3");
    char cost[8];
    std::snprintf(cost, sizeof cost, "%4d", nuclearWeaponCost(640));
    EXPECT_EQ(readSmallNumber(screen(), 584, 364, 0), cost);  // shown whole
    // Missile submarine, its two warheads, the attack submarine.
    auto iconAt = [&](int x, int sx, int w) {
        Surface expected(w, 16, panelColour());
        blitMask(expected, 0, 0, graphics.iconMaskBitmap, sx, 0, w, 16, Rop::And);
        blit(expected, 0, 0, graphics.iconBitmap, sx, 0, w, 16, Rop::Paint);
        return sameBlock(screen(), x, 363, expected, 0, 0, w, 16);
    };
    EXPECT_TRUE(iconAt(448, 288, 16));
    EXPECT_TRUE(iconAt(464, 320, 8));
    EXPECT_TRUE(iconAt(472, 320, 8));
    EXPECT_TRUE(iconAt(480, 304, 16));
}

TEST_F(PanelTest, HiddenCityShowsAsterisks) {
    game.cities[4].owner = 0;
    game.cities[4].spied = 0;
    drawStatusPanel(screen(), 4);
    expectGolden("status-panel-hidden", screen(), 0, 240, 640, 160);
    EXPECT_EQ(readNumber(screen(), 24, 291, 4), "2010");
    for (int x : {88, 208, 328})
        for (int y : {315, 339, 363})
            EXPECT_EQ(readNumber(screen(), x, y, 4), "****") << x << "," << y;
    EXPECT_EQ(readNumber(screen(), 480, 315, 2), "15");
    EXPECT_EQ(readNumber(screen(), 480, 339, 2), " 7");
    EXPECT_EQ(readNumber(screen(), 448, 363, 6), "******");
    EXPECT_EQ(readSmallNumber(screen(), 584, 310, 1), " 12.3");
    EXPECT_EQ(readSmallNumber(screen(), 584, 328, 1), "  2.5");
    EXPECT_EQ(readSmallNumber(screen(), 584, 346, 1), "***.*");
    EXPECT_EQ(readSmallNumber(screen(), 584, 364, 0), "****");
    // A spied city shows everything again.
    game.cities[4].spied = 1;
    drawStatusPanel(screen(), 4);
    EXPECT_EQ(readNumber(screen(), 88, 315, 4), "1500");
}

TEST_F(PanelTest, BattlePanelShowsBothSidesAndLossRates) {
    game.actingCity = 4;  // attacking from Los Angeles (nation 0)
    game.cities[4].armament = 40;
    CityRecord& d = game.cities[7];  // New York defends
    d.troops = 150, d.armament = 33, d.owner = kPlayerNation;
    copyText(game.playerNationName(), "テスト国", kNameSize);
    game.battleRound = 12;
    game.attackingTroops = 75;
    game.startAttackers = 100;
    game.startDefenders = 200;
    drawBattlePanel(screen(), 7);
    expectGolden("battle-panel", screen(), 0, 240, 640, 160);
    EXPECT_EQ(readNumber(screen(), 120, 256, 2), "12");
    EXPECT_EQ(readNumber(screen(), 152, 315, 4), "  75");
    EXPECT_EQ(readNumber(screen(), 152, 339, 4), "  40");
    EXPECT_EQ(readNumber(screen(), 144, 363, 3), " 25");
    EXPECT_EQ(readNumber(screen(), 568, 315, 4), " 150");
    EXPECT_EQ(readNumber(screen(), 560, 363, 3), " 25");

    // A battle that started without attackers: no loss rate, no armament.
    game.attackingTroops = 0;
    game.startAttackers = 0;
    drawBattlePanel(screen(), 7);
    EXPECT_EQ(readNumber(screen(), 144, 363, 3), "***");
    EXPECT_EQ(readNumber(screen(), 152, 339, 4), "   0");
}

TEST_F(PanelTest, ActionButtonFollowsTheInputMode) {
    struct Case {
        int16_t inputMode;
        Phase phase;
        int16_t infoMode, focus;
        int faceX, faceY;
    };
    const Case cases[] = {
        {kInputIdle, Phase::PlayerTurn, 0, 4, 0, 0},         // 何もしない
        {kInputIdle, Phase::PlayerTurn, 0, 7, 0, 296},       // another city on display: dimmed
        {kInputIdle, Phase::PlayerTurn, 2, 4, 0, 296},       // an overlay on: dimmed
        {kInputCity, Phase::TransportBudget, 0, 4, 108, 0},  // キャンセル
        {kInputSeaCell, Phase::MoveMissileSubmarine, 0, 4, 108, 0},  //
        {kInputYesNo, Phase::StocksThreat, 0, 4, 216, 0},            // いいえ はい
        {kInputBattle, Phase::Battle, 0, 4, 324, 0},                 // 退却 戦闘
        {kInputBattleYesNo, Phase::Battle, 0, 4, 324, 0},
        {kInputOpening, Phase::Opening, 0, 4, 432, 0},  // 決定
    };
    game.actingCity = 4;
    for (const Case& c : cases) {
        game.inputMode = c.inputMode, game.phase = c.phase, game.infoMode = InfoMode(c.infoMode);
        game.focusCity = c.focus;
        game.phaseStep = 3;
        drawPanelButtons(screen());
        EXPECT_TRUE(sameBlock(screen(), 518, 396, graphics.partsBitmap, c.faceX, c.faceY, 108, 32))
            << "input mode " << c.inputMode << " focus " << c.focus;
    }
}

TEST_F(PanelTest, ButtonsShowPressedAndDimmedFaces) {
    auto faceOf = [&](int entry, int shift) {
        const MenuRect& i = menuTable[entry].imageRect;
        const MenuRect& s = menuTable[entry].screenRect;
        return sameBlock(screen(), s.left, s.top, graphics.partsBitmap, i.left, i.top + shift,
                         i.right - i.left, i.bottom - i.top);
    };
    game.actingCity = game.focusCity = 4;
    game.phase = Phase::PlayerTurn;
    game.inputMode = kInputIdle;
    game.infoMode = kResourcesOverlay;
    game.cityListShown = 1, game.marketShown = 0, game.tenKeyShown = 1;
    drawPanelButtons(screen());
    EXPECT_TRUE(faceOf(0, kMenuDimmedShift));  // the menu cannot open with an overlay on
    EXPECT_TRUE(faceOf(1, 0));
    EXPECT_TRUE(faceOf(2, kMenuPressedShift));
    EXPECT_TRUE(faceOf(5, kMenuPressedShift));
    EXPECT_TRUE(faceOf(6, 0));
    EXPECT_TRUE(faceOf(7, kMenuPressedShift));

    game.infoMode = kNoOverlay;
    game.inputMode = kInputAmount;
    game.enteredAmount = 250;
    game.digitCount = 3;
    drawPanelButtons(screen());
    EXPECT_TRUE(faceOf(0, kMenuDimmedShift));
    EXPECT_TRUE(faceOf(1, kMenuDimmedShift));
    EXPECT_EQ(readNumber(screen(), 534, 404, 3), "250");
    EXPECT_EQ(screen().at(534 + 24, 410), panelColour());  // left-aligned, nothing after

    // Nothing at all on the title, in the endings and before a city is chosen.
    for (auto [mode, phase, step] : {std::tuple{kInputTitle, Phase::Title, 0},
                                     {kInputUnification, Phase::Unification, 0},
                                     {kInputOpening, Phase::Opening, 1}}) {
        Surface before = screen();
        game.inputMode = mode, game.phase = phase, game.phaseStep = int16_t(step);
        drawPanelButtons(screen());
        EXPECT_EQ(screen().pixels, before.pixels) << mode;
    }
}

TEST_F(PanelTest, MessageAreaClearsBothLines) {
    fillRect(screen(), 16, 396, 489, 30, kBlack);
    game.commandTitle[0] = 0;
    copyText(game.messageText, "輸送しました", kTextSize);
    drawMessageArea(screen());
    for (int y = 396; y < 412; ++y)
        for (int x = 16; x < 505; ++x) ASSERT_EQ(screen().at(x, y), panelColour()) << x << "," << y;
    int black = 0;
    for (int y = 413; y < 426; ++y)
        for (int x = 36; x < 36 + 6 * 12; ++x) black += screen().at(x, y) == kBlack;
    EXPECT_GT(black, 30);
    expectGolden("message-area", screen(), 16, 396, 489, 30);
}

TEST_F(PanelTest, WrappedTextBreaksFullWidthLinesAfterSixteenCharacters) {
    Surface s(300, 100, kWhite);
    const std::string line = "一二三四五六七八九十一二三四五六七八九十";  // 20 full-width
    drawWrappedText(s, {10, 10, 10 + 198, 10 + 64}, line);
    auto inkIn = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += s.at(x, y) == kBlack;
        return n;
    };
    EXPECT_GT(inkIn(10 + 180, 10 + 192, 10, 26), 0);  // 16th character on line one
    EXPECT_EQ(inkIn(10 + 192, 300, 10, 26), 0);       // nothing after it
    EXPECT_GT(inkIn(10, 10 + 48, 26, 42), 0);         // four more on line two
    EXPECT_EQ(inkIn(10 + 48, 300, 26, 42), 0);
    EXPECT_EQ(inkIn(0, 300, 42, 100), 0);
}

namespace {

// A nation name of 60 characters: longer than the name dialog allows, as a
// file from elsewhere may hold.
std::string sixtyCharacterName() {
    std::string name;
    for (int i = 0; i < 59; ++i) name += "ア";
    return name + "国";
}

// The pixels of `a` and `b` that differ, all inside `field`.
bool differOnlyIn(const Surface& a, const Surface& b, const ScreenRect& field) {
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y) != b.at(x, y) && !field.contains(x, y)) return false;
    return true;
}

}  // namespace

// Both nations' names stay in their fields of the battle panel, clear of the
// battle picture and of the other side's figures.
TEST_F(PanelTest, LongNamesStayInTheBattlePanelsFields) {
    game.cities[7].owner = kPlayerNation;
    game.cities[7].troops = 150;
    game.attackingTroops = 75;
    const struct {
        int attacker, defender;
        ScreenRect field;
    } sides[] = {{7, 4, kAttackerNameField}, {4, 7, kDefenderNameField}};
    for (const auto& side : sides) {
        game.actingCity = side.attacker;
        copyText(game.playerNationName(), "", kNameSize);
        fillPanelColour(screen(), 0, kPanelTop, 640, 202);
        drawBattlePanel(screen(), side.defender);
        const Surface nameless = screen();
        copyText(game.playerNationName(), sixtyCharacterName().c_str(), kNameSize);
        drawBattlePanel(screen(), side.defender);
        EXPECT_TRUE(differOnlyIn(screen(), nameless, side.field)) << side.attacker;
        EXPECT_FALSE(differOnlyIn(screen(), nameless, {0, 0, 0, 0})) << "no name drawn";
    }
    expectGolden("battle-panel-long-name", screen(), 0, 240, 640, 160);
}

// A message about a nation with a long name ends at the message box: the
// button beside it keeps its face.
TEST_F(PanelTest, LongMessagesStayInTheMessageBox) {
    drawPanelButtons(screen());
    const Surface before = screen();
    copyText(game.commandTitle, (sixtyCharacterName() + "の侵攻").c_str(), kTextSize);
    copyText(game.messageText, (sixtyCharacterName() + "の兵力は全滅しました").c_str(), kTextSize);
    drawMessageArea(screen());
    EXPECT_TRUE(differOnlyIn(screen(), before, {16, 396, 505, 426}));
    expectGolden("message-area-long-name", screen(), 0, 392, 640, 40);
}

// Lines never start with closing punctuation nor end with an opening
// bracket; the character before goes down with it.
TEST_F(PanelTest, JapaneseLineBreaking) {
    const std::string fifteen = "一二三四五六七八九十一二三四五";
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {fifteen + "六七", {fifteen + "六", "七"}},                      // 16 to a line of 198
        {fifteen + "六。", {fifteen, "六。"}},                           // not "。" alone
        {fifteen + "六、」", {fifteen, "六、」"}},                       // nor "、」"
        {fifteen + "「六」", {fifteen, "「六」"}},                       // "「" goes down
        {"ab。" + fifteen, {"ab。一二三四五六七八九十一二三四", "五"}},  // half-width
        {"。。。。。。。。。。。。。。。。。。", {"。。。。。。。。。。。。。。。。", "。。"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(wrapScreenText(c.text, 198, 12), c.lines) << c.text;
}

// English breaks at the last blank that lets the line fit: no word is cut unless it is longer
// than the line, and no line starts with the blank.
TEST_F(PanelTest, EnglishLineBreaking) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"Heart of Oahu in mid-Pacific, home of Pearl Harbor",
         {"Heart of Oahu in mid-Pacific,", "home of Pearl Harbor"}},
        {"Few troops:  beware", {"Few troops:  beware"}},
        {"Antananarivoantananarivoantananarivo and more",
         {"Antananarivoantananarivoantananar", "ivo and more"}},
        {"exactly thirty-three characters.. next", {"exactly thirty-three characters..", "next"}},
    };
    for (const auto& c : cases) EXPECT_EQ(wrapScreenText(c.text, 198, 12, true), c.lines) << c.text;

    // The panels wrap so in English only.
    const std::string text = cases[0].text;
    for (Language language : {Language::English, Language::Japanese}) {
        setLanguage(language);
        Surface wrapped(300, 100, kWhite), expected(300, 100, kWhite);
        drawWrappedText(wrapped, {10, 10, 10 + 198, 10 + 64}, text);
        int y = 10;
        for (const std::string& line :
             wrapScreenText(text, 198, 12, language == Language::English)) {
            drawText(expected, 10, y, line, kBlack);
            y += 16;
        }
        EXPECT_TRUE(sameBlock(wrapped, 0, 0, expected, 0, 0, 300, 100));
    }
    setLanguage(Language::Japanese);
}
