// The 8-bit pictures the game draws into: every pixel is an index into the
// one game palette. Each game window owns one surface; the host shows it.
// Monochrome masks are surfaces too, with pixels 0 and 1.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/state.h"
#include "host/host.h"

struct Surface {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // top-down rows of `width` bytes
    // What the drawing helpers changed since the surface was last shown: a
    // few rectangles, so that a window shows only what moved (the blinking
    // label and submarines, not the whole map).
    std::vector<ScreenRect> changed;

    Surface() = default;
    Surface(int w, int h, uint8_t fill = 0)
        : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
    uint8_t* row(int y) { return pixels.data() + std::size_t(y) * width; }
    const uint8_t* row(int y) const { return pixels.data() + std::size_t(y) * width; }
    uint8_t at(int x, int y) const { return row(y)[x]; }
    bool empty() const { return pixels.empty(); }

    // Notes (x, y, w, h), clipped to the surface, as changed.
    void markChanged(int x, int y, int w, int h);
    void markAllChanged() { markChanged(0, 0, width, height); }
    // The rectangles changed since the last call, which the caller shows.
    std::vector<ScreenRect> takeChanged() { return std::exchange(changed, {}); }
};

// The surface of a game window (main 640 x 442, ten-key 91 x 91, date 176 x
// 48, report 320 x 112, market 232 x 165, city list as large as its client).
Surface& windowSurface(WindowId window);
// The main window's surface, where the phases and commands draw.
inline Surface& mainSurface() {
    return windowSurface(WindowId::Main);
}
// A window whose client changes size (the city list) gets a new surface.
void resizeWindowSurface(WindowId window, int width, int height);

// The game palette as 0xRRGGBB, built from the world map's colour table.
const uint32_t (&gamePaletteColours())[256];
