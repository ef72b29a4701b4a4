// The nine pictures of the report window (96 x 96): what just happened, seen
// at a glance beside the report's text.
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "paint.h"

namespace pictures {

namespace {

// Every report picture is 96 × 96, and the helpers below draw to that size directly.
constexpr int kSize = 96;
constexpr double kPi = 3.14159265358979323846;

// Fills from the top down to `horizon` with a vertical gradient and leaves the rest for ground or
// sea; the default fills the whole picture.
void sky(QPainter& p, QColor top, QColor bottom, double horizon = kSize) {
    const QLinearGradient g = ramp({0, 0}, {0, horizon}, {{0, top}, {1, bottom}});
    p.fillRect(QRectF(0, 0, kSize, horizon), g);
}

// Draws a one-pixel dark border on all four edges, directly into the reduced image.
void frame(QImage& img) {
    for (int i = 0; i < kSize; ++i) {
        img.setPixel(i, 0, qRgb(24, 24, 24));
        img.setPixel(i, kSize - 1, qRgb(24, 24, 24));
        img.setPixel(0, i, qRgb(24, 24, 24));
        img.setPixel(kSize - 1, i, qRgb(24, 24, 24));
    }
}

// The house style shared with the title picture, laid over every scene:
// shadows drawn towards the title's night blue and lights towards its gold,
// a dark ink line where forms meet, the grain of brushwork, and a vignette.
QImage housePainted(const QImage& source) {
    // Every read comes from `in`, never from `out`, so the ink and tint given to one pixel don't
    // change the edges found at its neighbours.
    const QImage in = source.convertToFormat(QImage::Format_RGB32);
    QImage out = in;
    // Luminance with 0.3/0.59/0.11 weights, in 0..1; coordinates are clamped, so the border pixels
    // reuse their nearest neighbours.
    auto lum = [&](int x, int y) {
        x = std::clamp(x, 0, kSize - 1);
        y = std::clamp(y, 0, kSize - 1);
        const QRgb c = in.pixel(x, y);
        return (0.3 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c)) / 255.0;
    };
    const QColor night(22, 20, 60), gold(255, 214, 140), ink(24, 14, 30);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            QColor c = QColor::fromRgb(in.pixel(x, y));
            const double l = lum(x, y);
            // Dark pixels move towards night by 0.3 × (1 − l)²: black gets 0.3, mid grey 0.075,
            // white nothing. Bright pixels move towards gold by 0.14 × l².
            c = mix(c, night, 0.3 * (1 - l) * (1 - l));
            c = mix(c, gold, 0.14 * l * l);
            // Edges from the change of light; only the firm ones are inked.
            const double gx = lum(x + 1, y - 1) + 2 * lum(x + 1, y) + lum(x + 1, y + 1) -
                              lum(x - 1, y - 1) - 2 * lum(x - 1, y) - lum(x - 1, y + 1);
            // With gx, this is a Sobel gradient of the luminance; each runs from −4 to 4.
            const double gy = lum(x - 1, y + 1) + 2 * lum(x, y + 1) + lum(x + 1, y + 1) -
                              lum(x - 1, y - 1) - 2 * lum(x, y - 1) - lum(x + 1, y - 1);
            // Gradients below 0.55 give no ink and the ink is capped at 0.55; a gradient of 1.0
            // gives (1.0 − 0.55) × 1.2 = 0.54.
            const double edge = std::clamp((std::hypot(gx, gy) - 0.55) * 1.2, 0.0, 0.55);
            // Only the darker side of an edge takes the line.
            const double side =
                lum(x, y) <= (lum(x - 1, y) + lum(x + 1, y) + lum(x, y - 1) + lum(x, y + 1)) / 4;
            // The darker side is found by comparing with the mean of the four neighbours, so each
            // edge gets a single line; the ink is mixed in at the edge strength just found.
            if (side) c = mix(c, ink, edge);
            // The noise changes much faster along x than y, so the grain runs in vertical streaks;
            // grain lies in −0.5..0.5.
            const double grain = fbm(x * 0.9, y * 0.25, 91, 3) - 0.5;
            // lighter() with a factor under 100 darkens, so each pixel shifts by up to about 8 per
            // cent either way.
            c = c.lighter(100 + int(grain * 16));
            // dx and dy run from −1 to 1 across the picture; darkening starts where dx² + dy²
            // passes 0.45 and is capped at 0.3, which each corner reaches (about 1.96, giving 0.76
            // before the cap).
            const double dx = (x - 47.5) / 48, dy = (y - 47.5) / 48;
            c = mix(c, QColor(0, 0, 0), std::clamp((dx * dx + dy * dy - 0.45) * 0.5, 0.0, 0.3));
            out.setPixel(x, y, c.rgb());
        }
    return out;
}

// The frame goes on after the house style, so the border keeps its exact colour instead of being
// tinted, inked or vignetted.
QImage framed(Supersampled& s) {
    QImage img = housePainted(s.result());
    frame(img);
    return img;
}

