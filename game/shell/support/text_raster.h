// Japanese text rasterized the way the game's panels show it: IPAGothic at
// a pixel height, two levels (no anti-aliasing), written as one palette index.
#pragma once

#include <cstdint>
#include <string>

// Needs a QGuiApplication (any platform, "offscreen" included).
void rasterizeText(uint8_t* pixels, int width, int height, int stride, int x, int y,
                   const std::string& utf8, int pixelHeight, uint8_t index);
int measureText(const std::string& utf8, int pixelHeight);
