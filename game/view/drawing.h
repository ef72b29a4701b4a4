// The small drawing helpers every picture of the game is made of: digits,
// colour squares, city names, icons, stars, the map strip, text.
#pragma once

#include <cstdint>
#include <string>

#include "core/state.h"
#include "view/surface.h"

// Copies w x h of the parts bitmap at (sx, sy) to (x, y).
void drawParts(Surface& dc, int sx, int sy, int w, int h, int x, int y);

// The 8 x 8 colour square of nation 0..4.
void drawOwnerSquare(Surface& dc, int nation, int x, int y);
// The 128 x 16 name image of a city.
void drawCityName(Surface& dc, int city, int x, int y);
// A pollution level 0..149 as a bar from blue through violet to red, 10 high
// and up to `width` long, on the panel colour.
void drawPollutionBar(Surface& dc, int value, int x, int y, int width);
// The bar's colour for a pollution level, as a palette index.
uint8_t pollutionColour(int value);
// `value` in `digits` large digits (8 x 16), units at the right; leading
// zeros blank, a negative value as asterisks.
void drawNumber(Surface& dc, int x, int y, int digits, int value);
// `value` in four small digits (7 x 14) with `decimals` places after a point.
void drawSmallNumber(Surface& dc, int x, int y, int decimals, int value);

// The icons of drawIcon.
enum IconKind { kMissileSubIcon = 0, kAttackSubIcon = 1, kWarheadIcon = 2 };
void drawIcon(Surface& dc, int x, int y, int kind);
// One to three stars for the city's rating, right-aligned in x..x+47.
void drawRatingStars(Surface& dc, int city, int x, int y);
// The map as a cylinder: the screen shows it from map column `offset` on.
void drawMapStrip(Surface& dc, int offset);
// The battle picture in the panel's frame, shaken by dx, dy (-1..1).
void drawBattlePicture(Surface& dc, int dx, int dy);

// Text in the game's font, `pixelHeight` 12 for the panels; (x, y) is the
// top-left of the text.
void drawText(Surface& dc, int x, int y, const std::string& text, uint8_t index,
              int pixelHeight = 12);
// The same, with nothing drawn outside `box` (the field the text belongs in).
void drawText(Surface& dc, const ScreenRect& box, int x, int y, const std::string& text,
              uint8_t index, int pixelHeight = 12);
int textWidth(const std::string& text, int pixelHeight = 12);