// Drawing order sets the layers: sky, glow and ground, then the shock wave, stem, dust skirt and
// ring, and the cap last, so that its lower puffs hide the stem's flat top at y = 36.
QImage mushroomCloud() {
    Supersampled s(kSize, kSize, Qt::black);
    QPainter& p = s.painter();
    sky(p, QColor(40, 10, 20), QColor(230, 110, 40), 78);
    glow(p, {48, 76}, 46, QColor(255, 200, 90, 200));
    // Scorched plain with the shock wave running out over it.
    const QLinearGradient ground =
        ramp({0, 76}, {0, 96}, {{0, QColor(90, 50, 30)}, {1, QColor(30, 16, 10)}});
    p.fillRect(QRectF(0, 76, 96, 20), ground);
    p.setBrush(QColor(255, 220, 140, 160));
    p.setPen(Qt::NoPen);
    // A flat ellipse along y = 78 is the shock wave running over the ground.
    p.drawEllipse(QPointF(48, 78), 40, 3.5);
    // Stem, rising from a fiery base.
    const QLinearGradient stem =
        ramp({38, 0}, {58, 0},
             {{0, QColor(110, 60, 40)}, {0.45, QColor(240, 170, 90)}, {1, QColor(90, 40, 30)}});
    // The column narrows from 37 wide at the base (x 30..67) to 9 at the top (x 44..53).
    QPainterPath column;
    column.moveTo(30, 79);
    column.cubicTo(42, 72, 43, 50, 44, 36);
    column.lineTo(53, 36);
    column.cubicTo(54, 50, 55, 72, 67, 79);
    column.closeSubpath();
    p.setBrush(stem);
    p.drawPath(column);
    // The dust skirt spreading low over the ground.
    billow(p, {48, 77.5}, 30, 2.2, 3, QColor(240, 190, 120), QColor(130, 64, 36), 11, 44);
    // Condensation ring round the stem.
    p.setBrush(QColor(230, 200, 170, 170));
    // The ring is drawn over the stem at y = 52, below the cap's lowest puffs.
    p.drawEllipse(QPointF(48, 52), 15, 2.6);
    // The cap: a rolling dome, glowing from beneath, dark at the top.
    billow(p, {48, 30}, 24, 11, 6.5, QColor(255, 200, 120), QColor(100, 40, 30), 3, 48);
    // A second, smaller billow higher up crowns the dome drawn just before it.
    billow(p, {48, 21}, 16, 7, 5.5, QColor(230, 160, 110), QColor(90, 40, 34), 5, 24);
    // A soft light under the cap lights it from beneath.
    glow(p, {48, 39}, 12, QColor(255, 240, 160, 130));
    return framed(s);
}

// Flat at the tail (x = 0), straight-sided to 0.74 of the length, then two cubics close in on the
// nose point at (length, 0).
QPainterPath missileBody(double length, double radius) {
    // Along +x, nose at x = length.
    QPainterPath body;
    body.moveTo(0, -radius);
    body.lineTo(length * 0.74, -radius);
    body.cubicTo(length * 0.9, -radius, length, -radius * 0.3, length, 0);
    body.cubicTo(length, radius * 0.3, length * 0.9, radius, length * 0.74, radius);
    body.lineTo(0, radius);
    body.closeSubpath();
    return body;
}

// Draws in a frame moved to the tail and rotated there, so angleDeg turns the whole missile; with
// y pointing down, a negative angle points it up and to the right. save and restore give the
// caller back its transform, pen and brush.
void missile(QPainter& p, QPointF tail, double angleDeg, double length, double radius) {
    p.save();
    p.translate(tail);
    p.rotate(angleDeg);
    // Fins behind.
    p.setPen(QPen(QColor(30, 30, 40), 0.4));
    // The fins come first so the body covers their roots; each sweeps back to 2.4 radii off the
    // axis.
    p.setBrush(QColor(150, 30, 30));
    QPolygonF fin;
    fin << QPointF(0, -radius) << QPointF(-length * 0.06, -radius * 2.4)
        << QPointF(length * 0.18, -radius);
    p.drawPolygon(fin);
    QPolygonF fin2;
    fin2 << QPointF(0, radius) << QPointF(-length * 0.06, radius * 2.4)
         << QPointF(length * 0.18, radius);
    p.drawPolygon(fin2);
    // The gradient runs across the body in the rotated frame: bright on the upper side, dark
    // below.
    const QLinearGradient metal = ramp(
        {0, -radius}, {0, radius},
        {{0, QColor(255, 255, 255)}, {0.45, QColor(210, 214, 222)}, {1, QColor(100, 104, 120)}});
    p.setBrush(metal);
    p.drawPath(missileBody(length, radius));
    // Red band behind the warhead, black ring at the tail.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 20));
    // The band spans 0.62..0.68 of the length, just behind where the nose begins to narrow at
    // 0.74.
    p.drawRect(QRectF(length * 0.62, -radius, length * 0.06, radius * 2));
    p.setBrush(QColor(40, 40, 50));
    p.drawRect(QRectF(0, -radius, length * 0.04, radius * 2));
    p.restore();
}

// Runs back along −x from the tail, the other way from missile(), and fades to transparent at its
// tip; callers draw it first, so the missile's body covers its root.
void flame(QPainter& p, QPointF tail, double angleDeg, double length, double radius) {
    p.save();
    p.translate(tail);
    p.rotate(angleDeg);
    p.setPen(Qt::NoPen);
    QPainterPath outer;
    outer.moveTo(0, -radius * 1.1);
    outer.cubicTo(-length * 0.4, -radius * 1.5, -length * 0.8, -radius * 0.5, -length, 0);
    outer.cubicTo(-length * 0.8, radius * 0.5, -length * 0.4, radius * 1.5, 0, radius * 1.1);
    outer.closeSubpath();
    const QLinearGradient g = ramp(
        {0, 0}, {-length, 0},
        {{0, QColor(255, 250, 210)}, {0.35, QColor(255, 190, 60)}, {1, QColor(220, 60, 20, 0)}});
    p.setBrush(g);
    p.drawPath(outer);
    p.restore();
}

