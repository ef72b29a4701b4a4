/*
 * Raster operations on palette-index surfaces. Each public operation first checks the shared
 * drawing switch, then clips to both surfaces, runs one loop per row, and marks only the clipped
 * rectangle changed. `blit` and `blitMask` share `clip` and `combine` and differ only in the value
 * function applied to each source pixel. When the source is the destination, they work from a
 * copy. `Region` keeps one byte per pixel, which `hatchRegion` reads.
 */
#include "view/raster.h"

#include <algorithm>

namespace {

// File-wide switch read by every operation here; it is not a per-surface setting.
bool drawingOn = true;

// Clips the copy of a w x h block from (sx, sy) to (dx, dy) to both surfaces;
// false when nothing is left.
bool clip(const Surface& dst, int& dx, int& dy, const Surface& src, int& sx, int& sy, int& w,
          int& h) {
    // The same cut moves both the destination and the source, so they stay aligned: dx = -3, sx =
    // 5, w = 10 gives cut 3, so dx = 0, sx = 8, w = 7.
    auto trimLow = [&](int& d, int& s, int& len) {
        const int cut = std::max({0, -d, -s});
        d += cut, s += cut, len -= cut;
    };
    trimLow(dx, sx, w);
    trimLow(dy, sy, h);
    // The far edges: dst width 640, dx 630, w 20 leaves w = 10; a start past the edge makes w zero
    // or negative.
    w = std::min({w, dst.width - dx, src.width - sx});
    h = std::min({h, dst.height - dy, src.height - sy});
    // On false the callers return before touching pixels or marking anything changed.
    return w > 0 && h > 0;
}

// Runs `line(s, d, w)` over the h rows of a clipped block. With the
// operation a template argument, each row is one simple loop the compiler
// can vectorize.
template <typename Line>
void rows(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int w, int h,
          Line line) {
    // Each row pointer is offset by the already clipped sx and dx, so the lambda never sees an
    // out-of-range column.
    for (int y = 0; y < h; ++y) line(src.row(sy + y) + sx, dst.row(dy + y) + dx, w);
    dst.markChanged(dx, dy, w, h);
}

// Combines source values `v(s[x])` into the destination by `rop`; `src` is
// not `dst`, so that each row is one loop without overlap checks.
template <typename Value>
void combine(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int w, int h,
             Rop rop, Value v) {
    using Row = const uint8_t* __restrict;
    using Out = uint8_t* __restrict;
    // Every case returns, so each `Rop` value runs exactly one row loop.
    switch (rop) {
        case Rop::Copy:
            return rows(dst, dx, dy, src, sx, sy, w, h, [v](Row s, Out d, int n) {
                for (int x = 0; x < n; ++x) d[x] = v(s[x]);
            });
        case Rop::And:
            return rows(dst, dx, dy, src, sx, sy, w, h, [v](Row s, Out d, int n) {
                for (int x = 0; x < n; ++x) d[x] &= v(s[x]);
            });
        case Rop::Paint:
            return rows(dst, dx, dy, src, sx, sy, w, h, [v](Row s, Out d, int n) {
                for (int x = 0; x < n; ++x) d[x] |= v(s[x]);
            });
        case Rop::MergePaint:
            return rows(dst, dx, dy, src, sx, sy, w, h, [v](Row s, Out d, int n) {
                // `~` promotes to int, so the cast keeps the low byte only before the OR.
                for (int x = 0; x < n; ++x) d[x] |= uint8_t(~v(s[x]));
            });
    }
}

}  // namespace

void setDrawingEnabled(bool enabled) {
    drawingOn = enabled;
}

bool drawingEnabled() {
    return drawingOn;
}

void blit(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int w, int h, Rop rop) {
    if (!drawingOn || !clip(dst, dx, dy, src, sx, sy, w, h)) return;
    // After clipping, a copy of the same size keeps the coordinates valid, and the recursive call
    // sees a different object, so it goes no deeper.
    if (&src == &dst) {
        // Within one surface the source may overlap the destination.
        const Surface copy = src;
        blit(dst, dx, dy, copy, sx, sy, w, h, rop);
        return;
    }
    // Wide rows go to the library's copy; narrow ones (cities, digits,
    // icons) are cheaper copied in place than through a call per row.
    if (rop == Rop::Copy && w >= 64)
        return rows(dst, dx, dy, src, sx, sy, w, h,
                    [](const uint8_t* s, uint8_t* d, int n) { std::copy_n(s, n, d); });
    // Identity value function: the plain blit through the same four operations.
    combine(dst, dx, dy, src, sx, sy, w, h, rop, [](uint8_t s) { return s; });
}

void blitMask(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int w, int h,
              Rop rop, uint8_t textIndex, uint8_t backIndex) {
    if (!drawingOn || !clip(dst, dx, dy, src, sx, sy, w, h)) return;
    if (&src == &dst) {
        const Surface copy = src;
        blitMask(dst, dx, dy, copy, sx, sy, w, h, rop, textIndex, backIndex);
        return;
    }
    combine(dst, dx, dy, src, sx, sy, w, h, rop,
            [textIndex, backIndex](uint8_t s) { return s ? backIndex : textIndex; });
}

