// The game's screen font: text drawn from the glyph file that tools/art
// rasterizes from IPAGothic, so the same text gives the same pixels on every
// machine, with or without a window system. In English, Latin characters
// come from a second glyph file of Liberation Sans in the same cells.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "view/surface.h"

// Draws UTF-8 text into a surface in palette index `index`, clipped to
// `box` and to the surface; (x, y) is the top-left of the text's cell, and
// what it covers of the box is marked changed. `pixelHeight` is one of 9,
// 11, 12 and 18. A character the font lacks advances like a space of its
// width class and draws nothing.
void drawScreenText(Surface& dc, const ScreenRect& box, int x, int y, const std::string& utf8,
                    int pixelHeight, uint8_t index);

// The advance of the text in pixels.
int screenTextWidth(const std::string& utf8, int pixelHeight);

// The text broken into lines no wider than `width` pixels, at any character
// (never inside one), except that no line starts with closing punctuation
// (。、」） and the like, small kana, the long vowel mark) and none ends with
// an opening bracket: such characters go to the next line with the one
// they belong to. A single character wider than `width` makes a line alone.
// With `atBlanks` (English) a line breaks at its last blank instead, which
// neither line keeps; a word longer than the line is broken at a character.
std::vector<std::string> wrapScreenText(const std::string& utf8, int width, int pixelHeight,
                                        bool atBlanks = false);
