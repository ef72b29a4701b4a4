// The small windows beside the main one: the date window and the ten-key
// pad's picture.
#pragma once

#include "view/surface.h"

// The season's picture, the year and the month.
void drawDateWindow(Surface& dc);
// The report of an event: its picture and its text.
void drawReportWindow(Surface& dc);
// The pad, normal while an amount is entered, inactive otherwise.
void drawTenKeyWindow(Surface& dc);