// The missile at −40° with its tail at (52, 40) and length 40 has its nose at about (82.6, 14.3).
QImage missileInFlight() {
    Supersampled s(kSize, kSize, Qt::black);
    QPainter& p = s.painter();
    sky(p, QColor(10, 20, 60), QColor(80, 130, 200));
    // Cloud deck far below.
    for (int i = 0; i < 6; ++i)
        cloud(p, {double(i * 20 - 4), 90.0 + (i % 2) * 4}, 16, QColor(250, 250, 255),
              QColor(150, 170, 200), 40 + i, 7);
    // Smoke trail arcing up from the lower left.
    p.setPen(Qt::NoPen);
    // Twenty-six puffs run from (4, 88) at t = 0 to about (50, 38) at t = 1, just behind the tail,
    // growing more opaque (alpha 60 to 210) and smaller (radius 6.5 to 2.5) towards the missile.
    for (int i = 0; i < 26; ++i) {
        const double t = i / 25.0;
        const QPointF c(4 + t * 46, 88 - t * 50 - std::sin(t * 3.1) * 6);
        const int a = int(60 + 150 * t);
        p.setBrush(QColor(235, 235, 240, a));
        p.drawEllipse(c, 2.5 + (1 - t) * 4, 2.5 + (1 - t) * 4);
    }
    // Flame and missile share the tail point and angle, so the flame leaves the missile's back
    // end.
    flame(p, {52, 40}, -40, 18, 3.2);
    missile(p, {52, 40}, -40, 40, 3.6);
    return framed(s);
}

// Five wheels from x0 to x1 in steps of a quarter of the span; the 0.01 slack keeps the last at x1
// despite rounding in the running sum. With 19..75 the centres are 19, 33, 47, 61 and 75.
void wheelRow(QPainter& p, double x0, double x1, double y, double r) {
    for (double x = x0; x <= x1 + 0.01; x += (x1 - x0) / 4) {
        const QRadialGradient g = radialRamp(QPointF(x - r * 0.3, y - r * 0.3), r * 1.2,
                                             {{0, QColor(110, 110, 90)}, {1, QColor(30, 30, 24)}});
        p.setBrush(g);
        p.setPen(QPen(QColor(20, 20, 16), 0.5));
        p.drawEllipse(QPointF(x, y), r, r);
        p.setBrush(QColor(60, 60, 50));
        p.drawEllipse(QPointF(x, y), r * 0.35, r * 0.35);
    }
}

// Layers: sky, smoke and fire on the horizon, the ground with dirt marks, then the track, the
// wheels over it, the hull over their tops, the turret, gun and hatch, the flash at the muzzle (x
// 92) and the star last.
QImage tank() {
    Supersampled s(kSize, kSize, Qt::black);
    QPainter& p = s.painter();
    sky(p, QColor(110, 120, 130), QColor(220, 190, 140), 64);
    billow(p, {78, 32}, 14, 10, 5, QColor(130, 120, 110), QColor(56, 52, 50), 71, 26);
    glow(p, {80, 50}, 12, QColor(255, 150, 60, 150));
    const QLinearGradient ground =
        ramp({0, 60}, {0, 96}, {{0, QColor(160, 130, 90)}, {1, QColor(90, 70, 46)}});
    p.fillRect(QRectF(0, 60, 96, 36), ground);
    // With integer arguments noise() returns plain lattice values, so each i gives an unrelated
    // spot within x 0..96 and y 64..94.
    for (int i = 0; i < 40; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 52, 34, 120));
        p.drawEllipse(QPointF(noise(i, 1, 9) * 96, 64 + noise(i, 2, 9) * 30), 1.6, 0.7);
    }
    // Hull and tracks.
    const QColor olive(96, 110, 52), dark(52, 60, 30), light(150, 160, 90);
    p.setPen(QPen(QColor(26, 30, 14), 0.6));
    QPainterPath track;
    // The track spans y 66..82; the hull reaches down to y 68 and covers its upper edge.
    track.addRoundedRect(QRectF(10, 66, 74, 16), 8, 8);
    p.setBrush(QColor(44, 44, 36));
    p.drawPath(track);
    wheelRow(p, 19, 75, 74, 5);
    QPolygonF hull;
    hull << QPointF(6, 66) << QPointF(14, 56) << QPointF(80, 56) << QPointF(90, 64)
         << QPointF(86, 68) << QPointF(8, 68);
    const QLinearGradient hg = ramp({0, 56}, {0, 68}, {{0, light}, {0.4, olive}, {1, dark}});
    p.setBrush(hg);
    p.drawPolygon(hull);
    // Turret and gun, pointing right.
    QPainterPath turret;
    turret.moveTo(28, 56);
    turret.lineTo(32, 44);
    turret.lineTo(58, 42);
    turret.lineTo(66, 48);
    turret.lineTo(64, 56);
    turret.closeSubpath();
    const QLinearGradient tg = ramp({0, 42}, {0, 56}, {{0, light}, {0.5, olive}, {1, dark}});
    p.setBrush(tg);
    p.drawPath(turret);
    p.setBrush(QColor(80, 90, 44));
    // The barrel runs from x 64 to 92, with a wider muzzle brake over 84..89.
    p.drawRect(QRectF(64, 46.5, 28, 3));
    p.drawRect(QRectF(84, 45.8, 5, 4.4));
    p.setBrush(QColor(60, 66, 36));
    p.drawRect(QRectF(40, 39, 10, 4));
    // Muzzle flash.
    glow(p, {93, 48}, 7, QColor(255, 240, 170, 230));
    // A white star on the turret.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 220));
    p.drawPolygon(star({46, 50}, 3.4, 1.4));
    return framed(s);
}

