// The large pictures: the battle picture, the title, both endings and the
// about box.
#include <QFont>
#include <QFontInfo>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "emblems.h"
#include "paint.h"

namespace pictures {

namespace {

constexpr int F = Supersampled::kFactor;

void stars(QPainter& p, QRectF area, int count, uint32_t seed) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + noise(i * 1.7, 0.3, seed) * area.width(),
                        area.top() + noise(i * 2.9, 5.1, seed) * area.height());
        const double b = noise(i * 0.7, 9.9, seed);
        p.setBrush(QColor(255, 255, 255, int(90 + 165 * b)));
        const double r = b > 0.9 ? 0.7 : 0.35;
        p.drawEllipse(c, r, r);
    }
}

// Fades the picture's left and right edges (and with `allSides` also top and
// bottom) into black, where it meets the black screen.
void vignette(QPainter& p, QRectF area, double margin, bool allSides = false) {
    const QColor clear(0, 0, 0, 0), black(0, 0, 0, 255);
    const QLinearGradient l =
        ramp({area.left(), 0}, {area.left() + margin, 0}, {{0, black}, {1, clear}});
    p.fillRect(QRectF(area.left(), area.top(), margin, area.height()), l);
    const QLinearGradient r =
        ramp({area.right(), 0}, {area.right() - margin, 0}, {{0, black}, {1, clear}});
    p.fillRect(QRectF(area.right() - margin, area.top(), margin, area.height()), r);
    if (!allSides) return;
    const QLinearGradient t =
        ramp({0, area.top()}, {0, area.top() + margin}, {{0, black}, {1, clear}});
    p.fillRect(QRectF(area.left(), area.top(), area.width(), margin), t);
    const QLinearGradient b =
        ramp({0, area.bottom()}, {0, area.bottom() - margin}, {{0, black}, {1, clear}});
    p.fillRect(QRectF(area.left(), area.bottom() - margin, area.width(), margin), b);
}

