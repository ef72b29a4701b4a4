/*
 * Holds the fixed data of the command menu and panel buttons. menuTable has 45 entries with screen
 * and image rectangles and tree links; two caption tables follow the same order, and a list maps
 * leaf entries to the phase each starts. The tree is flat: an entry's children are the childCount
 * entries from firstChild on, and each points back through parent. For example, entry 0 has
 * children 11..15, whose screen rectangles run end to end over its 15..307, and entry 16 has
 * children 32..34. The buttons 1..10 carry parent 0 but are not among the root's children.
 */
#include "view/menu_table.h"

#include "resources/strings.h"

// clang-format off
const MenuEntry menuTable[kMenuEntryCount] = {
    // screenRect            imageRect             children  first parent
    {{15, 255, 307, 279},   {0, 32, 292, 56},     5, 11, -1},  // 0 the command bar
    {{391, 255, 422, 279},  {291, 32, 322, 56},   0, 0, 0},    // 1 troops overlay
    {{422, 255, 453, 279},  {322, 32, 353, 56},   0, 0, 0},    // 2 resources overlay
    {{453, 255, 484, 279},  {353, 32, 384, 56},   0, 0, 0},    // 3 submarines overlay
    {{484, 255, 516, 279},  {384, 32, 416, 56},   0, 0, 0},    // 4 pollution overlay
    {{531, 255, 562, 279},  {415, 32, 446, 56},   0, 0, 0},    // 5 city list window
    {{562, 255, 593, 279},  {446, 32, 477, 56},   0, 0, 0},    // 6 market window
    {{593, 255, 625, 279},  {477, 32, 509, 56},   0, 0, 0},    // 7 ten-key window
    {{518, 400, 622, 424},  {0, 4, 104, 28},      0, 0, 0},    // 8 wide button
    {{518, 400, 566, 424},  {216, 4, 264, 28},    0, 0, 0},    // 9 left half button
    {{574, 400, 622, 424},  {272, 4, 320, 28},    0, 0, 0},    // 10 right half button
    {{15, 255, 70, 279},    {0, 32, 55, 56},      4, 16, 0},   // 11
    {{70, 255, 125, 279},   {55, 32, 110, 56},    3, 20, 0},   // 12
    {{125, 255, 196, 279},  {110, 32, 181, 56},   3, 23, 0},   // 13
    {{196, 255, 251, 279},  {181, 32, 236, 56},   4, 26, 0},   // 14
    {{251, 255, 307, 279},  {236, 32, 292, 56},   2, 30, 0},   // 15
    {{15, 279, 103, 302},   {0, 56, 88, 79},      3, 32, 11},  // 16
    {{15, 302, 103, 325},   {0, 79, 88, 102},     2, 35, 11},  // 17
    {{15, 325, 103, 348},   {0, 102, 88, 125},    2, 37, 11},  // 18
    {{15, 348, 103, 371},   {0, 125, 88, 148},    0, 0, 11},   // 19
    {{70, 279, 158, 302},   {158, 56, 246, 79},   0, 0, 12},   // 20
    {{70, 302, 158, 325},   {158, 79, 246, 102},  0, 0, 12},   // 21
    {{70, 325, 158, 348},   {158, 102, 246, 125}, 0, 0, 12},   // 22
    {{125, 279, 197, 302},  {245, 56, 317, 79},   0, 0, 13},   // 23
    {{125, 302, 197, 325},  {245, 79, 317, 102},  0, 0, 13},   // 24
    {{125, 325, 197, 348},  {245, 102, 317, 125}, 0, 0, 13},   // 25
    {{196, 279, 300, 302},  {316, 56, 420, 79},   2, 39, 14},  // 26
    {{196, 302, 300, 325},  {316, 79, 420, 102},  2, 41, 14},  // 27
    {{196, 325, 300, 348},  {316, 102, 420, 125}, 0, 0, 14},   // 28
    {{196, 348, 300, 371},  {325, 125, 429, 148}, 0, 0, 14},   // 29
    {{251, 278, 355, 302},  {419, 55, 523, 79},   2, 43, 15},  // 30
    {{251, 302, 355, 325},  {419, 79, 523, 102},  0, 0, 15},   // 31
    {{103, 279, 174, 302},  {88, 56, 159, 79},    0, 0, 16},   // 32
    {{103, 302, 174, 325},  {88, 79, 159, 102},   0, 0, 16},   // 33
    {{103, 325, 174, 348},  {88, 102, 159, 125},  0, 0, 16},   // 34
    {{103, 301, 174, 325},  {88, 78, 159, 102},   0, 0, 17},   // 35
    {{103, 325, 174, 348},  {88, 102, 159, 125},  0, 0, 17},   // 36
    {{103, 324, 174, 348},  {88, 78, 159, 102},   0, 0, 18},   // 37
    {{103, 348, 174, 371},  {88, 102, 159, 125},  0, 0, 18},   // 38
    {{300, 278, 419, 302},  {88, 124, 207, 148},  0, 0, 26},   // 39
    {{300, 302, 419, 325},  {207, 125, 326, 148}, 0, 0, 26},   // 40
    {{300, 301, 419, 325},  {88, 124, 207, 148},  0, 0, 27},   // 41
    {{300, 325, 419, 348},  {207, 125, 326, 148}, 0, 0, 27},   // 42
    {{355, 278, 458, 302},  {420, 101, 523, 125}, 0, 0, 30},   // 43
    {{355, 302, 458, 325},  {429, 125, 532, 148}, 0, 0, 30},   // 44
};

