// The two-line message box of the panel and word-wrapped text.
#pragma once

#include <string>

#include "core/state.h"
#include "view/surface.h"

// Clears the box and draws commandTitle and messageText.
void drawMessageArea(Surface& dc);

// Draws `text` in black from the rectangle's top-left, breaking a line
// before any character that would pass the rectangle's right edge (in English
// at the last blank before it); lines are
// 16 pixels apart and go on below the rectangle if the text is long.
void drawWrappedText(Surface& dc, const ScreenRect& rect, const std::string& text);