// Drawn as a figure 40 units tall with the feet at the origin, scaled to h and leaned by `lean`
// degrees about the feet; pen widths scale with it, and the whole figure is one flat silhouette
// colour.
void soldier(QPainter& p, QPointF feet, double h, double lean, bool rifle) {
    p.save();
    p.translate(feet);
    p.scale(h / 40, h / 40);
    p.rotate(lean);
    const QColor c(26, 20, 24);
    p.setPen(QPen(c, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(-3, 0), QPointF(-1, -14));  // legs
    p.drawLine(QPointF(5, 0), QPointF(2, -14));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(-4.5, -30, 10, 18), 3, 3);  // body with pack
    p.drawEllipse(QPointF(0.5, -34), 3.6, 3.6);          // head
    // Angles are in sixteenths of a degree, so 0 to 180 × 16 is the upper half: the dome of the
    // helmet, with its brim as the thin bar below.
    p.drawChord(QRectF(-4.5, -40, 10, 9), 0, 180 * 16);  // helmet
    p.drawRect(QRectF(-5.5, -36.2, 12, 1.2));
    if (rifle) {
        p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
        // The rifle crosses the body diagonally; the thick stroke after it is the arm holding it.
        p.drawLine(QPointF(-6, -10), QPointF(9, -40));
        p.setPen(QPen(c, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, -26), QPointF(0, -18));
    }
    p.restore();
}

