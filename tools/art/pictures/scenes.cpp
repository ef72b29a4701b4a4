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
// Leaves lit from `light` to `dark` on a stem of `stemColour`; a withered wreath has lost the
// leaves at the places whose bit is set in `lost`.
struct Wreath {
    QColor light = QColor(255, 240, 150), dark = QColor(170, 120, 20);
    QColor stemColour = QColor(150, 110, 20), vein = QColor(110, 80, 10);
    unsigned lost = 0;
};

void laurel(QPainter& p, QPointF centre, double radius, bool left, const Wreath& w = {}) {
    const double dir = left ? -1 : 1;
    const QLinearGradient g = ramp({-4, -4}, {4, 4}, {{0, w.light}, {1, w.dark}});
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
    p.setPen(QPen(w.stemColour, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    for (int i = 0; i < 12; ++i) {
        if (w.lost & (1u << i)) continue;
        const double deg = 18 + i * 10.5;  // from just beside the bottom upwards
        const double a = deg * 3.14159265 / 180;
        const QPointF at(centre.x() + dir * std::sin(a) * radius,
                         centre.y() + std::cos(a) * radius);
        p.save();
        p.translate(at);
        // Along the circle, pointing upwards.
        p.rotate(dir * (180 - deg));
        p.setPen(QPen(w.vein, 0.6));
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
    // The unification's emblem burnt: the world under smoke with its fires and cracks, the
    // wreath withered and broken, the star cracked and fallen dark, the ribbon torn, and a
    // mushroom cloud rising behind it all in a sky of embers.
    Supersampled s(224, 224, Qt::black);
    QPainter& p = s.painter();
    p.fillRect(
        QRectF(0, 0, 224, 224),
        radialRamp(QPointF(112, 104), 150,
                   {{0, QColor(150, 50, 20)}, {0.5, QColor(60, 14, 10)}, {1, QColor(0, 0, 0)}}));
    // Smoke in rays, the dark counterpart of the dawn.
    sunburst(p, {112, 104}, 24, 160, 0.06, QColor(20, 8, 8, 90));
    // The mushroom cloud behind the world.
    p.setPen(Qt::NoPen);
    p.setBrush(
        ramp({100, 0}, {124, 0},
             {{0, QColor(90, 40, 26)}, {0.5, QColor(200, 110, 50)}, {1, QColor(80, 30, 20)}}));
    QPainterPath column;
    column.moveTo(100, 80);
    column.cubicTo(106, 60, 104, 46, 106, 36);
    column.lineTo(118, 36);
    column.cubicTo(120, 46, 118, 60, 124, 80);
    column.closeSubpath();
    p.drawPath(column);
    billow(p, {112, 30}, 46, 18, 10, QColor(210, 120, 70), QColor(70, 26, 20), 81, 60);
    billow(p, {112, 18}, 28, 10, 8, QColor(170, 96, 64), QColor(60, 22, 20), 82, 30);
    glow(p, {112, 104}, 96, QColor(255, 110, 40, 110));
    // The world, dark and burning.
    QImage& big = s.suspend();
    drawGlobe(big, QPointF(112 * F, 104 * F), 72 * F,
              {135, 20, QColor(22, 26, 40), QColor(96, 40, 30), false});
    s.resume();
    // Fires on the land and the glow of the cities burning.
    for (int i = 0; i < 22; ++i) {
        const double a = noise(i, 1, 87) * 6.283, r = 66 * std::sqrt(noise(i, 2, 87));
        const QPointF at(112 + std::cos(a) * r, 104 + std::sin(a) * r * 0.95);
        glow(p, at, 4 + 5 * noise(i, 3, 87), QColor(255, 140, 40, 200));
        p.setBrush(QColor(255, 230, 150));
        p.drawEllipse(at, 0.8, 0.8);
    }
    // Cracks across the globe, glowing from within.
    const std::vector<std::vector<QPointF>> cracks = {
        {{70, 60}, {86, 78}, {82, 92}, {100, 108}, {96, 122}, {112, 140}},
        {{150, 70}, {140, 88}, {148, 100}, {132, 116}, {138, 132}},
        {{100, 108}, {120, 104}, {132, 116}}};
    for (const auto& crack : cracks) {
        QPainterPath path;
        path.moveTo(crack.front());
        for (std::size_t i = 1; i < crack.size(); ++i) path.lineTo(crack[i]);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 120, 30, 150), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.setPen(QPen(QColor(20, 6, 6), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
    }
    // Smoke drifting over the world's face, and rising from under the cloud's foot.
    billow(p, {112, 42}, 34, 9, 8, QColor(90, 56, 46), QColor(30, 18, 18), 88, 30);
    billow(p, {70, 130}, 40, 12, 9, QColor(70, 50, 46, 200), QColor(26, 18, 18, 200), 83, 26);
    billow(p, {160, 80}, 30, 10, 8, QColor(70, 50, 46, 200), QColor(26, 18, 18, 200), 84, 20);
    // The wreath, withered to ash-grey, leaves lost here and there.
    Wreath withered;
    withered.light = QColor(140, 120, 100);
    withered.dark = QColor(50, 36, 30);
    withered.stemColour = QColor(60, 40, 30);
    withered.vein = QColor(30, 20, 16);
    withered.lost = 0x8A4;
    laurel(p, {112, 108}, 86, true, withered);
    withered.lost = 0x251;
    laurel(p, {112, 108}, 86, false, withered);
    // The ribbon across the foot, black and torn in two.
    for (int side = -1; side <= 1; side += 2) {
        p.save();
        p.setClipRect(side < 0 ? QRectF(0, 0, 106, 224) : QRectF(118, 0, 106, 224));
        p.translate(0, side < 0 ? 3 : 0);
        p.rotate(side < 0 ? 1.5 : -1.0);
        QPainterPath ribbon;
        ribbon.moveTo(50, 186);
        ribbon.cubicTo(80, 178, 144, 178, 174, 186);
        ribbon.lineTo(170, 200);
        ribbon.cubicTo(142, 192, 82, 192, 54, 200);
        ribbon.closeSubpath();
        p.setPen(QPen(QColor(10, 0, 0), 0.8));
        p.setBrush(ramp({0, 180}, {0, 200}, {{0, QColor(90, 60, 60)}, {1, QColor(20, 10, 12)}}));
        p.drawPath(ribbon);
        QPolygonF tail;
        const double x = 112 + side * 62;
        tail << QPointF(x, 187) << QPointF(x + side * 14, 190) << QPointF(x + side * 8, 196)
             << QPointF(x + side * 14, 203) << QPointF(x - side * 2, 200);
        p.setBrush(QColor(40, 20, 22));
        p.drawPolygon(tail);
        p.restore();
    }
    // The frayed ends of the tear.
    p.setPen(QPen(QColor(70, 46, 46), 0.8));
    for (int i = 0; i < 5; ++i) {
        p.drawLine(QPointF(106, 182 + i * 3.4), QPointF(108 + (i % 2) * 2, 183.5 + i * 3.4));
        p.drawLine(QPointF(118, 181 + i * 3.4), QPointF(115 - (i % 2) * 2, 182.5 + i * 3.4));
    }
    // The star, dark iron now, cracked through and fallen at the foot of the wreath.
    p.save();
    p.translate(112, 214);
    p.rotate(24);
    const QLinearGradient sg =
        ramp({-11, -11}, {11, 11}, {{0, QColor(150, 130, 110)}, {1, QColor(50, 40, 34)}});
    p.setPen(QPen(QColor(20, 14, 10), 0.7));
    p.setBrush(sg);
    p.drawPolygon(star({0, 0}, 9, 3.8));
    p.setPen(QPen(QColor(10, 6, 6), 0.9));
    p.drawPolyline(QPolygonF({QPointF(-1, -9), QPointF(1, -3), QPointF(-1.5, 1), QPointF(1.5, 6)}));
    p.restore();
    // Embers and ash in the air.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const bool ember = i % 3 == 0;
        p.setBrush(ember ? QColor(255, 150, 50, int(120 + 120 * noise(i, 9, 86)))
                         : QColor(200, 180, 170, int(60 + 100 * noise(i, 9, 86))));
        p.drawEllipse(QPointF(noise(i, 10, 86) * 224, noise(i, 11, 86) * 224), ember ? 0.7 : 0.5,
                      ember ? 0.7 : 0.5);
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
