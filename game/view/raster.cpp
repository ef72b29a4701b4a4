#include "view/raster.h"

#include <algorithm>

namespace {

// Clips the copy of a w x h block from (sx, sy) to (dx, dy) to both surfaces;
// false when nothing is left.
bool clip(const Surface& dst, int& dx, int& dy, const Surface& src, int& sx, int& sy, int& w,
          int& h) {
    auto trimLow = [&](int& d, int& s, int& len) {
        const int cut = std::max({0, -d, -s});
        d += cut, s += cut, len -= cut;
    };
    trimLow(dx, sx, w);
    trimLow(dy, sy, h);
    w = std::min({w, dst.width - dx, src.width - sx});
    h = std::min({h, dst.height - dy, src.height - sy});
    return w > 0 && h > 0;
}

inline uint8_t apply(Rop rop, uint8_t s, uint8_t d) {
    switch (rop) {
        case Rop::Copy:
            return s;
        case Rop::And:
            return s & d;
        case Rop::Paint:
            return s | d;
        case Rop::MergePaint:
            return uint8_t(~s) | d;
    }
    return d;
}

}  // namespace

void blit(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int w, int h, Rop rop) {
    if (!clip(dst, dx, dy, src, sx, sy, w, h)) return;
    if (&src == &dst) {
        // Within one surface the source may overlap the destination.
        const Surface copy = src;
        blit(dst, dx, dy, copy, sx, sy, w, h, rop);
        return;
    }
    for (int y = 0; y < h; ++y) {
        const uint8_t* s = src.row(sy + y) + sx;
        uint8_t* d = dst.row(dy + y) + dx;
        if (rop == Rop::Copy)
            std::copy_n(s, w, d);
        else
            for (int x = 0; x < w; ++x) d[x] = apply(rop, s[x], d[x]);
    }
}

void blitMask(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int w, int h,
              Rop rop, uint8_t textIndex, uint8_t backIndex) {
    if (!clip(dst, dx, dy, src, sx, sy, w, h)) return;
    for (int y = 0; y < h; ++y) {
        const uint8_t* s = src.row(sy + y) + sx;
        uint8_t* d = dst.row(dy + y) + dx;
        for (int x = 0; x < w; ++x) d[x] = apply(rop, s[x] ? backIndex : textIndex, d[x]);
    }
}

void stretchBlit(Surface& dst, int dx, int dy, int w, int h, const Surface& src) {
    if (src.empty() || w <= 0 || h <= 0) return;
    for (int y = std::max(0, -dy); y < h && dy + y < dst.height; ++y) {
        const uint8_t* s = src.row(int(int64_t(y) * src.height / h));
        uint8_t* d = dst.row(dy + y);
        for (int x = std::max(0, -dx); x < w && dx + x < dst.width; ++x)
            d[dx + x] = s[int64_t(x) * src.width / w];
    }
}

void fillRect(Surface& dst, int x, int y, int w, int h, uint8_t index) {
    const int left = std::max(x, 0), right = std::min(x + w, dst.width);
    const int top = std::max(y, 0), bottom = std::min(y + h, dst.height);
    for (int row = top; row < bottom; ++row)
        if (left < right) std::fill(dst.row(row) + left, dst.row(row) + right, index);
}

void invertRect(Surface& dst, int x, int y, int w, int h) {
    const int left = std::max(x, 0), right = std::min(x + w, dst.width);
    const int top = std::max(y, 0), bottom = std::min(y + h, dst.height);
    for (int row = top; row < bottom; ++row)
        for (int col = left; col < right; ++col) dst.row(row)[col] = uint8_t(~dst.row(row)[col]);
}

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
    if (rx <= 0 || ry <= 0) return;
    const int top = std::max(r.top, 0), bottom = std::min(r.bottom, height_);
    const int left = std::max(r.left, 0), right = std::min(r.right, width_);
    for (int y = top; y < bottom; ++y) {
        const double ny = (y + 0.5 - cy) / ry;
        for (int x = left; x < right; ++x) {
            const double nx = (x + 0.5 - cx) / rx;
            if (nx * nx + ny * ny <= 1.0) in_[std::size_t(y) * width_ + x] = 0;
        }
    }
}

void hatchRegion(Surface& dst, const Region& region, const Surface& pattern) {
    if (pattern.empty()) return;
    for (int y = 0; y < dst.height; ++y) {
        uint8_t* d = dst.row(y);
        const uint8_t* p = pattern.row(y % pattern.height);
        for (int x = 0; x < dst.width; ++x)
            if (region.contains(x, y) && !p[x % pattern.width]) d[x] = kBlack;
    }
}
