// The city list window: every city's figures in one table, a snapshot taken
// at the start of the player's turns, after each of the player's commands
// and when a new game begins, so that computer turns do not show in it
// until then. The window's panes are drawn here in table coordinates; the
// window scrolls them by moving their origin.
#pragma once

#include <cstdint>

#include "core/state.h"
#include "view/surface.h"

constexpr int kListColumns = 14;  // 0 the owner, 1..12 the statistics, 13 the submarines
constexpr int kListCellWidth = 30, kListRowHeight = 12;
// The 13 value columns and the 35 rows.
constexpr int kListTableWidth = 390, kListTableHeight = 420;
// The window's client area in table pixels: the column headings right of
// the name column's heading, the names (their pane with its sunken edge)
// and the figures below them, one pixel apart.
constexpr int kListPaneLeft = 100, kListPaneTop = 19;
constexpr int kListHeaderHeight = 18, kListNamesWidth = 96, kListNamesPaneWidth = 99;
// The smallest grid shows two columns and six rows; the largest the whole table.
constexpr int kListMinimumColumns = 2, kListMinimumRows = 6;
// A figure the player may not see.
constexpr int32_t kListHidden = -1;

// Row r holds city r: column 0 its owner, 1..12 pollution to uranium, 13 its
// submarines (1 missile, 2 attack, 3 both). Figures of a computer city that
// has not been spied on are kListHidden, except pollution, ore and uranium.
extern int32_t cityListTable[kCityCount][kListColumns];
// The highlighted row is the game state's `selectedListRow`.

// The window has just been created: its table filled, no row selected.
void createCityList();
// Takes the table anew from the cities and repaints the window.
void refreshCityList();
// Highlights a row (none for a row outside the table) and repaints.
void selectListRow(int row);

// The mouse pressed on the names or the grid, at a height in table
// coordinates: the row is selected.
void onListButtonDown(int tableY);

// The window's own client area shows the name column's heading; its three
// panes each have a picture of their whole extent in table coordinates:
// the column headings (18 high), the names (96 wide) and the figures.
enum class ListPane { Header, Names, Grid };
Surface& listPaneSurface(ListPane pane);
// What a pane shows where its picture ends (the window's light grey for
// the headings, white for the others).
uint8_t listPaneBackground(ListPane pane);

// The platform's colours of a selection, for the selected row.
void setListHighlightColours(uint32_t highlight, uint32_t highlightText);

// Draws the window: `dc` is its client area, then the three panes.
void drawCityList(Surface& dc);
void drawListHeader(Surface& dc);
void drawListNames(Surface& dc);
void drawListGrid(Surface& dc);
