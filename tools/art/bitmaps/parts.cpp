// The parts bitmap: every button face (normal, pressed 148 rows lower and
// dimmed 296 rows lower), the digits, the season pictures and the nation
// squares, at the places the drawing code copies them from.
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "bitmaps.h"
#include "draw.h"
#include "resources/strings.h"
#include "view/menu_table.h"

namespace bitmaps {

namespace {

QRect toQRect(const MenuRect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// --- pictograms of the info buttons and window switches (about 16 x 16) ---

void soldierIcon(QPainter& p, QPoint c) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(51, 102, 51));
    p.drawRect(c.x() - 3, c.y() - 7, 6, 3);  // helmet
    p.setBrush(QColor(255, 204, 153));
    p.drawRect(c.x() - 2, c.y() - 4, 4, 3);  // face
    p.setBrush(QColor(51, 102, 51));
    p.drawRect(c.x() - 4, c.y() - 1, 8, 6);  // body
    p.drawRect(c.x() - 3, c.y() + 5, 2, 3);
    p.drawRect(c.x() + 1, c.y() + 5, 2, 3);
    p.setBrush(kBlack);
    p.drawRect(c.x() + 4, c.y() - 7, 1, 10);  // rifle
}

void resourceIcon(QPainter& p, QPoint c) {
    p.setPen(kBlack);
    p.setBrush(QColor(255, 204, 0));
    p.drawPolygon(QPolygon({c + QPoint(-7, 6), c + QPoint(-4, -2), c + QPoint(-1, 6)}));
    p.setBrush(QColor(0, 204, 255));
    p.drawPolygon(QPolygon({c + QPoint(0, 6), c + QPoint(4, -6), c + QPoint(7, 6)}));
}

void submarineIcon(QPainter& p, QPoint c, const QColor& hull) {
    p.setPen(kBlack);
    p.setBrush(hull);
    p.drawRoundedRect(QRect(c.x() - 7, c.y() - 1, 15, 5), 2, 2);
    p.drawRect(c.x() - 2, c.y() - 5, 4, 4);
    p.drawLine(c.x(), c.y() - 7, c.x(), c.y() - 5);
}

void pollutionIcon(QPainter& p, QPoint c) {
    p.setPen(kBlack);
    p.setBrush(kWhite);
    p.drawRect(c.x() - 7, c.y() - 3, 14, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 255));
    p.drawRect(c.x() - 5, c.y() - 1, 3, 4);
    p.setBrush(QColor(153, 0, 153));
    p.drawRect(c.x() - 2, c.y() - 1, 3, 4);
    p.setBrush(QColor(255, 0, 0));
    p.drawRect(c.x() + 1, c.y() - 1, 3, 4);
    p.setPen(kBlack);
    p.drawLine(c.x() - 7, c.y() - 6, c.x() + 6, c.y() - 6);
    p.drawLine(c.x() + 6, c.y() - 7, c.x() + 6, c.y() - 5);
}

void cityListIcon(QPainter& p, QPoint c) {
    p.setPen(kBlack);
    p.setBrush(kWhite);
    p.drawRect(c.x() - 6, c.y() - 7, 12, 14);
    for (int i = 0; i < 4; ++i) {
        p.fillRect(c.x() - 4, c.y() - 4 + 3 * i, 2, 2, QColor(255, 0, 0));
        p.fillRect(c.x() - 1, c.y() - 4 + 3 * i, 6, 1, kShadow);
    }
}

void marketIcon(QPainter& p, QPoint c) {
    p.setPen(kBlack);
    p.setBrush(kWhite);
    p.drawRect(c.x() - 7, c.y() - 7, 14, 14);
    const int xs[4] = {-5, -2, 1, 4}, tops[4] = {1, -2, -4, -1}, hs[4] = {4, 5, 3, 5};
    for (int i = 0; i < 4; ++i) {
        const QColor col = i % 2 ? QColor(255, 0, 0) : QColor(0, 0, 255);
        p.fillRect(c.x() + xs[i] + 1, c.y() + tops[i] - 1, 1, hs[i] + 2, col);
        p.fillRect(c.x() + xs[i], c.y() + tops[i], 3, hs[i], col);
    }
}

void tenKeyIcon(QPainter& p, QPoint c) {
    p.setPen(kBlack);
    p.setBrush(kShadow);
    p.drawRect(c.x() - 7, c.y() - 7, 14, 14);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) p.fillRect(c.x() - 5 + 4 * k, c.y() - 5 + 4 * r, 3, 3, kWhite);
}

