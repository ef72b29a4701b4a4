#pragma once

#include <QString>

// Writes ARTDIR/contact-sheet.png: every bitmap of ARTDIR at 1:1 and 2:1,
// labelled with its file name, in the order of the resource numbers.
bool contactSheet(const QString& artDir);