// Index-aligned with menuTable: the string at i captions entry i, so both tables must keep the
// same order and length. Entries 0..7 are empty because they show pictures.
const char* const menuCaptions[kMenuEntryCount] = {
    "",           "",         "",         "",           "",           "",
    "",           "",         "何もしない", "いいえ",     "はい",       "経済",
    "軍事",       "核兵器",   "原潜",     "外交",       "輸送 ▶",     "輸入 ▶",
    "輸出 ▶",     "経済開発", "兵力移動", "兵士雇用",   "武器開発",   "核発射",
    "核製造",     "核開発",   "原潜製造 ▶", "移動指令 ▶", "発射指令",   "補給指令",
    "脅迫 ▶",     "スパイ派遣", "予算",     "物資",       "核物資",     "物資",
    "核物資",     "物資",     "核物資",   "ミサイル原潜", "攻撃原潜",   "ミサイル原潜",
    "攻撃原潜",   "物資等要求", "撤退要求",
};

// Must stay aligned entry for entry with menuCaptions and menuTable.
const char* const englishMenuCaptions[kMenuEntryCount] = {
    "",          "",            "",           "",             "",             "",
    "",          "",            "Do Nothing", "No",           "Yes",          "Economy",
    "Military",  "Nuclear",     "Subs",       "Diplom.",    "Transport ▶",  "Import ▶",
    "Export ▶",  "Development", "Move Troops", "Hire Soldiers", "Arms Dev.",   "Launch",
    "Build",     "Research",    "Build Sub ▶", "Move Order ▶", "Launch Order", "Resupply Order",
    "Threaten ▶", "Send Spy",   "Budget",     "Goods",        "Nuc. Mat.",    "Goods",
    "Nuc. Mat.", "Goods",       "Nuc. Mat.",  "Missile Sub",  "Attack Sub",   "Missile Sub",
    "Attack Sub", "Demand Goods", "Withdrawal",
};

namespace {

// The menu's leaves and the phase each starts.
struct MenuCommand {
    // Index into menuTable.
    int entry;
    Phase phase;
};
// Every childless entry from 11 up appears here exactly once. Entries with children (11..18, 26,
// 27, 30) and the buttons 1..10 do not.
constexpr MenuCommand kMenuCommands[] = {
    {19, Phase::EconomicDevelopment},
    {20, Phase::TroopMovement},
    {21, Phase::HireSoldiers},
    {22, Phase::WeaponsDevelopment},
    {23, Phase::NuclearLaunch},
    {24, Phase::NuclearManufacture},
    {25, Phase::NuclearDevelopment},
    {28, Phase::SubmarineLaunch},
    {29, Phase::SubmarineResupply},
    {31, Phase::Spy},
    {32, Phase::TransportBudget},
    {33, Phase::TransportGoods},
    {34, Phase::TransportNuclearMaterial},
    {35, Phase::ImportGoods},
    {36, Phase::ImportNuclearMaterial},
    {37, Phase::ExportGoods},
    {38, Phase::ExportNuclearMaterial},
    {39, Phase::BuildMissileSubmarine},
    {40, Phase::BuildAttackSubmarine},
    {41, Phase::MoveMissileSubmarine},
    {42, Phase::MoveAttackSubmarine},
    {43, Phase::StocksThreat},
    {44, Phase::WithdrawalThreat},
};

}  // namespace

std::optional<Phase> menuCommandPhase(int entry) {
    // A linear search over the 23 pairs that returns the first match.
    for (const MenuCommand& c : kMenuCommands)
        if (c.entry == entry) return c.phase;
    // Buttons, entries that open further columns, and indices not in the list all give no phase.
    return std::nullopt;
}
// clang-format on

const char* menuCaption(int entry) {
    // The entry must lie in 0..kMenuEntryCount−1, since both tables are indexed directly. Any
    // language other than English takes menuCaptions.
    return currentLanguage() == Language::English ? englishMenuCaptions[entry]
                                                  : menuCaptions[entry];
}
