// Small drawing kit of the interface bitmaps: the colours of the panels,
// Windows-style bevels and crisp (not anti-aliased) captions, in the
// language the bitmaps are being drawn for (resources/strings.h).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace bitmaps {

// Colours that are exact entries of the shared colour table, so that a
// picture drawn with them converts to palette indices without any change.
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kPanel(204, 204, 204);  // index 188, the panel colour
inline const QColor kLight(238, 238, 238);
inline const QColor kShadow(128, 128, 128);
inline const QColor kDark(85, 85, 85);
inline const QColor kNavy(0, 0, 128);

// An RGB canvas filled with one colour.
QImage canvas(int w, int h, const QColor& fill = kPanel);

// The face of the language's captions at a pixel size, without
// anti-aliasing: IPAGothic for Japanese, Liberation Sans for English (its narrow cut for
// captions that need the room).
QFont uiFont(int pixelSize, bool bold = false, bool narrow = false);

// The caption in the language being drawn: `japanese` or `english` (UTF-8).
QString say(const char* japanese, const char* english);

// A raised (or, with `sunken`, pressed-in) bevel of two pixels inside r.
void bevel(QPainter& p, const QRect& r, bool sunken);

// A button tile: 1-pixel black frame, then a raised bevel over the panel
// colour (normal), a sunken one (pressed) or the menu highlight (navy).
enum class Face { Normal, Pressed, Highlight, Dimmed };
void buttonTile(QPainter& p, const QRect& r, Face face);

// Text centred in r; a dimmed caption is engraved (white under grey).
// Text wider than r stops the program: a caption never leaves its field.
void caption(QPainter& p, const QRect& r, const QString& text, Face face, int pixelSize = 12,
             bool narrow = false);
void text(QPainter& p, const QRect& r, const QString& text, const QColor& colour, int pixelSize,
          int flags = Qt::AlignCenter, bool bold = false, bool narrow = false);

}  // namespace bitmaps
