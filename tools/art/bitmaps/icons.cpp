// The ten-key pad, the icons with their masks and the hatch pattern.
#include <QPainterPath>
#include <cmath>

#include "bitmaps.h"
#include "draw.h"

namespace bitmaps {

namespace {

// Keys of the pad as (left, top, right, bottom), in hit-test order.
const int kKeys[15][4] = {{0, 69, 23, 91},  {0, 46, 23, 69},  {23, 46, 46, 69}, {46, 46, 69, 69},
                          {0, 23, 23, 46},  {23, 23, 46, 46}, {46, 23, 69, 46}, {0, 0, 23, 23},
                          {23, 0, 46, 23},  {46, 0, 69, 23},  {23, 69, 46, 91}, {69, 0, 91, 23},
                          {69, 23, 91, 46}, {69, 46, 91, 69}, {46, 69, 91, 91}};

// Dimmed keys get the normal tile and differ only in grey ink; key 14 inks dark blue. Pressed keys
// move their caption one pixel right and down.
void keyCap(QPainter& p, const QRect& r, int key, Face face) {
    buttonTile(p, r, face == Face::Dimmed ? Face::Normal : face);
    const QColor ink = face == Face::Dimmed ? kShadow : key == 14 ? QColor(0, 0, 153) : kBlack;
    const QRect t = face == Face::Pressed ? r.translated(1, 1) : r;
    // Captions in the same heavy strokes as the panel's figures (MAX is too
    // small for it).
    auto label = [&](const QString& s, int size) {
        // Each stroke redraws the caption one pixel further right to thicken it, two strokes for
        // every key but 13. Dimmed keys put white copies one pixel lower-right underneath.
        const int strokes = key == 13 ? 1 : 2;
        for (int i = 0; i < strokes; ++i) {
            if (face == Face::Dimmed)
                text(p, t.translated(1 + i, 1), s, kWhite, size, Qt::AlignCenter);
        }
        for (int i = 0; i < strokes; ++i)
            text(p, t.translated(i, 0), s, ink, size, Qt::AlignCenter);
    };
    // Keys 0 to 9 show their digit, 10 shows "00", 11 "BS", 12 "C", 13 "MAX", and 14 the enter
    // arrow.
    if (key <= 9)
        label(QString::number(key), 16);
    else if (key == 10)
        label(QStringLiteral("00"), 14);
    else if (key == 11)
        label(QStringLiteral("BS"), 12);
    else if (key == 12)
        label(QStringLiteral("C"), 14);
    else if (key == 13)
        label(QStringLiteral("MAX"), 9);
    else {
        // The enter arrow: down, then left (↵).
        const QPoint c = t.center() + QPoint(1, 1);
        // The dimmed arrow's white copy sits one pixel right and down of the ink arrow drawn next.
        if (face == Face::Dimmed) {
            p.setPen(QPen(kWhite, 2));
            p.drawLine(c + QPoint(9, -5), c + QPoint(9, 2));
            p.drawLine(c + QPoint(9, 2), c + QPoint(-5, 2));
        }
        p.setPen(QPen(ink, 2));
        p.drawLine(c + QPoint(8, -6), c + QPoint(8, 1));
        p.drawLine(c + QPoint(8, 1), c + QPoint(-5, 1));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // The arrowhead is a filled triangle at the left end of the horizontal stroke.
        p.drawPolygon(QPolygon({c + QPoint(-9, 1), c + QPoint(-4, -4), c + QPoint(-4, 6)}));
    }
}

// The missile: a white body with a red nose and dark fins, pointing up
// before rotation.
void missile(QPainter& p, QPointF c, double degrees) {
    // save and restore keep the translation and rotation from reaching the next icon.
    p.save();
    p.translate(c);
    p.rotate(degrees);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(-1.5, -4, 3, 9));
    p.setBrush(QColor(255, 0, 0));
    p.drawPolygon(QPolygonF({QPointF(-1.5, -4), QPointF(0, -7.5), QPointF(1.5, -4)}));
    p.setBrush(QColor(153, 153, 153));
    p.drawPolygon(QPolygonF({QPointF(-1.5, 2), QPointF(-4, 6), QPointF(-1.5, 5)}));
    p.drawPolygon(QPolygonF({QPointF(1.5, 2), QPointF(4, 6), QPointF(1.5, 5)}));
    p.setBrush(QColor(255, 204, 0));
    p.drawRect(QRectF(-1, 5, 2, 2));
    p.restore();
}

// frame indexes three six-entry tables, so it must lie in 0 to 5. From frame 3 the inner circle
// rises one pixel; frames 2 to 4 add a pale core.
void explosion(QPainter& p, QPointF c, int frame) {
    // Six frames: a white flash grows into a fireball, then smoke.
    const double radius[6] = {2.5, 4.5, 6.5, 7.5, 7.5, 7};
    const QColor outer[6] = {QColor(255, 255, 0), QColor(255, 204, 0), QColor(255, 102, 0),
                             QColor(204, 51, 0),  QColor(153, 51, 0),  QColor(102, 102, 102)};
    const QColor inner[6] = {QColor(255, 255, 255), QColor(255, 255, 204), QColor(255, 255, 0),
                             QColor(255, 153, 0),   QColor(204, 102, 0),   QColor(153, 153, 153)};
    p.setPen(Qt::NoPen);
    p.setBrush(outer[frame]);
    p.drawEllipse(c, radius[frame], radius[frame]);
    p.setBrush(inner[frame]);
    p.drawEllipse(c + QPointF(0, frame >= 3 ? -1 : 0), radius[frame] * 0.55, radius[frame] * 0.55);
    if (frame >= 2 && frame <= 4) {
        p.setBrush(QColor(255, 255, 204));
        p.drawEllipse(c, 1.5, 1.5);
    }
}

// Draws 16 pixels wide from x. Missile subs get a bluer hull and two red marks, the other a teal
// hull and a yellow light on the tower; both sit on a blue line at row 13.
void subIcon(QPainter& p, int x, bool missileSub) {
    // A surfaced submarine seen from the side, 16 x 16.
    const QColor hull = missileSub ? QColor(102, 102, 153) : QColor(51, 102, 102);
    p.setPen(Qt::NoPen);
    p.setBrush(hull);
    p.drawRoundedRect(QRectF(x + 0.5, 8, 15, 5), 2.5, 2.5);
    p.drawRect(QRectF(x + 6, 4, 4, 5));
    p.setBrush(kWhite);
    p.drawRect(QRectF(x + 2, 9, 11, 1));
    if (missileSub) {
        p.setBrush(QColor(255, 0, 0));
        p.drawRect(QRectF(x + 10, 6, 3, 2));
        p.drawRect(QRectF(x + 3, 6, 2, 2));
    } else {
        p.setBrush(QColor(255, 204, 0));
        p.drawRect(QRectF(x + 7, 2, 2, 2));
    }
    p.setBrush(QColor(51, 153, 255));
    p.drawRect(QRectF(x + 0, 13, 16, 1));
}

// Each small sub is 6 rows high (y+1 to y+5), so two fit stacked at y 0 and 8 in the 16-row strip.
void smallSub(QPainter& p, int x, int y, bool missileSub) {
    p.setPen(Qt::NoPen);
    p.setBrush(missileSub ? QColor(153, 153, 204) : QColor(102, 204, 204));
    p.drawRect(x, y + 3, 12, 3);
    p.drawRect(x + 4, y + 1, 4, 2);
    p.setBrush(missileSub ? QColor(255, 0, 0) : QColor(255, 204, 0));
    p.drawRect(x + 9, y + 2, 2, 1);
}

// Ten vertices at 36-degree steps, starting straight up, alternating radius 7.5 and 3 around (x+8,
// 8.5).
void star(QPainter& p, int x) {
    QPolygonF s;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 3.0 : 7.5;
        s << QPointF(x + 8 + r * std::cos(a), 8.5 + r * std::sin(a));
    }
    p.setPen(QColor(204, 102, 0));
    p.setBrush(QColor(255, 204, 0));
    p.drawPolygon(s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 153));
    p.drawRect(QRectF(x + 7, 6, 2, 2));
}

}  // namespace

