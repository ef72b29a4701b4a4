/*
 * Keeps the 256-entry game palette in a file-level array and answers nearest-colour queries
 * against it. buildGamePalette fills 0..9 and 246..255 from the 20 static colours and the rest
 * from a colour table. A static object builds it once with an empty table, so lookups never see an
 * unfilled array. nearestPaletteIndex searches every entry; nearestStaticIndex searches only the
 * static ones.
 */
#include "view/palette.h"

#include <algorithm>

#include "view/surface.h"

namespace {

constexpr uint32_t kStaticColours[20] = {
    rgb(0, 0, 0),       rgb(128, 0, 0),     rgb(0, 128, 0),     rgb(128, 128, 0),
    rgb(0, 0, 128),     rgb(128, 0, 128),   rgb(0, 128, 128),   rgb(192, 192, 192),
    rgb(192, 220, 192), rgb(166, 202, 240), rgb(255, 251, 240), rgb(160, 160, 164),
    rgb(128, 128, 128), rgb(255, 0, 0),     rgb(0, 255, 0),     rgb(255, 255, 0),
    rgb(0, 0, 255),     rgb(255, 0, 255),   rgb(0, 255, 255),   rgb(255, 255, 255)};

uint32_t palette[256];

bool isStatic(int i) {
    return i < 10 || i > 245;
}

// Squared distance over the three 8-bit channels; the maximum, 3·255² = 195075, fits in an int.
int distance(uint32_t a, uint32_t b) {
    const int dr = int((a >> 16) & 0xff) - int((b >> 16) & 0xff);
    const int dg = int((a >> 8) & 0xff) - int((b >> 8) & 0xff);
    const int db = int(a & 0xff) - int(b & 0xff);
    return dr * dr + dg * dg + db * db;
}

uint8_t nearest(uint32_t colour, bool staticOnly) {
    // The search starts at index 0, which is static and therefore valid for both searches. Ties
    // keep the lower index because the comparison is strict.
    int best = 0, bestDistance = distance(colour, palette[0]);
    for (int i = 1; i < 256; ++i) {
        if (staticOnly && !isStatic(i)) continue;
        const int d = distance(colour, palette[i]);
        // Static example: rgb(0, 160, 160) is 2048 from index 6 (0, 128, 128) and 18050 from index
        // 254 (0, 255, 255), so 6 wins. Its complement 255 − 6 = 249 is red.
        if (d < bestDistance) best = i, bestDistance = d;
    }
    return uint8_t(best);
}

struct InitialPalette {
    InitialPalette() { buildGamePalette({}); }
} initialPalette;

}  // namespace

void buildGamePalette(std::span<const uint32_t> colourTable) {
    for (int i = 0; i < 256; ++i) {
        if (i < 10)
            palette[i] = kStaticColours[i];
        else if (i > 245)
            palette[i] = kStaticColours[i - 236];
        else
            palette[i] = std::size_t(i) < colourTable.size() ? colourTable[i] & 0xffffff : 0;
    }
}

const uint32_t (&gamePaletteColours())[256] {
    return palette;
}

uint8_t nearestPaletteIndex(uint32_t colour) {
    return nearest(colour, false);
}

uint8_t nearestStaticIndex(uint32_t colour) {
    return nearest(colour, true);
}
