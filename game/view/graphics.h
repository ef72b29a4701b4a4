// The pictures the drawing code works from: the off-screen surfaces built
// from the bitmap resources when the main window is created, and the game
// palette.
#pragma once

#include <cstdint>

#include "core/state.h"
#include "view/surface.h"

struct Graphics {
    // Rows 0..239 the world map; rows 240..441 scratch space: (0,240) and
    // (16,240) the screen under the focus city's missile and attack submarine,
    // (32,240) under the flying missile, (225,288) the battle picture, and
    // (15,278)-(458,371) the screen under open sub-menus.
    Surface mapSurface;
    Surface partsBitmap;     // buttons, digits, season pictures, nation squares
    Surface cityNameStrip;   // 35 name images of 128 x 16
    Surface labelMasks;      // mask: 35 labels of 68 x 12, letters left, silhouettes right
    Surface tenKeyBitmap;    // the pad normal, pressed and inactive
    Surface iconBitmap;      // icons on black
    Surface iconMaskBitmap;  // mask: 0 inside each icon
    Surface hatchPattern;    // mask: the 8 x 8 checkerboard
    // The width of each English label's silhouette, from its left edge; 0
    // for the Japanese labels, which are as wide as the city's label rectangle.
    int labelWidths[kCityCount] = {};
};

extern Graphics graphics;

constexpr int kMapWidth = 640;
constexpr int kMapHeight = 240;
constexpr int kPanelTop = 240;

// Bitmap resources the drawing code names.
enum BitmapId {
    kWorldMapBitmap = 101,
    kPlayPanelBitmap = 102,
    kPartsBitmap = 103,
    kCityNamesBitmap = 104,
    kLabelMasksBitmap = 105,
    kBattlePanelBitmap = 106,
    kBattlePictureBitmap = 107,
    kTenKeyBitmap = 108,
    kIconsBitmap = 109,
    kIconMasksBitmap = 110,
    kDateWindowBitmap = 111,
    kReportWindowBitmap = 112,
    // The pictures of the report window (113..121), the endings and the
    // version dialog.
    kHitPicture = 113,
    kLaunchPicture = 114,
    kInvasionPicture = 115,
    kResultPicture = 116,
    kInterceptedPicture = 117,
    kFoundPicture = 118,
    kSunkPicture = 119,
    kDemandPicture = 120,
    kAcceptedPicture = 121,
    kTitleBitmap = 122,
    kUnificationPicture = 123,
    kDestructionPicture = 124,
    kVersionPicture = 125,
    kHatchBitmap = 158,
    kOpeningPanelBitmap = 174,
    kFirstCityPicture = 201,
};

// Builds the game palette (handing it to the host) and every surface. A
// bitmap the program does not carry leaves its surface empty, and whatever
// is drawn from it is left out.
void loadGraphics();
void releaseGraphics();

// The panel's background colour: pixel (0,0) of the parts bitmap.
uint8_t panelColour();
void fillPanelColour(Surface& dc, int x, int y, int w, int h);

// Stretches the whole bitmap resource `id` over (x, y, w, h); bitmaps that
// are not surfaces are decoded when first drawn and kept until the graphics
// are released.
void drawBitmapResource(Surface& dc, int id, int x, int y, int w, int h);