// The three faces stack 92 rows apart: normal from row 0, pressed from 92, dimmed from 184. Keys
// end at row 90 of each band, and the last band ends at row 274 of the 275.
QImage tenKeyPad() {
    QImage img = canvas(91, 275);
    QPainter p(&img);
    const Face faces[3] = {Face::Normal, Face::Pressed, Face::Dimmed};
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 15; ++k) {
            const auto& r = kKeys[k];
            keyCap(p, QRect(r[0], r[1] + 92 * s, r[2] - r[0], r[3] - r[1]), k, faces[s]);
        }
    // Rows 91 and 183 are the panel-grey separators between the bands.
    p.fillRect(0, 91, 91, 1, kPanel);
    p.fillRect(0, 183, 91, 1, kPanel);
    return img;
}

// Lays out one 16-pixel-high strip on black: twelve missiles in the first 192 columns, six
// explosion frames to column 287, the two subs at 288 and 304, the warhead pip at 321 to 326, the
// small subs at 328 and the star at 340. Without anti-aliasing every pixel keeps an exact drawn
// colour.
QImage icons() {
    QImage img = canvas(356, 16, kBlack);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Missile i is centred in its 16-pixel cell and turned 30i degrees clockwise, e.g. i = 3
    // points right.
    for (int i = 0; i < 12; ++i) missile(p, QPointF(16 * i + 8, 8), 30.0 * i);
    for (int f = 0; f < 6; ++f) explosion(p, QPointF(192 + 16 * f + 8, 8), f);
    subIcon(p, 288, true);
    subIcon(p, 304, false);
    // The warhead pip: a small missile standing up, 8 wide.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawRect(323, 3, 2, 2);
    p.setBrush(kWhite);
    p.drawRect(322, 5, 4, 7);
    p.setBrush(QColor(153, 153, 153));
    p.drawRect(321, 10, 1, 3);
    p.drawRect(326, 10, 1, 3);
    smallSub(p, 328, 0, true);
    smallSub(p, 328, 8, false);
    star(p, 340);
    return img;
}

QImage iconMasks() {
    // 0 (black) inside an icon: every pixel that is not the black background.
    // The black outlines inside the pictures are inside too, so a mask covers
    // its whole icon.
    const QImage pic = icons();
    QImage mask(pic.size(), QImage::Format_RGB32);
    mask.fill(Qt::white);
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (qRed(pic.pixel(x, y)) | qGreen(pic.pixel(x, y)) | qBlue(pic.pixel(x, y)))
                mask.setPixel(x, y, qRgb(0, 0, 0));
    return mask;
}

// A one-pixel checkerboard: (0,0) is white and (1,0) black.
QImage hatch() {
    QImage img(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            img.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return img;
}

}  // namespace bitmaps