// A trail of a missile in flight, with a glowing head.
void trail(QPainter& p, QPointF from, QPointF control, QPointF to, QColor colour) {
    QPainterPath path(from);
    path.quadTo(control, to);
    for (int i = 3; i >= 0; --i) {
        QColor c = colour;
        c.setAlpha(40 + 50 * (3 - i));
        p.setPen(QPen(c, 0.6 + i * 0.9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    glow(p, to, 4.5, QColor(255, 250, 220, 255));
}

// A tank seen from the side, outlined so that it stands out from the ground.
void tankSilhouette(QPainter& p, QPointF at, double scale, bool facingRight, QColor body) {
    p.save();
    p.translate(at);
    p.scale(facingRight ? scale : -scale, scale);
    const QPen edge(QColor(20, 18, 14), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(edge);
    p.setBrush(QColor(44, 42, 36));
    p.drawRoundedRect(QRectF(-15, -4.5, 30, 7), 3.5, 3.5);
    p.setBrush(
        ramp({0, -10}, {0, -3}, {{0, body.lighter(150)}, {0.5, body}, {1, body.darker(150)}}));
    QPolygonF hull;
    hull << QPointF(-17, -4) << QPointF(-14, -10) << QPointF(14, -10) << QPointF(18, -5)
         << QPointF(16, -3) << QPointF(-16, -3);
    p.drawPolygon(hull);
    p.setBrush(ramp({0, -15}, {0, -10}, {{0, body.lighter(160)}, {1, body.darker(120)}}));
    QPolygonF turret;
    turret << QPointF(-8, -10) << QPointF(-6, -15.5) << QPointF(5, -15.5) << QPointF(9, -12.5)
           << QPointF(8, -10);
    p.drawPolygon(turret);
    p.drawRect(QRectF(8, -13.8, 14, 1.8));
    p.setBrush(QColor(90, 88, 76));
    for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(-11.5 + i * 4.6, -1), 1.9, 1.9);
    p.restore();
}

QImage battle() {
    Supersampled s(190, 93, Qt::black);
    QPainter& p = s.painter();
    const QLinearGradient skyG =
        ramp({0, 0}, {0, 60},
             {{0, QColor(60, 40, 60)}, {0.6, QColor(200, 100, 50)}, {1, QColor(250, 180, 90)}});
    p.fillRect(QRectF(0, 0, 190, 60), skyG);
    // A burning city on the horizon.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 40, 44));
    for (int i = 0; i < 26; ++i) {
        const double w = 4 + 6 * noise(i, 1, 51), h = 6 + 16 * noise(i, 2, 51);
        p.drawRect(QRectF(i * 7.6 - 2, 56 - h, w, h + 4));
    }
    billow(p, {46, 34}, 16, 12, 5, QColor(120, 100, 100), QColor(40, 30, 34), 52, 26);
    billow(p, {150, 28}, 20, 14, 6, QColor(130, 110, 100), QColor(40, 30, 34), 53, 30);
    glow(p, {46, 52}, 14, QColor(255, 140, 40, 200));
    glow(p, {150, 52}, 16, QColor(255, 140, 40, 200));
    // Rolling ground, darker in front.
    QPainterPath hills;
    hills.moveTo(0, 93);
    hills.lineTo(0, 60);
    hills.cubicTo(40, 54, 80, 64, 120, 58);
    hills.cubicTo(150, 54, 170, 58, 190, 56);
    hills.lineTo(190, 93);
    hills.closeSubpath();
    p.setBrush(ramp({0, 56}, {0, 93}, {{0, QColor(150, 122, 82)}, {1, QColor(104, 80, 52)}}));
    p.drawPath(hills);
    // Craters.
    for (int i = 0; i < 9; ++i) {
        const QPointF c(10 + noise(i, 3, 54) * 170, 66 + noise(i, 4, 54) * 24);
        p.setBrush(QColor(60, 44, 30));
        p.drawEllipse(c, 5 + 3 * noise(i, 5, 54), 1.6);
        p.setBrush(QColor(176, 150, 106));
        p.drawEllipse(c - QPointF(0, 1.2), 4, 0.7);
    }
    // Shell bursts.
    billow(p, {100, 62}, 10, 8, 4, QColor(255, 210, 110), QColor(160, 50, 20), 56, 18);
    glow(p, {100, 64}, 9, QColor(255, 255, 210, 255));
    // The far tanks of both sides.
    tankSilhouette(p, {76, 66}, 1.0, true, QColor(86, 104, 50));
    tankSilhouette(p, {128, 64}, 0.95, false, QColor(120, 110, 92));
    // Tracers across the field.
    for (int i = 0; i < 7; ++i) {
        const double y = 62 + noise(i, 6, 55) * 14;
        const double x = 50 + noise(i, 7, 55) * 80;
        p.setPen(QPen(QColor(255, 240, 150, 230), 0.7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + 9, y - 1.5 + noise(i, 8, 55) * 3));
    }
    // The near tanks, facing each other, one of them firing.
    tankSilhouette(p, {34, 88}, 1.7, true, QColor(92, 112, 52));
    tankSilhouette(p, {158, 88}, 1.7, false, QColor(132, 120, 98));
    billow(p, {148, 74}, 6, 4, 2.6, QColor(255, 200, 100), QColor(150, 50, 20), 57, 12);
    glow(p, {72, 65.5}, 5, QColor(255, 240, 170, 255));
    return s.result();
}

// The crisp 12-pixel face of the captions on the pictures: the face the
// language's panels are lettered in.
QFont captionFont(bool english) {
    QFont font(english ? "Liberation Sans" : "IPAGothic");
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    if (english) {
        // Whole pixels between letters, as the screen font sets them.
        font.setHintingPreference(QFont::PreferFullHinting);
        font.setKerning(false);
    }
    if (QFontInfo(font).family() != font.family()) {
        std::fprintf(stderr, "make-pictures: the font %s is not installed\n",
                     qPrintable(font.family()));
        std::exit(1);
    }
    return font;
}

QImage title(bool english) {
    Supersampled s(400, 180, Qt::black);
    QPainter& p = s.painter();
    const QLinearGradient space =
        ramp({0, 0}, {0, 180}, {{0, QColor(0, 0, 8)}, {1, QColor(10, 16, 48)}});
    p.fillRect(QRectF(0, 0, 400, 180), space);
    stars(p, QRectF(0, 0, 400, 180), 260, 61);
    glow(p, {292, 86}, 96, QColor(60, 110, 220, 110));
    QImage& big = s.suspend();
    drawGlobe(big, QPointF(292 * F, 86 * F), 78 * F,
              {60, 28, QColor(22, 60, 140), QColor(90, 130, 60)});
    s.resume();
    // Missiles crossing the globe.
    trail(p, {218, 150}, {250, 20}, {330, 40}, QColor(255, 220, 160));
    trail(p, {360, 160}, {330, 40}, {262, 52}, QColor(255, 200, 160));
    trail(p, {270, 170}, {300, 80}, {352, 92}, QColor(255, 230, 180));
    vignette(p, QRectF(0, 0, 400, 180), 36);
    const QLinearGradient bottom =
        ramp({0, 150}, {0, 180}, {{0, QColor(0, 0, 0, 0)}, {1, QColor(0, 0, 0, 255)}});
    p.fillRect(QRectF(0, 150, 400, 30), bottom);
    drawLogo(p, {26, 54}, 58, QColor(255, 80, 40));
    // Underline in the five nations' colours.
    const QColor nations[5] = {
        {255, 0, 0}, {204, 255, 0}, {0, 255, 102}, {0, 102, 255}, {204, 0, 255}};
    for (int i = 0; i < 5; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(nations[i]);
        p.drawRect(QRectF(36 + i * 58, 122, 54, 3));
    }
    QImage out = s.result();
    // The subtitle, crisp at 1:1, in the face of the language's panels.
    QPainter t(&out);
    t.setFont(captionFont(english));
    const QString sub = english ? QStringLiteral("A Nuclear Strategy Game of World Conquest")
                                : QString::fromUtf8("世界統一核戦略シミュレーション");
    const int w = t.fontMetrics().horizontalAdvance(sub);
    t.setPen(QColor(0, 0, 0));
    t.drawText(QPointF(180 - w / 2 + 1, 145), sub);
    t.setPen(QColor(230, 230, 240));
    t.drawText(QPointF(180 - w / 2, 144), sub);
    return out;
}

// One branch of a laurel wreath, climbing from the bottom of the circle.
void laurel(QPainter& p, QPointF centre, double radius, bool left) {
    const double dir = left ? -1 : 1;
    const QLinearGradient g =
        ramp({-4, -4}, {4, 4}, {{0, QColor(255, 240, 150)}, {1, QColor(170, 120, 20)}});
    QPainterPath stem;
    for (int i = 0; i <= 24; ++i) {
        const double a = (14 + i * 5.4) * 3.14159265 / 180;
        const QPointF at(centre.x() + dir * std::sin(a) * radius,
                         centre.y() + std::cos(a) * radius);
        if (i == 0)
            stem.moveTo(at);
        else
            stem.lineTo(at);
    }
    p.setPen(QPen(QColor(150, 110, 20), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    for (int i = 0; i < 12; ++i) {
        const double deg = 18 + i * 10.5;  // from just beside the bottom upwards
        const double a = deg * 3.14159265 / 180;
        const QPointF at(centre.x() + dir * std::sin(a) * radius,
                         centre.y() + std::cos(a) * radius);
        p.save();
        p.translate(at);
        // Along the circle, pointing upwards.
        p.rotate(dir * (180 - deg));
        p.setPen(QPen(QColor(110, 80, 10), 0.6));
        p.setBrush(g);
        for (int side = -1; side <= 1; side += 2) {
            p.save();
            p.rotate(side * 32);
            QPainterPath leaf;
            leaf.moveTo(0, 0);
            leaf.cubicTo(2.8, -3, 2.8, -8, 0, -11);
            leaf.cubicTo(-2.8, -8, -2.8, -3, 0, 0);
            p.drawPath(leaf);
            p.restore();
        }
        p.restore();
    }
}

QImage unification() {
    Supersampled s(222, 224, Qt::black);
    QPainter& p = s.painter();
    const QRadialGradient bg =
        radialRamp(QPointF(111, 100), 150,
                   {{0, QColor(120, 60, 160)}, {0.5, QColor(40, 16, 70)}, {1, QColor(0, 0, 0)}});
    p.fillRect(QRectF(0, 0, 222, 224), bg);
    stars(p, QRectF(0, 0, 222, 224), 120, 71);
    // Rays of a new dawn.
    sunburst(p, {111, 100}, 24, 160, 0.06, QColor(255, 220, 255, 34));
    glow(p, {111, 100}, 96, QColor(230, 160, 255, 160));
    QImage& big = s.suspend();
    // One world in the player's colour.
    drawGlobe(big, QPointF(111 * F, 100 * F), 72 * F,
              {135, 20, QColor(30, 70, 160), QColor(204, 60, 255)});
    s.resume();
    laurel(p, {111, 104}, 86, true);
    laurel(p, {111, 104}, 86, false);
    // A ribbon across the foot of the wreath.
    QPainterPath ribbon;
    ribbon.moveTo(50, 186);
    ribbon.cubicTo(80, 178, 142, 178, 172, 186);
    ribbon.lineTo(168, 200);
    ribbon.cubicTo(140, 192, 82, 192, 54, 200);
    ribbon.closeSubpath();
    const QLinearGradient rg =
        ramp({0, 180}, {0, 200}, {{0, QColor(230, 120, 255)}, {1, QColor(110, 0, 150)}});
    p.setPen(QPen(QColor(60, 0, 80), 0.8));
    p.setBrush(rg);
    p.drawPath(ribbon);
    for (int side = -1; side <= 1; side += 2) {
        QPolygonF tail;
        const double x = 111 + side * 61;
        tail << QPointF(x, 187) << QPointF(x + side * 14, 190) << QPointF(x + side * 8, 196)
             << QPointF(x + side * 14, 203) << QPointF(x - side * 2, 200);
        p.setBrush(QColor(140, 20, 180));
        p.drawPolygon(tail);
    }
    // Five-pointed gold star above the globe.
    const QLinearGradient sg =
        ramp({100, 4}, {122, 24}, {{0, QColor(255, 250, 190)}, {1, QColor(210, 150, 30)}});
    p.setPen(QPen(QColor(120, 80, 10), 0.7));
    p.setBrush(sg);
    p.drawPolygon(star({111, 14}, 11, 4.5));
    vignette(p, QRectF(0, 0, 222, 224), 14, true);
    return s.result();
}

QImage destruction() {
    Supersampled s(224, 224, Qt::black);
    QPainter& p = s.painter();
    const QLinearGradient skyG =
        ramp({0, 0}, {0, 170},
             {{0, QColor(16, 8, 10)}, {0.6, QColor(90, 30, 20)}, {1, QColor(170, 70, 30)}});
    p.fillRect(QRectF(0, 0, 224, 224), skyG);
    // A distant mushroom cloud, dim through the smoke.
    p.setPen(Qt::NoPen);
    const QLinearGradient stem =
        ramp({100, 0}, {124, 0},
             {{0, QColor(80, 40, 30)}, {0.5, QColor(170, 90, 50)}, {1, QColor(70, 30, 24)}});
    p.setBrush(stem);
    QPainterPath column;
    column.moveTo(102, 150);
    column.cubicTo(107, 110, 104, 90, 106, 70);
    column.lineTo(118, 70);
    column.cubicTo(120, 90, 117, 110, 122, 150);
    column.closeSubpath();
    p.drawPath(column);
    billow(p, {112, 58}, 44, 20, 11, QColor(190, 110, 70), QColor(60, 26, 22), 81, 60);
    billow(p, {112, 44}, 28, 12, 9, QColor(150, 90, 64), QColor(50, 22, 20), 82, 30);
    glow(p, {112, 150}, 60, QColor(255, 140, 60, 150));
    // Drifting smoke.
    billow(p, {40, 110}, 50, 14, 10, QColor(70, 50, 46), QColor(30, 20, 20), 83, 30);
    billow(p, {190, 120}, 44, 12, 10, QColor(70, 50, 46), QColor(30, 20, 20), 84, 26);
    // The ruined city.
    const QColor ruin(14, 10, 12);
    p.setBrush(ruin);
    for (int i = 0; i < 14; ++i) {
        const double x = i * 17 - 6 + noise(i, 1, 85) * 6;
        const double w = 10 + noise(i, 2, 85) * 12, h = 22 + noise(i, 3, 85) * 50;
        QPolygonF b;
        const double top = 176 - h, bite = noise(i, 4, 85);
        b << QPointF(x, 200) << QPointF(x, top + bite * 8) << QPointF(x + w * 0.3, top + bite * 14)
          << QPointF(x + w * 0.5, top) << QPointF(x + w * 0.75, top + 10 + bite * 10)
          << QPointF(x + w, top + 6) << QPointF(x + w, 200);
        p.drawPolygon(b);
        // A few windows still burning.
        for (int k = 0; k < 4; ++k) {
            if (noise(i * 4 + k, 5, 85) < 0.55) continue;
            p.setBrush(QColor(255, 140, 40, 200));
            p.drawRect(QRectF(x + 2 + noise(i * 4 + k, 6, 85) * (w - 5), top + 16 + k * 9, 2, 2.5));
            p.setBrush(ruin);
        }
    }
    // Rubble in front, with a broken flagpole and a torn purple flag.
    QPainterPath rubble;
    rubble.moveTo(0, 224);
    rubble.lineTo(0, 184);
    for (int i = 0; i <= 28; ++i) rubble.lineTo(i * 8, 178 + noise(i, 7, 85) * 12);
    rubble.lineTo(224, 224);
    rubble.closeSubpath();
    p.setBrush(QColor(28, 20, 18));
    p.drawPath(rubble);
    p.setPen(QPen(QColor(110, 96, 84), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(150, 188), QPointF(176, 128));
    QPainterPath flag;
    flag.moveTo(175, 130);
    flag.cubicTo(186, 136, 192, 134, 204, 142);
    flag.lineTo(198, 148);
    flag.lineTo(202, 152);
    flag.cubicTo(190, 152, 182, 150, 170, 146);
    flag.closeSubpath();
    p.setPen(QPen(QColor(40, 0, 50), 0.6));
    p.setBrush(QColor(110, 20, 140));
    p.drawPath(flag);
    // Ash falling.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor(200, 180, 170, int(60 + 100 * noise(i, 9, 86))));
        p.drawEllipse(QPointF(noise(i, 10, 86) * 224, noise(i, 11, 86) * 224), 0.5, 0.5);
    }
    vignette(p, QRectF(0, 0, 224, 224), 14, true);
    return s.result();
}

QImage about(bool english) {
    Supersampled s(288, 140, Qt::black);
    QPainter& p = s.painter();
    const QLinearGradient bg =
        ramp({0, 0}, {0, 140}, {{0, QColor(8, 12, 40)}, {1, QColor(30, 50, 110)}});
    p.fillRect(QRectF(0, 0, 288, 140), bg);
    stars(p, QRectF(0, 0, 288, 140), 120, 91);
    QImage& big = s.suspend();
    drawGlobe(big, QPointF(232 * F, 88 * F), 64 * F,
              {-100, 25, QColor(22, 60, 140), QColor(90, 130, 60)});
    s.resume();
    drawLogo(p, {14, 30}, 36, QColor(90, 140, 255));
    const QColor nations[5] = {
        {255, 0, 0}, {204, 255, 0}, {0, 255, 102}, {0, 102, 255}, {204, 0, 255}};
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(Qt::black, 0.6));
        p.setBrush(nations[i]);
        p.drawRect(QRectF(20 + i * 14, 82, 10, 10));
    }
    QImage out = s.result();
    QPainter t(&out);
    t.setFont(captionFont(english));
    t.setPen(QColor(220, 225, 240));
    t.drawText(QPointF(20, 116), QString::fromUtf8("Copyright (C) ORVELLE"));
    return out;
}

}  // namespace

std::vector<Picture> scenePictures() {
    return {finish(107, "battle", battle(), true), finish(122, "title", title(false), true),
            finish(123, "unification", unification(), true),
            finish(124, "destruction", destruction(), true),
            finish(125, "about", about(false), true)};
}

std::vector<Picture> englishPictures() {
    return {finish(122, "title", title(true), true), finish(125, "about", about(true), true)};
}

}  // namespace pictures
