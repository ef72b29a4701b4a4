/*
 * Drawing helpers shared by the bitmap generators: fonts, bevels, button tiles and captions
 * painted with QPainter onto RGB canvases. All text goes through text(), which sets the font from
 * uiFont and ends the process if the string is wider than its rectangle. uiFont also ends the
 * process when the wanted family is not installed, so a run either places every caption in its
 * field or stops. buttonTile and caption switch on Face to give each button state its look, and
 * both build on bevel's two-pixel edges.
 */
#include "draw.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <cstdio>
#include <cstdlib>

#include "resources/strings.h"

namespace bitmaps {

QImage canvas(int w, int h, const QColor& fill) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// Japanese uses IPAGothic; English uses Liberation Sans, or its narrow cut when asked. Turning
// anti-aliasing off keeps glyph pixels in the pen colour with no blended shades.
QFont uiFont(int pixelSize, bool bold, bool narrow) {
    const QString family = currentLanguage() == Language::English
                               ? (narrow ? QStringLiteral("Liberation Sans Narrow")
                                         : QStringLiteral("Liberation Sans"))
                               : QStringLiteral("IPAGothic");
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferFullHinting);
    // English letters stand whole advances apart, as the screen font sets them.
    if (currentLanguage() == Language::English) f.setKerning(false);
    // Qt substitutes a fallback font silently, so the family it resolved is compared with the one
    // asked for, and the process exits on a mismatch.
    if (QFontInfo(f).family() != family) {
        std::fprintf(stderr, "the font %s is not installed\n", qPrintable(family));
        std::exit(1);
    }
    return f;
}

QString say(const char* japanese, const char* english) {
    return QString::fromUtf8(currentLanguage() == Language::English ? english : japanese);
}

// Two nested one-pixel frames. Raised is white then light on the top and left, dark then shadow on
// the bottom and right; sunken swaps them. The top and left lines stop one pixel short, so the
// bottom and right lines own the corners.
void bevel(QPainter& p, const QRect& r, bool sunken) {
    const QColor tl1 = sunken ? kShadow : kWhite, br1 = sunken ? kWhite : kDark;
    const QColor tl2 = sunken ? kDark : kLight, br2 = sunken ? kLight : kShadow;
    auto frame = [&](const QRect& q, const QColor& tl, const QColor& br) {
        p.setPen(tl);
        p.drawLine(q.left(), q.top(), q.right() - 1, q.top());
        p.drawLine(q.left(), q.top(), q.left(), q.bottom() - 1);
        p.setPen(br);
        p.drawLine(q.left(), q.bottom(), q.right(), q.bottom());
        p.drawLine(q.right(), q.top(), q.right(), q.bottom());
    };
    frame(r, tl1, br1);
    frame(r.adjusted(1, 1, -1, -1), tl2, br2);
}

// The black frame is drawn one pixel smaller because a one-pixel pen's rectangle covers width + 1
// columns. Dimmed shares the normal tile, since caption alone tells the two apart. Highlight has
// no bevel, only navy with a blue border.
void buttonTile(QPainter& p, const QRect& r, Face face) {
    p.setPen(kBlack);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect inner = r.adjusted(1, 1, -1, -1);
    switch (face) {
        case Face::Normal:
        case Face::Dimmed:
            p.fillRect(inner, kPanel);
            bevel(p, inner, false);
            break;
        case Face::Pressed:
            p.fillRect(inner, kPanel);
            bevel(p, inner, true);
            break;
        case Face::Highlight:
            p.fillRect(inner, kNavy);
            p.setPen(QColor(0, 0, 255));
            p.drawRect(inner.adjusted(0, 0, -1, -1));
            break;
    }
}

void text(QPainter& p, const QRect& r, const QString& s, const QColor& colour, int pixelSize,
          int flags, bool bold, bool narrow) {
    p.setFont(uiFont(pixelSize, bold, narrow));
    // The width is measured in the font just set; an over-wide string exits before anything is
    // drawn.
    if (p.fontMetrics().horizontalAdvance(s) > r.width()) {
        std::fprintf(stderr, "\"%s\" is wider than its %d pixels\n", qPrintable(s), r.width());
        std::exit(1);
    }
    p.setPen(colour);
    p.drawText(r, flags, s);
}

// Pressed text moves one pixel right and down, following the sunken bevel. Dimmed text is drawn
// white one pixel lower-right and then shadow grey on top, which makes it look engraved.
void caption(QPainter& p, const QRect& r, const QString& s, Face face, int pixelSize, bool narrow) {
    const int flags = Qt::AlignCenter;
    switch (face) {
        case Face::Normal:
            text(p, r, s, kBlack, pixelSize, flags, false, narrow);
            break;
        case Face::Pressed:
            text(p, r.translated(1, 1), s, kBlack, pixelSize, flags, false, narrow);
            break;
        case Face::Highlight:
            text(p, r, s, kWhite, pixelSize, flags, false, narrow);
            break;
        case Face::Dimmed:
            text(p, r.translated(1, 1), s, kWhite, pixelSize, flags, false, narrow);
            text(p, r, s, kShadow, pixelSize, flags, false, narrow);
            break;
    }
}

}  // namespace bitmaps
