#include "view/graphics.h"

#include "view/bmp.h"
#include "view/palette.h"
#include "view/raster.h"

Graphics graphics;

namespace {

Surface loadSurface(int id) {
    return loadBitmapResource(id).pixels;
}

}  // namespace

void loadGraphics() {
    Bitmap map = loadBitmapResource(kWorldMapBitmap);
    buildGamePalette(map.colours);
    host().setGamePalette(gamePaletteColours());

    graphics.mapSurface = Surface(kMapWidth, 442);
    blit(graphics.mapSurface, 0, 0, map.pixels, 0, 0, kMapWidth, kMapHeight);
    graphics.partsBitmap = loadSurface(kPartsBitmap);
    graphics.cityNameStrip = loadSurface(kCityNamesBitmap);
    graphics.labelMasks = loadSurface(kLabelMasksBitmap);
    graphics.tenKeyBitmap = loadSurface(kTenKeyBitmap);
    graphics.iconBitmap = loadSurface(kIconsBitmap);
    graphics.iconMaskBitmap = loadSurface(kIconMasksBitmap);
    graphics.hatchPattern = loadSurface(kHatchBitmap);
}

void releaseGraphics() {
    graphics = Graphics{};
}

uint8_t panelColour() {
    return graphics.partsBitmap.empty() ? 188 : graphics.partsBitmap.at(0, 0);
}

void fillPanelColour(Surface& dc, int x, int y, int w, int h) {
    fillRect(dc, x, y, w, h, panelColour());
}

void drawBitmapResource(Surface& dc, int id, int x, int y, int w, int h) {
    stretchBlit(dc, x, y, w, h, loadBitmapResource(id).pixels);
}
