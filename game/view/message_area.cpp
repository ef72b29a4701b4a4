#include "view/message_area.h"

#include <algorithm>

#include "resources/strings.h"
#include "view/drawing.h"
#include "view/graphics.h"
#include "view/palette.h"
#include "view/screen_font.h"

void drawMessageArea(Surface& dc) {
    // Both lines stay in the box: a long text never reaches the buttons
    // beside it, where nothing would clear it again.
    const ScreenRect box{16, 396, 16 + 489, 396 + 30};
    fillPanelColour(dc, box.left, box.top, box.right - box.left, box.bottom - box.top);
    drawText(dc, box, 24, 399, game.commandTitle, kBlack);
    drawText(dc, box, 36, 413, game.messageText, kBlack);
}

void drawWrappedText(Surface& dc, const ScreenRect& rect, const std::string& text) {
    // Below the rectangle a long text goes on; sideways it stays inside.
    const ScreenRect column{rect.left, rect.top, rect.right, dc.height};
    int y = rect.top;
    constexpr int kPanelFont = 12;
    for (const std::string& line : wrapScreenText(text, rect.right - rect.left, kPanelFont,
                                                  currentLanguage() == Language::English)) {
        drawText(dc, column, rect.left, y, line, kBlack);
        y += 16;
    }
}
