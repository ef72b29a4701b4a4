/*
 * Loads the bitmap resources into the shared graphics surfaces. The world map's colour table
 * becomes the game palette and is handed to the host before any other surface is loaded. Other
 * pictures are decoded on their first draw into a cache keyed by resource id. releaseGraphics
 * empties both the surfaces and the cache.
 */
#include "view/graphics.h"

#include <algorithm>
#include <map>

#include "resources/strings.h"
#include "view/bmp.h"
#include "view/palette.h"
#include "view/raster.h"

Graphics graphics;

namespace {

// The pictures drawn whole from their resources (the title, the panels, the
// city pictures), each decoded when first drawn and kept.
std::map<int, Surface> decodedPictures;

Surface loadSurface(int id) {
    return loadBitmapResource(id).pixels;
}

const Surface& picture(int id) {
    auto it = decodedPictures.find(id);
    // Decoded only once per id. std::map keeps the returned reference valid while other pictures
    // are added.
    if (it == decodedPictures.end()) it = decodedPictures.emplace(id, loadSurface(id)).first;
    return it->second;
}

}  // namespace

void loadGraphics() {
    Bitmap map = loadBitmapResource(kWorldMapBitmap);
    buildGamePalette(map.colours);
    host().setGamePalette(gamePaletteColours());

    // 442 rows: the map's 240 rows, then scratch space below them.
    graphics.mapSurface = Surface(kMapWidth, 442);
    blit(graphics.mapSurface, 0, 0, map.pixels, 0, 0, kMapWidth, kMapHeight);
    graphics.partsBitmap = loadSurface(kPartsBitmap);
    graphics.cityNameStrip = loadSurface(kCityNamesBitmap);
    graphics.labelMasks = loadSurface(kLabelMasksBitmap);
    // An English label's width is one past the rightmost column of its silhouette half (x 68..135)
    // that holds a 0 pixel. A last 0 at column 68 + 40 gives 41.
    if (currentLanguage() == Language::English)
        for (int c = 0; c < kCityCount; ++c)
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 68; ++x)
                    if (graphics.labelMasks.at(68 + x, 12 * c + y) == 0)
                        graphics.labelWidths[c] = std::max(graphics.labelWidths[c], x + 1);
    graphics.tenKeyBitmap = loadSurface(kTenKeyBitmap);
    graphics.iconBitmap = loadSurface(kIconsBitmap);
    graphics.iconMaskBitmap = loadSurface(kIconMasksBitmap);
    graphics.hatchPattern = loadSurface(kHatchBitmap);
}

void releaseGraphics() {
    graphics = Graphics{};
    decodedPictures.clear();
}

uint8_t panelColour() {
    // Index 188 is used when the parts bitmap is empty.
    return graphics.partsBitmap.empty() ? 188 : graphics.partsBitmap.at(0, 0);
}

void fillPanelColour(Surface& dc, int x, int y, int w, int h) {
    fillRect(dc, x, y, w, h, panelColour());
}

void drawBitmapResource(Surface& dc, int id, int x, int y, int w, int h) {
    if (drawingEnabled()) stretchBlit(dc, x, y, w, h, picture(id));
}