void buttonPicture(QPainter& p, int entry, QPoint c) {
    switch (entry) {
        case 1:
            soldierIcon(p, c);
            break;
        case 2:
            resourceIcon(p, c);
            break;
        case 3:
            submarineIcon(p, c + QPoint(0, 2), QColor(102, 102, 153));
            break;
        case 4:
            pollutionIcon(p, c);
            break;
        case 5:
            cityListIcon(p, c);
            break;
        case 6:
            marketIcon(p, c);
            break;
        case 7:
            tenKeyIcon(p, c);
            break;
    }
}

// --- the faces ---

// A menu tile: categories and sub-menu entries. The caption's "▶" is drawn
// as a small arrow at the right edge.
void menuTile(QPainter& p, const QRect& r, const QString& captionText, Face face,
              int pixelSize = 12) {
    buttonTile(p, r, face);
    QString s = captionText;
    const bool opens = s.endsWith(QStringLiteral("▶"));
    if (opens) s = s.left(s.size() - 1).trimmed();
    QRect textRect = r.adjusted(2, 0, opens ? -9 : -2, 0);
    const QPoint shift = face == Face::Pressed ? QPoint(1, 1) : QPoint(0, 0);
    // An English caption keeps a pixel of air inside the bevel.
    p.setFont(uiFont(pixelSize));
    if (currentLanguage() == Language::English &&
        p.fontMetrics().horizontalAdvance(s) > textRect.width() - 4) {
        std::fprintf(stderr, "the caption \"%s\" is too wide for its tile\n", qPrintable(s));
        std::exit(1);
    }
    caption(p, textRect, s, face, pixelSize);
    if (opens) {
        const QColor arrow = face == Face::Highlight ? kWhite : kBlack;
        const int x = r.right() - 7 + shift.x(), y = r.center().y() + shift.y();
        p.setPen(Qt::NoPen);
        p.setBrush(face == Face::Dimmed ? kShadow : arrow);
        p.drawPolygon(QPolygon({QPoint(x, y - 4), QPoint(x + 4, y), QPoint(x, y + 4)}));
    }
}

void pictureTile(QPainter& p, const QRect& r, int entry, Face face) {
    buttonTile(p, r, face);
    QPoint c = r.center() + QPoint(1, 1);
    if (face == Face::Pressed) c += QPoint(1, 1);
    if (face == Face::Dimmed) {
        // Engrave the picture: draw it, then flatten it to grey tones.
        QImage pic = canvas(r.width(), r.height());
        {
            QPainter q(&pic);
            buttonPicture(q, entry, c - r.topLeft());
        }
        for (int y = 3; y < r.height() - 3; ++y)
            for (int x = 3; x < r.width() - 3; ++x) {
                const QRgb px = pic.pixel(x, y);
                if (px == kPanel.rgb()) continue;
                p.setPen(qGray(px) < 150 ? kShadow : kWhite);
                p.drawPoint(r.left() + x, r.top() + y);
            }
        return;
    }
    buttonPicture(p, entry, c);
}

// The action button faces, 108 x 32, with the button itself at rows 4..27.
// An English pair whose captions would touch the bevel at 12 pixels is drawn
// at 11.
void actionFace(QPainter& p, int x, int y, const QString& left, const QString& right, Face face) {
    // An English pair whose longer word would not keep clear of its 48-pixel button's bevels
    // (two pixels each side, and as much again of air) is set in the narrow cut.
    p.setFont(uiFont(12));
    const bool narrow = currentLanguage() == Language::English && !right.isEmpty() &&
                        std::max(p.fontMetrics().horizontalAdvance(left),
                                 p.fontMetrics().horizontalAdvance(right)) > 48 - 2 - 2 * 4;
    auto one = [&](const QRect& r, const QString& s) {
        buttonTile(p, r, face == Face::Dimmed ? Face::Normal : face);
        caption(p, r, s, face, narrow ? 13 : 12, narrow);
    };
    if (right.isEmpty()) {
        one(QRect(x, y + 4, 104, 24), left);
    } else {
        one(QRect(x, y + 4, 48, 24), left);
        one(QRect(x + 56, y + 4, 48, 24), right);
    }
}

void amountFrame(QPainter& p, int x, int y) {
    // The display at (16, 8) 76 x 16 of the face; a sunken well around it.
    p.fillRect(x + 12, y + 4, 84, 24, kPanel);
    bevel(p, QRect(x + 12, y + 4, 84, 24), true);
}

// --- season pictures, 32 x 32 ---

