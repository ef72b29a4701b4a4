// The one colour table that every 8-bit picture of the game carries, and the
// means to turn a drawn RGB picture into palette indices and BMP files.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

namespace art {

// 0..9 and 246..255: the 20 Windows static colours; 16..231: a 6x6x6 cube
// (index 16 + 36r + 6g + b, levels 0, 51, ..., 255), which holds the panel grey
// 188 = (204,204,204) and the five nation colours; 10..15 and 232..245: extra
// tones for greys, sea and land.
const std::array<QRgb, 256>& colourTable();

// Index of the palette entry nearest to `c`.
uint8_t nearestIndex(QRgb c);

// The index of a cube colour given by its levels 0..5.
constexpr uint8_t cubeIndex(int r, int g, int b) {
    return uint8_t(16 + 36 * r + 6 * g + b);
}

// Turns an RGB picture into an 8-bit picture over colourTable(). With
// `dither`, Floyd-Steinberg error diffusion (deterministic).
QImage toIndexed(const QImage& rgb, bool dither);

// An 8-bit picture whose pixels are palette indices, all set to `fill`.
QImage indexedImage(int width, int height, uint8_t fill);

// Writes an 8-bit picture (Format_Indexed8 over colourTable()) as an
// uncompressed bottom-up BMP with the full 256-entry colour table.
bool writeBmp8(const QString& path, const QImage& indexed);

// Writes a 1-bit BMP: `bits` true means a set pixel (colour 1 = white).
bool writeBmp1(const QString& path, const QImage& mono);

// Reads back what writeBmp8 wrote (for the resource checks).
QImage readBmp(const QString& path);

}  // namespace art
