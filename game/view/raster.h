// Raster operations on palette indices, the way the classic display did them
// on a 256-colour palette: copy, AND, OR, merge-paint, masks and hatching.
#pragma once

#include <cstdint>
#include <vector>

#include "core/state.h"
#include "view/palette.h"
#include "view/surface.h"

// Drawing can be switched off for a run nobody watches (korvane-sim without a
// screenshot): every raster operation and every text then returns at once,
// the surfaces keep what they hold and nothing is marked changed. What the
// game decides never depends on pixels, so the game plays the same.
void setDrawingEnabled(bool enabled);
bool drawingEnabled();

enum class Rop {
    Copy,        // dst = src
    And,         // dst = src & dst
    Paint,       // dst = src | dst
    MergePaint,  // dst = ~src | dst
};

// Copies w x h pixels of `src` at (sx, sy) to (dx, dy) of `dst` with a raster
// operation. Both rectangles are clipped together to their surfaces.
void blit(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int w, int h,
          Rop rop = Rop::Copy);

// The same with a mask (pixels 0/1) as source: 0 becomes `textIndex`, 1
// becomes `backIndex` before the operation, as a monochrome picture is
// coloured when it is put on a colour surface.
void blitMask(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int w, int h,
              Rop rop, uint8_t textIndex = kBlack, uint8_t backIndex = kWhite);

// Stretches the whole of `src` over the rectangle (dx, dy, w, h).
void stretchBlit(Surface& dst, int dx, int dy, int w, int h, const Surface& src);

// Fills (x, y, w, h) with one palette index.
void fillRect(Surface& dst, int x, int y, int w, int h, uint8_t index);

// Inverts (x, y, w, h): every index i becomes its complement 255 - i.
void invertRect(Surface& dst, int x, int y, int w, int h);

// A set of pixels of a surface, built from rectangles and ellipses.
class Region {
  public:
    Region(int width, int height)
        : width_(width), height_(height), in_(std::size_t(width) * height) {}
    void add(const ScreenRect& r) { set(r, 1); }
    void remove(const ScreenRect& r) { set(r, 0); }
    // Removes the ellipse inscribed in `r`.
    void removeEllipse(const ScreenRect& r);
    bool contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && in_[std::size_t(y) * width_ + x];
    }

  private:
    void set(const ScreenRect& r, uint8_t v);
    int width_, height_;
    std::vector<uint8_t> in_;
};

// Darkens every pixel of the region where the 8 x 8 pattern `pattern` (a
// mask, anchored at the surface's origin) is 0: the pattern's clear pixels
// turn black, its set pixels leave the surface as it is.
void hatchRegion(Surface& dst, const Region& region, const Surface& pattern);
