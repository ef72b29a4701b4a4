// The game palette: the 20 static colours of the classic 256-colour display
// at 0..9 and 246..255 (index i and 255 - i are complementary, which the
// raster operations rely on) and the artwork's own colours at 10..245.
#pragma once

#include <cstdint>
#include <span>

constexpr uint8_t kBlack = 0;
constexpr uint8_t kWhite = 255;

constexpr uint32_t rgb(int r, int g, int b) {
    return uint32_t(r & 0xff) << 16 | uint32_t(g & 0xff) << 8 | uint32_t(b & 0xff);
}

// Builds the palette from a bitmap's colour table (the world map's): the
// static colours stay, the others come from the table.
void buildGamePalette(std::span<const uint32_t> colourTable);

// The entry of the game palette nearest to a colour (brushes, fading text).
uint8_t nearestPaletteIndex(uint32_t colour);
// The static colour nearest to a colour: what a text colour given as plain
// RGB becomes on the palette display.
uint8_t nearestStaticIndex(uint32_t colour);
