/*
 * Draws the three small windows from the game state. Each one first lays its background bitmap
 * resource, then draws the figures, picture or text on top.
 */
#include "view/floating_windows.h"

#include "core/state.h"
#include "view/drawing.h"
#include "view/graphics.h"
#include "view/message_area.h"
#include "view/raster.h"

void drawDateWindow(Surface& dc) {
    drawBitmapResource(dc, kDateWindowBitmap, 0, 0, 176, 48);
    // March to May spring, June to August summer, and so on.
    const int season = ((game.month + 9) % 12) / 3;
    drawParts(dc, 304 + 32 * season, 296, 32, 32, 8, 8);
    drawNumber(dc, 64, 16, 4, game.year);
    drawNumber(dc, 120, 16, 2, game.month);
}

void drawReportWindow(Surface& dc) {
    drawBitmapResource(dc, kReportWindowBitmap, 0, 0, 320, 112);
    // Only ids 113..121 are drawn. Any other value leaves the frame empty.
    if (game.reportPicture >= kHitPicture && game.reportPicture <= kAcceptedPicture)
        drawBitmapResource(dc, game.reportPicture, 8, 8, 96, 96);
    drawWrappedText(dc, {120, 26, 300, 90}, game.reportText);
}

void drawTenKeyWindow(Surface& dc) {
    const bool active = game.inputMode == kInputAmount || game.inputMode == kInputBattleAmount;
    blit(dc, 0, 0, graphics.tenKeyBitmap, 0, active ? 0 : 184, 91, 91);
}
