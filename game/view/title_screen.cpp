/*
 * Draws the title screen and the opening phase's panel into a surface, and fades introduction
 * lines in. The title screen is black, with the title picture at the top and the world map below
 * it, where each city gets its owner square and its masked label. The opening screen draws the
 * map, then picks by game.phaseStep between the black curtain with introduction lines and the
 * panel showing the acting city. fadeInText draws the same text in ever lighter greys and presents
 * the main window after each step.
 */
#include "view/title_screen.h"

#include <string>

#include "core/engine.h"
#include "core/state.h"
#include "host/host.h"
#include "resources/strings.h"
#include "view/drawing.h"
#include "view/graphics.h"
#include "view/map_geometry.h"
#include "view/map_view.h"
#include "view/message_area.h"
#include "view/palette.h"
#include "view/panel_buttons.h"
#include "view/raster.h"

namespace {

// The title picture is 180 pixels high, so every map marker and label is shifted down by this
// much.
constexpr int kTitleMapTop = 180;

constexpr int kIntroductionMargin = 16;

void drawCentredLine(Surface& dc, int y, const std::string& text) {
    drawText(dc, introductionLineField(y), introductionLineLeft(text), y, text, kWhite,
             kIntroductionFont);
}

}  // namespace

// With the 16-pixel margin the field spans x 16 to 624 and is the font height plus 6 tall.
ScreenRect introductionLineField(int y) {
    return {kIntroductionMargin, y, 640 - kIntroductionMargin, y + kIntroductionFont + 6};
}

int introductionLineLeft(const std::string& text) {
    const int width = textWidth(text, kIntroductionFont);
    const ScreenRect field = introductionLineField(0);
    // A text 200 wide fits the 608-wide field, so it starts at 320 - 100 = 220; a text 700 wide
    // starts at 16.
    return width > field.right - field.left ? field.left : 320 - width / 2;
}

void drawTitleScreen(Surface& dc) {
    fillRect(dc, 0, 0, 640, 442, kBlack);
    drawBitmapResource(dc, kTitleBitmap, 120, 0, 400, 180);
    drawBitmapResource(dc, kWorldMapBitmap, 0, kTitleMapTop, kMapWidth, kMapHeight);
    for (int id = 0; id < kCityCount; ++id) {
        const CityRecord& c = game.cities[id];
        drawOwnerSquare(dc, c.owner, c.markerRect.left, c.markerRect.top + kTitleMapTop);
        const ScreenRect label = labelMapRect(id);
        const int x = label.left, y = label.top + kTitleMapTop;
        const int w = label.right - label.left;
        // Each city has a 12-row strip in the label masks: the part at column 68 is ANDed first,
        // then the part at column 0 is painted.
        blitMask(dc, x, y, graphics.labelMasks, 68, 12 * id, w, 12, Rop::And);
        blitMask(dc, x, y, graphics.labelMasks, 0, 12 * id, w, 12, Rop::Paint);
    }
}

void drawOpeningScreen(Surface& dc) {
    showMap(dc, game.focusCity);
    // Steps are compared by order: from the curtain step on the panel is black, and the
    // introduction line shows from its step on, but the independence line shows only at exactly
    // its step.
    if (game.phaseStep >= kOpeningCurtain) {
        fillRect(dc, 0, kPanelTop, 640, 202, kBlack);
        if (game.phaseStep >= kOpeningIntroduction)
            drawCentredLine(dc, 300, loadString(StringId::Introduction));
        if (game.phaseStep == kOpeningIndependence)
            drawCentredLine(
                dc, 350, std::string(game.playerNationName()) + loadString(StringId::Independence));
        return;
    }
    drawBitmapResource(dc, kOpeningPanelBitmap, 0, kPanelTop, 640, 202);
    drawWrappedText(dc, {52, 304, 52 + 198, 304 + 64}, loadString(StringId::WorldSituation));
    const int city = game.actingCity;
    if (game.phaseStep >= kOpeningConfirmCity && city >= 0 && city < kCityCount) {
        drawOwnerSquare(dc, game.cities[city].owner, 310, 271);
        drawCityName(dc, city, 322, 267);
        drawRatingStars(dc, city, 538, 267);
        drawBitmapResource(dc, kFirstCityPicture + city, 304, 300, 70, 70);
        drawWrappedText(dc, {390, 304, 390 + 198, 304 + 64},
                        loadString(StringId::CityDescriptions, city));
    }
    drawMessageArea(dc);
    drawPanelButtons(dc);
}

void fadeInText(Surface& dc, int x, int y, const std::string& text, const ScreenRect& field) {
    constexpr int kFadeSteps = 17;
    for (int i = 0; i < kFadeSteps; ++i) {
        // The grey goes 0, 15, ..., 240; each pass draws over the last and is presented, then 4
        // ticks pass.
        const int grey = 15 * i;
        drawText(dc, field, x, y, text, nearestPaletteIndex(rgb(grey, grey, grey)),
                 kIntroductionFont);
        host().present(WindowId::Main);
        waitTicks(4);
    }
}