void stretchBlit(Surface& dst, int dx, int dy, int w, int h, const Surface& src) {
    // An empty source is skipped, since no rows or columns could be sampled from it.
    if (!drawingOn || src.empty() || w <= 0 || h <= 0) return;
    // An unscaled stretch is an ordinary copy, and `blit` clips it as usual.
    if (w == src.width && h == src.height) return blit(dst, dx, dy, src, 0, 0, w, h);
    // `left`, `right`, `top` and `bottom` are offsets within the w x h target rectangle, clipped
    // to the destination.
    const int left = std::max(0, -dx), right = std::min(w, dst.width - dx);
    const int top = std::max(0, -dy), bottom = std::min(h, dst.height - dy);
    if (left >= right || top >= bottom) return;
    // The source column of each destination column, worked out once.
    std::vector<int> columns(std::size_t(right - left));
    for (int x = left; x < right; ++x)
        columns[std::size_t(x - left)] = int(int64_t(x) * src.width / w);
    for (int y = top; y < bottom; ++y) {
        // Rows are sampled the same way, once per destination row.
        const uint8_t* s = src.row(int(int64_t(y) * src.height / h));
        uint8_t* d = dst.row(dy + y) + dx + left;
        for (std::size_t i = 0; i < columns.size(); ++i) d[i] = s[columns[i]];
    }
    dst.markChanged(dx + left, dy + top, right - left, bottom - top);
}

void fillRect(Surface& dst, int x, int y, int w, int h, uint8_t index) {
    if (!drawingOn) return;
    const int left = std::max(x, 0), right = std::min(x + w, dst.width);
    const int top = std::max(y, 0), bottom = std::min(y + h, dst.height);
    // Only an empty width returns early; an empty height runs no rows, and `markChanged` ignores
    // the empty rectangle.
    if (left >= right) return;
    for (int row = top; row < bottom; ++row)
        std::fill(dst.row(row) + left, dst.row(row) + right, index);
    dst.markChanged(left, top, right - left, bottom - top);
}

void invertRect(Surface& dst, int x, int y, int w, int h) {
    if (!drawingOn) return;
    const int left = std::max(x, 0), right = std::min(x + w, dst.width);
    const int top = std::max(y, 0), bottom = std::min(y + h, dst.height);
    if (left >= right) return;
    for (int row = top; row < bottom; ++row)
        for (int col = left; col < right; ++col) dst.row(row)[col] = uint8_t(~dst.row(row)[col]);
    dst.markChanged(left, top, right - left, bottom - top);
}

// Rectangles are half-open (right and bottom excluded) and clipped to the grid; `add` stores 1 and
// `remove` stores 0.
void Region::set(const ScreenRect& r, uint8_t v) {
    const int left = std::max(r.left, 0), right = std::min(r.right, width_);
    const int top = std::max(r.top, 0), bottom = std::min(r.bottom, height_);
    for (int y = top; y < bottom; ++y)
        if (left < right)
            std::fill(in_.begin() + std::ptrdiff_t(y) * width_ + left,
                      in_.begin() + std::ptrdiff_t(y) * width_ + right, v);
}

void Region::removeEllipse(const ScreenRect& r) {
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    const double rx = (r.right - r.left) / 2.0, ry = (r.bottom - r.top) / 2.0;
    // A zero-width or zero-height rectangle removes nothing.
    if (rx <= 0 || ry <= 0) return;
    const int top = std::max(r.top, 0), bottom = std::min(r.bottom, height_);
    const int left = std::max(r.left, 0), right = std::min(r.right, width_);
    for (int y = top; y < bottom; ++y) {
        // Pixel centres are tested. For r = {0, 0, 4, 4}, pixel (0, 0) has nx = ny = -0.75, whose
        // squares sum to 1.125, so that corner stays in the region.
        const double ny = (y + 0.5 - cy) / ry;
        for (int x = left; x < right; ++x) {
            const double nx = (x + 0.5 - cx) / rx;
            if (nx * nx + ny * ny <= 1.0) in_[std::size_t(y) * width_ + x] = 0;
        }
    }
}

void hatchRegion(Surface& dst, const Region& region, const Surface& pattern) {
    if (!drawingOn || pattern.empty()) return;
    for (int y = 0; y < dst.height; ++y) {
        uint8_t* d = dst.row(y);
        // The pattern is tiled by modulo from the surface origin, so the hatching lines up across
        // separate calls.
        const uint8_t* p = pattern.row(y % pattern.height);
        for (int x = 0; x < dst.width; ++x)
            if (region.contains(x, y) && !p[x % pattern.width]) d[x] = kBlack;
    }
    // The whole surface is marked, since the region may be scattered anywhere.
    dst.markAllChanged();
}