void seasonPicture(QPainter& p, int x, int y, int season) {
    const QRect r(x, y, 32, 32);
    p.save();
    p.setClipRect(r);
    p.translate(x, y);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    switch (season) {
        case 0: {  // spring: cherry blossoms on a branch under a pale sky
            p.fillRect(0, 0, 32, 32, QColor(204, 255, 255));
            p.fillRect(0, 24, 32, 8, QColor(153, 204, 102));
            p.setPen(QPen(QColor(102, 51, 0), 2));
            p.drawLine(0, 8, 30, 20);
            p.drawLine(14, 14, 18, 4);
            p.setPen(Qt::NoPen);
            const QPoint flowers[] = {{6, 7}, {13, 11}, {22, 15}, {18, 4}, {27, 21}, {9, 14}};
            for (QPoint f : flowers) {
                p.setBrush(QColor(255, 153, 204));
                for (QPoint d : {QPoint(-2, 0), QPoint(2, 0), QPoint(0, -2), QPoint(0, 2)})
                    p.drawRect(QRect(f + d - QPoint(1, 1), QSize(2, 2)));
                p.setBrush(QColor(255, 255, 153));
                p.drawRect(QRect(f - QPoint(0, 0), QSize(1, 1)));
            }
            break;
        }
        case 1: {  // summer: the sun over the sea and a beach
            p.fillRect(0, 0, 32, 32, QColor(51, 153, 255));
            p.setBrush(QColor(255, 204, 0));
            p.drawEllipse(QPoint(22, 9), 6, 6);
            p.setPen(QColor(255, 255, 0));
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                p.drawLine(QPointF(22 + 8 * std::cos(a), 9 + 8 * std::sin(a)),
                           QPointF(22 + 10 * std::cos(a), 9 + 10 * std::sin(a)));
            }
            p.setPen(Qt::NoPen);
            p.fillRect(0, 18, 32, 8, QColor(0, 102, 204));
            p.fillRect(0, 20, 32, 1, QColor(102, 204, 255));
            p.fillRect(4, 23, 10, 1, QColor(102, 204, 255));
            p.fillRect(0, 26, 32, 6, QColor(255, 204, 102));
            break;
        }
        case 2: {  // autumn: a red maple leaf
            p.fillRect(0, 0, 32, 32, QColor(255, 255, 204));
            QPainterPath leaf;
            const double cx = 16, cy = 15;
            for (int i = 0; i <= 10; ++i) {
                const double a = -M_PI / 2 + i * 2 * M_PI / 10;
                const double rr = i % 2 ? 5.5 : 12.5;
                const QPointF q(cx + rr * std::cos(a), cy + rr * std::sin(a) * 0.9);
                if (i == 0)
                    leaf.moveTo(q);
                else
                    leaf.lineTo(q);
            }
            p.setBrush(QColor(204, 51, 0));
            p.drawPath(leaf);
            p.setPen(QColor(153, 0, 0));
            p.drawLine(16, 15, 16, 30);
            p.drawLine(16, 15, 9, 9);
            p.drawLine(16, 15, 23, 9);
            break;
        }
        case 3: {  // winter: snow on a dark sky and a snowman
            p.fillRect(0, 0, 32, 32, QColor(0, 0, 102));
            p.fillRect(0, 25, 32, 7, kWhite);
            p.setBrush(kWhite);
            p.drawEllipse(QPoint(16, 21), 6, 6);
            p.drawEllipse(QPoint(16, 11), 4, 4);
            p.setBrush(QColor(255, 102, 0));
            p.drawRect(16, 11, 3, 1);
            p.setBrush(kBlack);
            p.drawRect(14, 9, 1, 1);
            p.drawRect(17, 9, 1, 1);
            p.drawRect(12, 5, 8, 2);
            p.drawRect(13, 2, 6, 3);
            p.setBrush(kWhite);
            const QPoint flakes[] = {{3, 3}, {8, 10}, {26, 4}, {28, 14}, {4, 18}, {23, 8}, {10, 2}};
            for (QPoint f : flakes) p.drawRect(QRect(f, QSize(1, 1)));
            break;
        }
    }
    p.restore();
    p.setPen(kBlack);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// glyph 0..9 a digit, 10 the asterisk, 11 the blank, 12 the decimal point
void drawDigitFace(QImage& img, int x, int y, int glyph, bool small) {
    const int w = small ? (glyph == 12 ? 3 : 7) : 8, h = small ? 14 : 16;
    QPainter p(&img);
    p.fillRect(x, y, w, h, kPanel);
    if (glyph == 11) return;
    if (glyph == 12) {
        p.fillRect(x + 1, y + 10, 2, 2, kBlack);
        return;
    }
    p.setClipRect(x, y, w, h);
    const QString s = glyph == 10 ? QStringLiteral("*") : QString::number(glyph);
    // The large digits are drawn twice, a pixel apart, for strokes that
    // read at a glance on the panel.
    const QRect r(x - (small ? 0 : 1), y + (small ? 0 : 1), w, h);
    text(p, r, s, kBlack, small ? 14 : 16, Qt::AlignCenter);
    if (!small) text(p, r.translated(1, 0), s, kBlack, 16, Qt::AlignCenter);
}