// Layers: the sun's glow and disc, the hill, pole and flag, then the bearer over the pole's base,
// its arm, and the three riflemen.
QImage soldiersWithFlag() {
    Supersampled s(kSize, kSize, Qt::black);
    QPainter& p = s.painter();
    sky(p, QColor(60, 40, 90), QColor(250, 170, 80), 80);
    glow(p, {30, 70}, 26, QColor(255, 230, 150, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 190));
    p.drawEllipse(QPointF(30, 70), 8, 8);
    // Hill in silhouette.
    QPainterPath hill;
    hill.moveTo(0, 96);
    hill.lineTo(0, 80);
    hill.cubicTo(20, 74, 40, 66, 62, 68);
    hill.cubicTo(80, 70, 90, 76, 96, 78);
    hill.lineTo(96, 96);
    hill.closeSubpath();
    p.setBrush(QColor(30, 22, 26));
    p.drawPath(hill);
    // The flag on its pole, waving.
    p.setPen(QPen(QColor(30, 22, 26), 1.4));
    // The pole leans from (58, 68) on the hilltop to (64, 14).
    p.drawLine(QPointF(58, 68), QPointF(64, 14));
    QPainterPath flag;
    flag.moveTo(63.6, 16);
    flag.cubicTo(72, 12, 78, 22, 90, 17);
    flag.lineTo(88, 35);
    flag.cubicTo(78, 40, 72, 30, 62, 34);
    flag.closeSubpath();
    // Dark and light stops alternate along x to suggest the folds of the wave.
    const QLinearGradient fg = ramp({62, 0}, {90, 0},
                                    {{0, QColor(130, 0, 20)},
                                     {0.4, QColor(220, 30, 40)},
                                     {0.7, QColor(160, 10, 30)},
                                     {1, QColor(210, 30, 40)}});
    p.setPen(QPen(QColor(60, 0, 10), 0.5));
    p.setBrush(fg);
    p.drawPath(flag);
    // A gold border stripe along the fly, following the wave.
    p.setPen(QPen(QColor(255, 214, 80), 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath stripe;
    stripe.moveTo(63.8, 23);
    stripe.cubicTo(72, 19, 78, 29, 89, 24.5);
    p.drawPath(stripe);
    // The bearer carries no rifle; the separate stroke after it is the arm reaching up the pole.
    soldier(p, {58, 69}, 34, 4, false);
    // The soldier's arm holding the pole.
    p.setPen(QPen(QColor(26, 20, 24), 2.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(59, 52), QPointF(61.5, 42));
    soldier(p, {38, 71}, 30, -6, true);
    soldier(p, {20, 76}, 28, -10, true);
    soldier(p, {79, 72}, 28, 8, true);
    return framed(s);
}

QImage explosionFlash() {
    Supersampled s(kSize, kSize, Qt::black);
    QPainter& p = s.painter();
    // A city at night struck by a blinding flash beyond its roofs: the sky blown white round
    // the fireball, a star of light, the shock ring running over the ground, and the buildings
    // black against it with their lit edges.
    const QPointF centre(50, 52);
    // A radial gradient over the whole picture, white at the flash and dark from radius 64
    // outwards.
    p.fillRect(QRectF(0, 0, 96, 96), radialRamp(centre, 64,
                                                {{0, QColor(255, 255, 230)},
                                                 {0.25, QColor(255, 220, 120)},
                                                 {0.55, QColor(200, 90, 40)},
                                                 {1, QColor(40, 16, 30)}}));
    // The star of the flash: long thin spikes and shorter rays between them.
    p.setPen(Qt::NoPen);
    // Sixteen rays π/8 apart, turned by 0.2: every fourth is a long thin spike (length 60,
    // half-width 0.05 rad), the odd ones are short (26) and the rest middling (38). Each starts 5
    // units out from the centre.
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8 + 0.2;
        const double len = i % 4 == 0 ? 60 : (i % 2 ? 26 : 38);
        const double w = i % 4 == 0 ? 0.05 : 0.09;
        QPolygonF ray;
        ray << centre + QPointF(std::cos(a - w) * 5, std::sin(a - w) * 5)
            << centre + QPointF(std::cos(a) * len, std::sin(a) * len)
            << centre + QPointF(std::cos(a + w) * 5, std::sin(a + w) * 5);
        p.setBrush(QColor(255, 255, 200, 230));
        p.drawPolygon(ray);
    }
    // Two glows and a disc stack up into a solid white core.
    glow(p, centre, 30, QColor(255, 255, 240, 255));
    glow(p, centre, 14, QColor(255, 255, 255, 255));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(centre, 7, 7);
    // The ground, and the shock ring racing over it.
    p.fillRect(QRectF(0, 72, 96, 24),
               ramp({0, 72}, {0, 96}, {{0, QColor(150, 80, 40)}, {1, QColor(30, 14, 16)}}));
    // The skyline before the flash: black blocks with their edges lit towards it.
    uint32_t k = 7;
    // Starting at x = −2 lets the first block run off the left edge.
    double x = -2;
    while (x < 96) {
        // A linear congruential step from the fixed seed 7, so the skyline is the same on every
        // run; widths come out 5..10 and heights 5..16.
        k = k * 1103515245u + 12345u;
        const double w = 5 + (k >> 16) % 6;
        const double h = 5 + (k >> 8) % 12;
        p.setBrush(QColor(16, 10, 18));
        p.drawRect(QRectF(x, 74 - h, w, h));
        // A block whose middle lies left of the flash gets its lit strip on the right, the others
        // on the left, so every block lights the face towards the flash; each roof also gets a
        // thin lit top.
        const bool left = x + w / 2 < centre.x();
        p.setBrush(QColor(255, 200, 120, 200));
        p.drawRect(QRectF(left ? x + w - 0.9 : x, 74 - h, 0.9, h));
        p.drawRect(QRectF(x, 74 - h, w, 0.6));
        // Blocks stand 0.6 apart, and the loop ends once x reaches 96.
        x += w + 0.6;
    }
    // The shock rings come after the skyline, so they pass in front of the buildings.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 230, 170, 230), 1.6));
    p.drawEllipse(QPointF(50, 80), 42, 6);
    p.setPen(QPen(QColor(255, 170, 80, 120), 3.5));
    p.drawEllipse(QPointF(50, 80), 46, 7.5);
    p.setPen(Qt::NoPen);
    return framed(s);
}

// Fills from `top` to the bottom, far colour above and near below, then scatters 70 glints.
void sea(QPainter& p, double top, QColor near, QColor far, uint32_t seed) {
    const QLinearGradient g = ramp({0, top}, {0, 96}, {{0, far}, {1, near}});
    p.fillRect(QRectF(0, top, 96, 96 - top), g);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        // Raising to the power 1.6 pulls values towards 0, so the glints crowd towards the far
        // top; their width and height grow with distance below `top`, for perspective.
        const double y = top + 2 + std::pow(noise(i, 0, seed), 1.6) * (94 - top);
        // x runs from −2 to 98, so glints may cut the sides.
        const double x = noise(i, 1, seed) * 100 - 2;
        const double w = 2 + (y - top) * 0.18;
        p.setBrush(QColor(200, 225, 245, 110));
        p.drawEllipse(QPointF(x, y), w, 0.35 + (y - top) * 0.012);
    }
}

// Layers: sky and two cloud banks, the sea, the wake at bow and stern, then the hull over it, the
// sail, planes and masts, the hull number and the foam along the waterline.
QImage surfacedSubmarine() {
    Supersampled s(kSize, kSize, Qt::black);
    QPainter& p = s.painter();
    sky(p, QColor(30, 50, 90), QColor(190, 170, 170), 50);
    billow(p, {20, 26}, 14, 5, 4.5, QColor(220, 200, 210), QColor(110, 110, 140), 81, 20);
    billow(p, {80, 18}, 12, 4, 4, QColor(220, 200, 210), QColor(110, 110, 140), 82, 16);
    sea(p, 50, QColor(20, 50, 90), QColor(70, 110, 150), 5);
    // Hull on the surface, bow to the left, with its wake.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 240, 250, 200));
    p.drawEllipse(QPointF(12, 64), 8, 2.5);
    p.drawEllipse(QPointF(86, 63), 12, 2);
    QPainterPath hull;
    hull.moveTo(8, 63);
    hull.cubicTo(12, 57, 24, 56, 40, 56);
    hull.lineTo(82, 57);
    hull.cubicTo(88, 58, 92, 61, 94, 63);
    hull.closeSubpath();
    const QLinearGradient hg =
        ramp({0, 56}, {0, 63}, {{0, QColor(120, 128, 140)}, {1, QColor(40, 44, 54)}});
    p.setPen(QPen(QColor(20, 22, 28), 0.5));
    p.setBrush(hg);
    p.drawPath(hull);
    // The sail with its planes and masts.
    QPainterPath sail;
    sail.moveTo(34, 57);
    sail.lineTo(36, 40);
    sail.cubicTo(38, 38, 48, 38, 51, 40);
    sail.lineTo(53, 57);
    sail.closeSubpath();
    const QLinearGradient sg =
        ramp({34, 0}, {53, 0}, {{0, QColor(150, 158, 170)}, {1, QColor(50, 54, 64)}});
    p.setBrush(sg);
    p.drawPath(sail);
    // The diving planes cross the sail at y 46, 27 units wide.
    p.drawRect(QRectF(30, 46, 27, 2));
    p.setPen(QPen(QColor(40, 44, 54), 0.9));
    p.drawLine(QPointF(41, 38.5), QPointF(41, 30));
    p.drawLine(QPointF(45, 38.5), QPointF(45, 33));
    p.drawLine(QPointF(39, 31.5), QPointF(43, 31.5));
    // Hull number.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(43, 43, 1.2, 4));
    p.drawRect(QRectF(45.5, 43, 1.2, 4));
    // Waterline foam.
    p.setBrush(QColor(230, 240, 250, 220));
    // Twelve patches 7.4 apart from x 10 to 91.4, each pushed down by 0..1 by the noise.
    for (int i = 0; i < 12; ++i)
        p.drawEllipse(QPointF(10 + i * 7.4, 63.4 + noise(i, 0, 3)), 4.5, 1.1);
    return framed(s);
}

// An angle of −90° points the missile straight up: tail at (48, 55), nose at y 9, the flame
// running down into the steam; the spray drops go on last, over everything.
QImage missileFromSea() {
    Supersampled s(kSize, kSize, Qt::black);
    QPainter& p = s.painter();
    sky(p, QColor(20, 40, 90), QColor(150, 180, 210), 66);
    sea(p, 66, QColor(20, 50, 90), QColor(60, 110, 160), 8);
    // Steam and spray where the missile broke the surface.
    cloud(p, {40, 70}, 16, QColor(255, 255, 255), QColor(160, 180, 200), 91, 9);
    cloud(p, {58, 72}, 14, QColor(255, 255, 255), QColor(160, 180, 200), 92, 8);
    cloud(p, {48, 64}, 12, QColor(255, 250, 240), QColor(190, 180, 170), 93, 7);
    glow(p, {48, 58}, 10, QColor(255, 220, 120, 230));
    flame(p, {48, 55}, -90, 16, 3.6);
    missile(p, {48, 55}, -90, 46, 4.2);
    // Spray drops.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 248, 255, 220));
    for (int i = 0; i < 18; ++i)
        p.drawEllipse(QPointF(30 + noise(i, 1, 17) * 36, 50 + noise(i, 2, 17) * 16), 0.9, 1.3);
    return framed(s);
}

// Drawn in units with the origin at the neck: the body runs down to y 10 and the head sits at y
// −5; save and restore keep the caller's transform and pen. With `back` the shirt and tie are left
// out and the hair covers the whole head instead of a fringe.
void person(QPainter& p, QPointF at, double scale, QColor suit, bool back) {
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    p.setPen(QPen(QColor(20, 16, 20), 0.5));
    const QLinearGradient g =
        ramp({-8, 0}, {8, 0}, {{0, suit.lighter(140)}, {1, suit.darker(150)}});
    p.setBrush(g);
    QPainterPath body;
    body.moveTo(-8, 10);
    body.cubicTo(-8, 1, -6, -1, 0, -1);
    body.cubicTo(6, -1, 8, 1, 8, 10);
    body.closeSubpath();
    p.drawPath(body);
    if (!back) {
        p.setBrush(QColor(240, 240, 240));
        QPolygonF shirt;
        shirt << QPointF(-2, -1) << QPointF(2, -1) << QPointF(0, 5);
        p.drawPolygon(shirt);
        p.setBrush(QColor(160, 20, 30));
        p.drawRect(QRectF(-0.5, 0, 1, 4));
    }
    p.setBrush(QColor(222, 176, 140));
    p.drawEllipse(QPointF(0, -5), 4, 4.6);
    p.setBrush(QColor(50, 36, 30));
    if (back)
        p.drawEllipse(QPointF(0, -5.5), 4, 4.2);
    else
        p.drawChord(QRectF(-4, -10, 8, 7), 0, 180 * 16);
    p.restore();
}

// Layers: wall and panel lines, two windows, carpet, chandelier, banners, the three far delegates,
// the table over their lower bodies, its pool of light, papers and flags, and the four near
// delegates last.
QImage conference() {
    Supersampled s(kSize, kSize, Qt::black);
    QPainter& p = s.painter();
    // A hall at night: panelled wall, tall windows on the dark sky, a
    // chandelier, a deep red carpet.
    const QLinearGradient wall =
        ramp({0, 0}, {0, 40}, {{0, QColor(60, 44, 60)}, {1, QColor(150, 110, 80)}});
    p.fillRect(QRectF(0, 0, 96, 40), wall);
    p.setPen(QPen(QColor(70, 46, 40), 0.6));
    for (int x = 8; x < 96; x += 16) p.drawLine(QPointF(x, 0), QPointF(x, 40));
    p.setPen(Qt::NoPen);
    // Each window is a wooden frame, night-sky glass, then a mullion and a transom across it.
    for (double x : {2.0, 82.0}) {
        p.setBrush(QColor(90, 60, 40));
        p.drawRect(QRectF(x - 1, 2, 14, 34));
        p.setBrush(ramp({0, 3}, {0, 34}, {{0, QColor(10, 14, 50)}, {1, QColor(40, 60, 120)}}));
        p.drawRect(QRectF(x, 3, 12, 32));
        p.setBrush(QColor(90, 60, 40));
        p.drawRect(QRectF(x + 5.5, 3, 1, 32));
        p.drawRect(QRectF(x, 17, 12, 1));
    }
    p.fillRect(QRectF(0, 40, 96, 56),
               ramp({0, 40}, {0, 96}, {{0, QColor(90, 20, 30)}, {1, QColor(140, 34, 40)}}));
    glow(p, {48, 4}, 22, QColor(255, 220, 140, 150));
    p.setBrush(QColor(255, 240, 190));
    // Five lamps on a shallow V, each lower the farther it sits from the middle.
    for (int i = -2; i <= 2; ++i) p.drawEllipse(QPointF(48 + i * 3.2, 6 + std::abs(i) * 0.6), 1, 1);
    // A gold pole with a banner of two stripes hanging from it.
    auto banner = [&](double x, QColor a, QColor b) {
        p.setPen(QPen(QColor(200, 180, 90), 0.8));
        p.drawLine(QPointF(x, 6), QPointF(x, 38));
        p.setPen(Qt::NoPen);
        p.setBrush(a);
        p.drawRect(QRectF(x + 0.5, 7, 14, 5));
        p.setBrush(b);
        p.drawRect(QRectF(x + 0.5, 12, 14, 5));
    };
    banner(14, QColor(204, 0, 255), QColor(240, 240, 240));
    banner(68, QColor(255, 0, 0), QColor(255, 230, 60));
    // The long table seen in depth, delegations on both sides.
    person(p, {36, 30}, 0.8, QColor(60, 60, 70), false);
    // The far delegates' bodies reach y 37..38 (10 × 0.8 below their origins), which the table,
    // starting at y 36 and drawn next, covers.
    person(p, {48, 29}, 0.8, QColor(80, 70, 60), false);
    person(p, {60, 30}, 0.8, QColor(50, 60, 80), false);
    QPolygonF table;
    // A trapezium narrowing towards the far end gives the table its depth.
    table << QPointF(30, 36) << QPointF(66, 36) << QPointF(92, 92) << QPointF(4, 92);
    const QLinearGradient tg =
        ramp({0, 36}, {0, 92}, {{0, QColor(110, 70, 40)}, {1, QColor(170, 110, 60)}});
    p.setPen(QPen(QColor(60, 34, 20), 0.6));
    p.setBrush(tg);
    p.drawPolygon(table);
    // The chandelier's light pooled on the table.
    p.setPen(Qt::NoPen);
    QPainterPath top;
    top.addPolygon(table);
    // Clipping to the table keeps the pooled light off the wall and carpet; clipping is turned off
    // again at once so later figures can draw outside it.
    p.setClipPath(top);
    glow(p, {48, 56}, 30, QColor(255, 210, 140, 110));
    p.setClipping(false);
    // Papers and small flags on the table.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 235));
    // The papers lie in pairs, three rows at y 46, 60 and 74, spreading wider towards the viewer
    // (half-gap 6, 10, 14).
    for (int i = 0; i < 3; ++i) {
        const double y = 46 + i * 14, half = 6 + i * 4;
        p.drawRect(QRectF(48 - half - 4, y, 5, 3.5));
        p.drawRect(QRectF(48 + half - 1, y, 5, 3.5));
    }
    p.setPen(QPen(QColor(200, 200, 200), 0.5));
    // A small stand in the table's middle carrying two little flags side by side.
    p.drawLine(QPointF(48, 56), QPointF(48, 47));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(204, 0, 255));
    p.drawRect(QRectF(44, 47, 4, 3));
    p.setBrush(QColor(255, 0, 0));
    p.drawRect(QRectF(48, 47, 4, 3));
    // Delegates along both sides, the nearest seen from behind.
    person(p, {20, 58}, 1.15, QColor(50, 50, 60), false);
    person(p, {76, 58}, 1.15, QColor(60, 50, 50), false);
    // The nearest two, larger and seen from behind, frame the scene.
    person(p, {12, 80}, 1.5, QColor(40, 40, 54), true);
    person(p, {84, 80}, 1.5, QColor(70, 60, 50), true);
    return framed(s);
}

