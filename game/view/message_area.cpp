#include "view/message_area.h"

#include <algorithm>

#include "view/drawing.h"
#include "view/graphics.h"
#include "view/palette.h"

namespace {

std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xf0) return 4;
    if (lead >= 0xe0) return 3;
    if (lead >= 0xc0) return 2;
    return 1;
}

}  // namespace

void drawMessageArea(Surface& dc) {
    fillPanelColour(dc, 16, 396, 489, 30);
    drawText(dc, 24, 399, game.commandTitle, kBlack);
    drawText(dc, 36, 413, game.messageText, kBlack);
}

void drawWrappedText(Surface& dc, const ScreenRect& rect, const std::string& text) {
    const int width = rect.right - rect.left;
    std::size_t lineStart = 0, pos = 0;
    int y = 0;
    while (pos <= text.size()) {
        const std::size_t charLength =
            pos < text.size() ? std::min(utf8Length(text[pos]), text.size() - pos) : 0;
        const bool atEnd = pos == text.size();
        if (atEnd || textWidth(text.substr(lineStart, pos - lineStart + charLength)) > width) {
            drawText(dc, rect.left, rect.top + y, text.substr(lineStart, pos - lineStart), kBlack);
            lineStart = pos;
            y += 16;
        }
        pos += atEnd ? 1 : charLength;
    }
}