// The digits are the same in every language.
void drawDigit(QImage& img, int x, int y, int glyph, bool small) {
    const Language language = currentLanguage();
    setLanguage(Language::Japanese);
    drawDigitFace(img, x, y, glyph, small);
    setLanguage(language);
}

}  // namespace

QImage partsBitmap() {
    QImage img = canvas(540, 352);
    QPainter p(&img);

    // Action button faces, normal and pressed.
    const struct {
        int x;
        QString left, right;
    } faces[] = {{0, QString::fromUtf8(menuCaption(8)), QString()},
                 {108, say("キャンセル", "Cancel"), QString()},
                 {216, QString::fromUtf8(menuCaption(9)), QString::fromUtf8(menuCaption(10))},
                 {324, say("退却", "Retreat"), say("戦闘", "Battle")},
                 {432, say("決定", "Confirm"), QString()}};
    for (const auto& f : faces) {
        actionFace(p, f.x, 0, f.left, f.right, Face::Normal);
        actionFace(p, f.x, kMenuPressedShift, f.left, f.right, Face::Pressed);
    }
    actionFace(p, 0, 296, faces[0].left, QString(), Face::Dimmed);
    amountFrame(p, 108, 296);

    // Categories of the command bar, the info buttons and the window
    // switches: normal, pressed (categories highlighted) and dimmed.
    for (int e = 11; e <= 15; ++e) {
        const QRect r = toQRect(menuTable[e].imageRect);
        const QString s = QString::fromUtf8(menuCaption(e));
        // English words are longer: the five categories share a smaller size.
        const int size = currentLanguage() == Language::English ? 11 : 12;
        menuTile(p, r, s, Face::Normal, size);
        menuTile(p, r.translated(0, kMenuPressedShift), s, Face::Highlight, size);
        menuTile(p, r.translated(0, kMenuDimmedShift), s, Face::Dimmed, size);
    }
    for (int e = 1; e <= 7; ++e) {
        const QRect r = toQRect(menuTable[e].imageRect);
        pictureTile(p, r, e, Face::Normal);
        pictureTile(p, r.translated(0, kMenuPressedShift), e, Face::Pressed);
        if (e <= 4) pictureTile(p, r.translated(0, kMenuDimmedShift), e, Face::Dimmed);
    }

    // Sub-menu entries. Several entries share one image (the same caption at
    // the same place), and neighbouring images share their frame lines, so
    // every tile is drawn once, in table order, from its first entry.
    for (int e = 16; e < kMenuEntryCount; ++e) {
        const QRect r = toQRect(menuTable[e].imageRect);
        const QString s = QString::fromUtf8(menuCaption(e));
        menuTile(p, r, s, Face::Normal);
        menuTile(p, r.translated(0, kMenuPressedShift), s, Face::Highlight);
    }
    // An image that starts one row above its tile shows that row as the tile
    // above's frame: restore the frames that later tiles painted over.
    for (int e = 16; e < kMenuEntryCount; ++e) {
        const QRect r = toQRect(menuTable[e].imageRect);
        for (int shift : {0, kMenuPressedShift}) {
            p.setPen(kBlack);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.translated(0, shift).adjusted(0, 0, -1, -1));
        }
    }

    // Digits, asterisks, blanks and the decimal point.
    p.end();
    for (int d = 0; d < 10; ++d) {
        drawDigit(img, 216 + 8 * d, 296, d, false);
        drawDigit(img, 216 + 7 * d, 312, d, true);
    }
    drawDigit(img, 296, 296, 10, false);
    drawDigit(img, 296, 312, 11, false);
    drawDigit(img, 286, 312, 12, true);
    drawDigit(img, 289, 312, 10, true);
    p.begin(&img);

    for (int s = 0; s < 4; ++s) seasonPicture(p, 304 + 32 * s, 296, s);

    const QColor nations[5] = {QColor(255, 0, 0), QColor(204, 255, 0), QColor(0, 255, 102),
                               QColor(0, 102, 255), QColor(204, 0, 255)};
    for (int n = 0; n < 5; ++n) {
        p.fillRect(432 + 8 * n, 296, 8, 8, kBlack);
        p.fillRect(433 + 8 * n, 297, 6, 6, nations[n]);
    }
    return img;
}

}  // namespace bitmaps
