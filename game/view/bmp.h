// Reading the embedded bitmaps: uncompressed BMP files of 8 bits per pixel
// (indices into the shared colour table) or 1 bit per pixel (masks).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "view/surface.h"

struct Bitmap {
    Surface pixels;                 // top-down; palette indices, or 0/1 for a mask
    std::vector<uint32_t> colours;  // the file's colour table as 0xRRGGBB
    int bitsPerPixel = 0;
};

// The picture in `bytes`; an empty bitmap when the bytes are not an
// uncompressed 1- or 8-bit BMP.
Bitmap readBmp(std::span<const unsigned char> bytes);

// The embedded bitmap resource `id`; empty when the program carries none.
Bitmap loadBitmapResource(int id);
