#pragma once

#include <QString>

// Writes ARTDIR/contact-sheet.png: every bitmap of ARTDIR at 1:1 and 2:1,
// labelled with its file name, in the order of the resource numbers; and
// ARTDIR/contact-sheet-en.png, the same of the English bitmaps in ARTDIR/en.
bool contactSheet(const QString& artDir);
