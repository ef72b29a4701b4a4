// The interface and map bitmaps, each drawn as RGB in exact palette colours
// (or as a white-on-black mask for the 1-bit ones).
#pragma once

#include <QImage>

namespace bitmaps {

QImage worldMap();       // 101, 640 x 240
QImage playPanel();      // 102, 640 x 202
QImage partsBitmap();    // 103, 540 x 352
QImage cityNameStrip();  // 104, 128 x 560
QImage labelMasks();     // 105, 136 x 420, mask
QImage battlePanel();    // 106, 640 x 202
QImage tenKeyPad();      // 108, 91 x 275
QImage icons();          // 109, 356 x 16
QImage iconMasks();      // 110, 356 x 16, mask
QImage dateWindow();     // 111, 176 x 48
QImage reportWindow();   // 112, 320 x 112
QImage hatch();          // 158, 8 x 8, mask
QImage marketChart();    // 173, 232 x 165
QImage openingPanel();   // 174, 640 x 202

}  // namespace bitmaps
