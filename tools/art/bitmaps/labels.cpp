// City names: the 128 x 16 name images of the panels (104) and the small
// white-on-black map labels with their silhouettes (105).
#include <QFontMetrics>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bitmaps.h"
#include "draw.h"
#include "resources/strings.h"
#include "world.h"

namespace bitmaps {

namespace {

QString cityName(int city) {
    return QString::fromUtf8(loadString(StringId::CityNames, city));
}

// One character of a map label, 8 x 11: the crisp 12-pixel glyph of the
// screen font, condensed to 8 columns by or-ing the columns that fall
// together, so that no stroke is lost (the labels give 8 pixels to a
// character).
QImage labelGlyph(QChar c) {
    QImage full(12, 12, QImage::Format_Grayscale8);
    full.fill(0);
    {
        QPainter p(&full);
        p.setFont(uiFont(12));
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 12, 12), Qt::AlignCenter, QString(c));
    }
    QImage small(8, 11, QImage::Format_Grayscale8);
    small.fill(0);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 12; ++x)
            if (full.constScanLine(y)[x] >= 128)
                small.scanLine(y)[std::clamp((x - 1) * 8 / 10, 0, 7)] = 255;
    return small;
}

// The letters of a Japanese label, w x 12: characters 8 pixels apart when
// the label was sized for the name; a label with room to spare spaces them a
// little wider, centred.
QImage japaneseLetters(const QString& name, int w) {
    QImage letters(w, 12, QImage::Format_Grayscale8);
    letters.fill(0);
    const int n = int(name.size());
    const int pitch = std::min(9, (w - 4) / n);
    const int start = (w - pitch * n) / 2 + (pitch - 8) / 2;
    for (int i = 0; i < name.size(); ++i) {
        const QImage g = labelGlyph(name[i]);
        const int x0 = start + (pitch - 8) * i;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 8; ++x)
                if (g.constScanLine(y)[x] && x0 + 8 * i + x < w)
                    letters.scanLine(y)[x0 + 8 * i + x] = 255;
    }
    return letters;
}

// The letters of an English label, 68 x 12: the name in the Latin face from
// column 1, on a common baseline. English names are longer than the labels
// the map gives them, so the game draws an English label as wide as its
// silhouette, growing away from the city's marker.
QImage englishLetters(const QString& name) {
    const QFont font = uiFont(9);
    if (QFontMetrics(font).horizontalAdvance(name) > 66) {
        std::fprintf(stderr, "the label \"%s\" is wider than 66 pixels\n", qPrintable(name));
        std::exit(1);
    }
    QImage drawn(80, 12, QImage::Format_Grayscale8);
    drawn.fill(0);
    {
        QPainter p(&drawn);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QPoint(8, 9), name);
    }
    // The first column of ink goes to column 1, beside the silhouette's edge.
    int first = drawn.width();
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.constScanLine(y)[x]) first = std::min(first, x);
    return drawn.copy(first - 1, 0, 68, 12);
}

}  // namespace

QImage cityNameStrip() {
    QImage img = canvas(128, 16 * kCityCount);
    QPainter p(&img);
    for (int c = 0; c < kCityCount; ++c)
        text(p, QRect(2, 16 * c + 2, 126, 13), cityName(c), kBlack, 12,
             Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

QImage labelMasks() {
    // Columns 0..67 the letters (white = 1), 68..135 the silhouette
    // (black = 0 inside): the letters grown by one pixel, within the label.
    const CityTable& table = art::scenarioCities();
    QImage img(136, 12 * kCityCount, QImage::Format_RGB32);
    img.fill(Qt::black);
    for (int c = 0; c < kCityCount; ++c) {
        int w = table[c].labelRect.right - table[c].labelRect.left;
        const QString name = cityName(c);
        const bool english = currentLanguage() == Language::English;
        const QImage letters = english ? englishLetters(name) : japaneseLetters(name, w);
        if (english) w = 68;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 68; ++x) {
                bool ink = x < w && letters.constScanLine(y)[x];
                bool inside = false;
                for (int dy = -1; dy <= 1 && !inside && x < w; ++dy)
                    for (int dx = -1; dx <= 1 && !inside; ++dx) {
                        const int yy = y + dy, xx = x + dx;
                        inside = yy >= 0 && yy < 12 && xx >= 0 && xx < w &&
                                 letters.constScanLine(yy)[xx];
                    }
                img.setPixel(x, 12 * c + y, ink ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
                img.setPixel(68 + x, 12 * c + y, inside ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            }
    }
    return img;
}

}  // namespace bitmaps