// Layers: curtain, flags, spotlight and camera flashes, both sleeves, then the hands from the
// bottom up: the right-hand person's hand, the left-hand one over it, its fingertips below, the
// other's thumb, this hand's thumb on top and the knuckle creases.
QImage handshake() {
    Supersampled s(kSize, kSize, Qt::black);
    QPainter& p = s.painter();
    // On the stage before the press: a dark curtain, the five nations' flags, and in the
    // spotlight two hands meeting from either side, each sleeve level, the thumbs lying over
    // each other on top and the fingers of one hand wrapped round the other.
    p.fillRect(
        QRectF(0, 0, 96, 96),
        ramp({0, 0}, {96, 0},
             {{0, QColor(20, 24, 70)}, {0.5, QColor(40, 50, 110)}, {1, QColor(20, 24, 70)}}));
    p.setPen(Qt::NoPen);
    // Twelve dark translucent strips, 8 apart, make the curtain's folds.
    for (int i = 0; i < 12; ++i) {
        p.setBrush(QColor(10, 12, 40, 90));
        p.drawRect(QRectF(i * 8 + 5, 0, 3, 96));
    }
    const QColor flags[5] = {QColor(255, 0, 0), QColor(204, 255, 0), QColor(0, 255, 102),
                             QColor(0, 102, 255), QColor(204, 0, 255)};
    // Five flags 18 apart from x 10; each cloth waves by two cubics and shades from its colour to
    // lighter in the middle and darker at the fly.
    for (int i = 0; i < 5; ++i) {
        const double x = 10 + i * 18;
        p.setPen(QPen(QColor(220, 190, 90), 0.8));
        p.drawLine(QPointF(x, 4), QPointF(x, 34));
        p.setPen(Qt::NoPen);
        QPainterPath cloth;
        cloth.moveTo(x + 0.5, 6);
        cloth.cubicTo(x + 5, 4.5, x + 9, 7.5, x + 13, 6);
        cloth.lineTo(x + 13, 16);
        cloth.cubicTo(x + 9, 17.5, x + 5, 14.5, x + 0.5, 16);
        cloth.closeSubpath();
        p.setBrush(ramp({x, 0}, {x + 13, 0},
                        {{0, flags[i]},
                         {0.5, mix(flags[i], QColor(255, 255, 255), 0.3)},
                         {1, mix(flags[i], QColor(0, 0, 0), 0.35)}}));
        p.drawPath(cloth);
    }
    glow(p, {48, 58}, 42, QColor(255, 230, 170, 170));
    // Each camera flash is a glow with a four-ray sunburst over it.
    for (QPointF flash : {QPointF(8, 84), QPointF(88, 82), QPointF(14, 36), QPointF(82, 38)}) {
        glow(p, flash, 8, QColor(255, 255, 255, 200));
        sunburst(p, flash, 4, 6, 0.08, QColor(255, 255, 255, 180));
    }
    const QPen ink(QColor(40, 24, 24), 0.7);
    // The sleeves: a navy suit from the left, a grey one from the right, level at the wrist.
    auto sleeve = [&](bool left) {
        const QColor suit = left ? QColor(40, 50, 110) : QColor(96, 96, 104);
        const double dir = left ? 1 : -1, wrist = left ? 28 : 68;
        // The sleeve runs 34 units back from the wrist (x 28 from the left, 68 from the right),
        // widening from 16 at the cuff to 22; the white cuff sits inside the sleeve at the wrist,
        // with a cufflink in its middle.
        QPolygonF arm;
        arm << QPointF(wrist - dir * 34, 50) << QPointF(wrist, 51) << QPointF(wrist, 67)
            << QPointF(wrist - dir * 34, 72);
        p.setPen(ink);
        p.setBrush(ramp({0, 50}, {0, 72}, {{0, suit.lighter(150)}, {1, suit.darker(170)}}));
        p.drawPolygon(arm);
        p.setBrush(QColor(246, 246, 250));
        p.drawRect(QRectF(left ? wrist - 4 : wrist, 52, 4, 14));
        p.setBrush(QColor(220, 190, 80));
        p.drawEllipse(QPointF(left ? wrist - 2 : wrist + 2, 59), 0.9, 0.9);
    };
    sleeve(true);
    sleeve(false);
    const QColor skinA(236, 190, 150), skinB(214, 160, 120);
    // A vertical gradient over the given band, a little lighter above and darker below.
    auto shaded = [&](QColor c, double y0, double y1) {
        return ramp({0, y0}, {0, y1}, {{0, c.lighter(112)}, {1, c.darker(120)}});
    };
    // The right-hand person's hand: its palm reaches left under the other, its four fingers
    // curl round the other's palm and show as knuckles on the left.
    p.setPen(ink);
    p.setBrush(shaded(skinB, 52, 66));
    // With `true`, curve() turns each point list into a smooth closed outline; this palm reaches
    // from the right wrist at x 68 to x 36.
    p.drawPath(curve({{68, 53}, {56, 54}, {44, 57}, {36, 60}, {40, 66}, {56, 66}, {68, 66}}, true));
    // The left-hand person's hand: the back of it, reaching right over the other.
    p.setBrush(shaded(skinA, 51, 64));
    p.drawPath(curve({{28, 52}, {40, 51}, {54, 52}, {60, 56}, {56, 62}, {42, 63}, {28, 65}}, true));
    // Its fingers wrapped under the other hand, tips showing below it.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(shaded(skinA, 60, 66));
        // Four fingertips 3.4 wide side by side from x 46, every other one 0.4 lower.
        p.drawRoundedRect(QRectF(46 + i * 3.4, 60.5 + (i % 2) * 0.4, 3.4, 5.2), 1.6, 1.6);
    }
    // The other's thumb lies across the back of this hand, and this hand's thumb on top of
    // the other's, pointing right: the two thumbs tell a handshake from a fist.
    p.setBrush(shaded(skinB, 47, 53));
    p.drawPath(curve({{62, 54}, {54, 50.5}, {44, 49.6}, {42, 51.8}, {52, 54}, {60, 56.5}}, true));
    p.setBrush(shaded(skinA, 45, 51));
    p.drawPath(curve({{34, 53}, {42, 48}, {52, 46.6}, {54, 48.6}, {44, 51.6}, {36, 55}}, true));
    p.setPen(QPen(QColor(150, 96, 70), 0.5));
    // Three short strokes at x 32..48 mark the knuckle creases on the back of the left hand.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(32 + i * 4, 56 + i * 0.6), QPointF(36 + i * 4, 58 + i * 0.6));
    return framed(s);
}

}  // namespace

// Ids 113 to 121 in order, each dithered on conversion; each picture is drawn on its own canvas,
// apart from the others.
std::vector<Picture> reportPictures() {
    return {finish(113, "mushroom-cloud", mushroomCloud(), true),
            finish(114, "missile-in-flight", missileInFlight(), true),
            finish(115, "tank", tank(), true),
            finish(116, "soldiers-with-flag", soldiersWithFlag(), true),
            finish(117, "explosion-flash", explosionFlash(), true),
            finish(118, "surfaced-submarine", surfacedSubmarine(), true),
            finish(119, "missile-from-sea", missileFromSea(), true),
            finish(120, "conference", conference(), true),
            finish(121, "handshake", handshake(), true)};
}

}  // namespace pictures
