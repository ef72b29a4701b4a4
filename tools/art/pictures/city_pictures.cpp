// The 35 city pictures: a small painted view of each city, its skyline or
// landmarks in its own landscape and light (harbour, desert, mountains,
// snow, jungle, island), lit from the upper left, drawn four times larger,
// reduced and error-diffused into the shared colour table.
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "paint.h"

namespace pictures {

namespace {

// Every picture is 70 × 70 in these coordinates. All the landscape helpers fill to kSize, so each
// painter below draws in this one square.
constexpr int kSize = 70;
constexpr double kPi = 3.14159265358979323846;

// --- Landscape ---------------------------------------------------------------

void sky(QPainter& p, QColor top, QColor low, double horizon) {
    // The sky reaches one unit below the horizon, so it overlaps whatever is drawn from the
    // horizon down. A third colour stop at 60 % of the way down blends the top and the low colour.
    p.fillRect(QRectF(0, 0, kSize, horizon + 1),
               ramp({0, 0}, {0, horizon}, {{0, top}, {0.6, mix(top, low, 0.55)}, {1, low}}));
}

// The halo glow is four times the sun's radius and is painted first. The solid disc is painted
// over its centre.
void sun(QPainter& p, QPointF at, double radius, QColor core, QColor halo) {
    glow(p, at, radius * 4, halo);
    p.setPen(Qt::NoPen);
    p.setBrush(core);
    p.drawEllipse(at, radius, radius);
}

// Water from `top` down to the bottom edge, lighter streaks of reflection
// under `shine` (x).
void water(QPainter& p, double top, QColor far, QColor near, double shine = -1,
           QColor glint = QColor(255, 255, 255), uint32_t seed = 1) {
    // The gradient runs from the far colour at `top` to the near colour at the bottom edge.
    p.fillRect(QRectF(0, top, kSize, kSize - top),
               ramp({0, top}, {0, kSize}, {{0, far}, {1, near}}));
    p.setPen(Qt::NoPen);
    // There are 26 streaks. Their places and lengths come from noise with the given seed, so a
    // picture repeats exactly from run to run, and different seeds give different seas.
    for (int i = 0; i < 26; ++i) {
        // The streak's height comes from noise, scaled by 0.95 of the water's depth and offset one
        // unit below `top`, so streaks do not sit on the far edge.
        const double y = top + 1 + (kSize - top) * noise(i * 1.7, 3, seed) * 0.95;
        const double x = noise(i * 2.3, 7, seed) * kSize;
        const double len = 3 + 6 * noise(i, 11, seed);
        QColor c = mix(far, QColor(255, 255, 255), 0.25);
        // Streaks within 9 units of `shine` horizontally take the glint colour. The default shine
        // of −1 fails the `shine >= 0` test, so no glint is drawn.
        if (shine >= 0 && std::abs(x - shine) < 9) c = glint;
        // Every streak, glint or plain, is drawn at 55 % opacity over the water.
        c.setAlphaF(0.55);
        p.setBrush(c);
        // Each streak is 0.45 units high and centred on x, with a length from 3 to 9 units by
        // noise.
        p.drawRect(QRectF(x - len / 2, y, len, 0.45));
    }
}

// A ridge of hills or mountains: the outline from fbm noise between
// `top` (highest) and `base`, filled down to the bottom edge.
QPainterPath ridgePath(double base, double top, double roughness, uint32_t seed) {
    // The outline starts at (−1, kSize + 1) and ends at (kSize + 1, kSize + 1). The closed path
    // therefore covers everything below the ridge line with a margin past both edges, and anything
    // drawn earlier below the line is hidden.
    QPainterPath path;
    path.moveTo(-1, kSize + 1);
    // The ridge is sampled every half unit from −1 to 71, giving 145 points.
    for (double x = -1; x <= kSize + 1; x += 0.5) {
        const double n = fbm(x * roughness / 10, 0.5, seed, 4);
        // A noise value of 0 puts the point at `base` and a value of 1 at `top`, so larger noise
        // means higher ground.
        path.lineTo(x, base - (base - top) * n);
    }
    path.lineTo(kSize + 1, kSize + 1);
    path.closeSubpath();
    return path;
}

void hills(QPainter& p, double base, double top, double roughness, QColor upper, QColor lower,
           uint32_t seed) {
    p.setPen(Qt::NoPen);
    // The colour ramp ends 8 units below `base`, so the lower colour is reached only below the
    // ridge's lowest line.
    p.setBrush(ramp({0, top}, {0, base + 8}, {{0, upper}, {1, lower}}));
    p.drawPath(ridgePath(base, top, roughness, seed));
}

// A single mountain with ragged slopes: lit face on the left, shaded face on
// the right, snow above `snow` (0 none .. 1 all).
void mountain(QPainter& p, double x, double base, double height, double halfWidth, QColor rock,
              double snow, QColor snowColour = QColor(246, 248, 252), double skew = 0) {
    // A non-zero skew moves the peak sideways while the feet stay at x ± halfWidth.
    const QPointF peak(x + skew, base - height);
    // The seed comes from the position and the height, so the same call always gives the same
    // jagged slopes, while mountains at different x differ.
    const uint32_t seed = uint32_t(x * 31 + height * 7);
    // A slope from the peak down to `foot`, its points pushed about by noise.
    auto slope = [&](QPointF foot, int side) {
        QPolygonF line;
        for (int i = 0; i <= 10; ++i) {
            const double t = i / 10.0;
            const QPointF q = peak + (foot - peak) * t;
            const double jag =
                (i == 0 || i == 10) ? 0 : (noise(i * 1.7, side, seed) - 0.5) * height * 0.16;
            line << q + QPointF(0, jag);
        }
        return line;
    };
    // Sides 1 and 2 draw different noise, so the two slopes are jagged differently.
    const QPolygonF left = slope({x - halfWidth, base}, 1), right = slope({x + halfWidth, base}, 2);
    // This point sits between the two slopes, moved by half the skew, so the lit and the shaded
    // faces meet along a line from the peak down to it.
    const QPointF foot(x + skew * 0.5, base);
    // Each face is one slope closed back to the middle foot. The left one gets the lighter rock,
    // the right one the darker.
    QPolygonF lit(left);
    lit << foot;
    QPolygonF shade(right);
    shade << foot;
    p.setPen(Qt::NoPen);
    p.setBrush(mix(rock, QColor(255, 255, 255), 0.12));
    p.drawPolygon(lit);
    p.setBrush(mix(rock, QColor(0, 0, 0), 0.3));
    p.drawPolygon(shade);
    // With `snow` 0 or below, the mountain is bare rock.
    if (snow <= 0) return;
    // The cap follows both slopes down to the snow line, with a ragged edge.
    const int n = int(std::round(snow * 10));
    QPolygonF cap;
    // The cap goes up the left slope from the snow line to the peak, then down the right slope to
    // the same depth.
    for (int i = n; i >= 0; --i) cap << left[i];
    for (int i = 1; i <= n; ++i) cap << right[i];
    // It then comes back across from right[n] to left[n] through five points at sixths of the way.
    // Odd i sit 7.2 % of the height lower and even i 4.8 % higher, which makes the ragged lower
    // edge.
    for (int i = 5; i >= 1; --i) {
        const QPointF onEdge = right[n] + (left[n] - right[n]) * (i / 6.0);
        cap << onEdge + QPointF(0, (i % 2 ? 1.2 : -0.8) * height * 0.06);
    }
    p.setBrush(snowColour);
    p.drawPolygon(cap);
    // This overlay covers the right half of the cap: from the peak down the right slope to the
    // snow line, then back to the point at fraction `snow` along the line from the peak to the
    // middle foot. It shades the snow on the side away from the light.
    QPolygonF capShade;
    capShade << peak;
    for (int i = 1; i <= n; ++i) capShade << right[i];
    capShade << peak + (foot - peak) * snow;
    p.setBrush(mix(snowColour, QColor(90, 110, 150), 0.35));
    p.drawPolygon(capShade);
}

// A fair-weather cloud: flat below, heaped above.
void cumulus(QPainter& p, QPointF centre, double width, QColor lit, QColor shade, uint32_t seed) {
    // The cloud's size passed to billow comes from `width`: half of it, a sixth and a seventh. The
    // last argument is fixed at 16.
    billow(p, centre, width / 2, width / 6, width / 7, lit, shade, seed, 16);
}

void ground(QPainter& p, double top, QColor far, QColor near) {
    // This is the same fill as the water's, without streaks. Painters use it for land from `top`
    // to the bottom edge.
    p.fillRect(QRectF(0, top, kSize, kSize - top),
               ramp({0, top}, {0, kSize}, {{0, far}, {1, near}}));
}

// --- Buildings ----------------------------------------------------------------

// A block lit from the left: front face, a darker right side, a roof line,
// and windows (lit at night, dark by day).
void block(QPainter& p, double x, double base, double w, double h, QColor face,
           QColor windows = QColor(), double side = 1.2) {
    // The front face spans x to x + w and base − h to base. The darker side strip of width `side`
    // lies to its right, starting 0.6 lower so that the roof line overhangs it.
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawRect(QRectF(x, base - h, w, h));
    p.setBrush(mix(face, QColor(0, 0, 0), 0.35));
    p.drawRect(QRectF(x + w, base - h + 0.6, side, h - 0.6));
    p.setBrush(mix(face, QColor(255, 255, 255), 0.3));
    p.drawRect(QRectF(x, base - h, w, 0.5));
    // A default QColor is invalid, so calls without a window colour stop here, with no windows.
    if (!windows.isValid()) return;
    p.setBrush(windows);
    // `k` is seeded from x and h and stepped by a linear congruential rule for each window slot.
    // Slots where (k >> 16) % 3 is 0 stay unpainted, so the lit pattern is irregular but the same
    // on every run.
    uint32_t k = uint32_t(x * 13 + h * 7);
    // Window slots sit every 2 units down and 1.6 across, inside the face with a small margin, and
    // each is 0.7 × 0.8 units.
    for (double yy = base - h + 1.5; yy < base - 1; yy += 2.0)
        for (double xx = x + 0.8; xx < x + w - 0.6; xx += 1.6) {
            k = k * 1103515245u + 12345u;
            if ((k >> 16) % 3 != 0) p.drawRect(QRectF(xx, yy, 0.7, 0.8));
        }
}

// A row of blocks between x0 and x1 of heights in [lo, hi].
void skyline(QPainter& p, double x0, double x1, double base, double lo, double hi, QColor face,
             QColor windows, uint32_t seed) {
    // The skyline places blocks left to right with a 0.4 gap. Each block's width and height come
    // from noise for its index, and the loop runs until x reaches x1.
    double x = x0;
    int i = 0;
    while (x < x1) {
        const double w = 3 + 4 * noise(i * 3.1, 1, seed);
        const double h = lo + (hi - lo) * noise(i * 1.9, 5, seed);
        // min(w, x1 − x + 1) keeps the last block from ending more than one unit past x1. Each
        // block's face is lightened toward white by up to 12 %, by noise, so neighbouring blocks
        // differ.
        block(p, x, base, std::min(w, x1 - x + 1), h,
              mix(face, QColor(255, 255, 255), 0.12 * noise(i, 9, seed)), windows);
        x += w + 0.4;
        ++i;
    }
}

void dome(QPainter& p, QPointF centre, double r, QColor c) {
    // The gradient's centre is up and to the left of the dome's centre, which keeps the light from
    // the upper left used throughout.
    p.setPen(Qt::NoPen);
    p.setBrush(
        radialRamp(centre + QPointF(-r * 0.4, -r * 0.5), r * 1.6,
                   {{0, mix(c, QColor(255, 255, 255), 0.45)}, {1, mix(c, QColor(0, 0, 0), 0.35)}}));
    // A chord from 0 to 180 degrees (Qt counts in sixteenths of a degree) is the upper half disc.
    // The dome's flat base therefore lies at centre.y().
    p.drawChord(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 0, 180 * 16);
}

// A slim needle tower with a pod (TV towers and the like).
void needle(QPainter& p, double x, double base, double h, double podY, double podR, QColor c,
            QColor pod) {
    // The shaft tapers from 2 units wide at the base to 0.8 at 85 % of the height. The mast
    // rectangle from base − h down to base − 0.8 h overlaps it, so the two join.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({QPointF(x - 1.0, base), QPointF(x - 0.4, base - h * 0.85),
                             QPointF(x + 0.4, base - h * 0.85), QPointF(x + 1.0, base)}));
    p.drawRect(QRectF(x - 0.2, base - h, 0.4, h * 0.2));
    // The pod is an ellipse 1.3 times wider than high, at `podY` above the base. Its gradient is
    // lit from the upper left.
    p.setBrush(radialRamp(
        QPointF(x - podR * 0.4, base - podY - podR * 0.4), podR * 1.8,
        {{0, mix(pod, QColor(255, 255, 255), 0.5)}, {1, mix(pod, QColor(0, 0, 0), 0.3)}}));
    p.drawEllipse(QPointF(x, base - podY), podR * 1.3, podR);
}

// The trunk is a quadratic curve from the base to the crown, which sits `lean` units to the side.
// The control point has only a fifth of the lean, so the trunk bends near the top.
void palm(QPainter& p, double x, double base, double h, double lean, QColor trunk, QColor leaves) {
    const QPointF top(x + lean, base - h);
    QPainterPath t;
    t.moveTo(x, base);
    t.quadTo(x + lean * 0.2, base - h * 0.5, top.x(), top.y());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(trunk, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(t);
    p.setPen(QPen(leaves, 0.8, Qt::SolidLine, Qt::RoundCap));
    // There are seven fronds at angles spread from 0 to π, with a small wobble. Frond lengths
    // alternate between 0.35 h and 0.45 h.
    for (int i = 0; i < 7; ++i) {
        const double a = kPi * (i / 6.0) + 0.1 * std::sin(i * 3.0);
        const double len = h * (0.35 + 0.1 * (i % 2));
        // The end point's y is −0.35·sin(a)·len + 0.45·len, so even the upright frond (a = π/2)
        // ends 0.1·len below the crown. Every frond droops.
        const QPointF end =
            top + QPointF(-std::cos(a) * len, -std::sin(a) * len * 0.35 + len * 0.45);
        QPainterPath f;
        f.moveTo(top);
        // The control point lies 0.35·len above the frond's midpoint, so each frond arches up
        // before it falls.
        f.quadTo(top + (end - top) * 0.5 + QPointF(0, -len * 0.35), end);
        p.drawPath(f);
    }
    // The pen is cleared, so the fills drawn after a palm get no outline.
    p.setPen(Qt::NoPen);
}

void pine(QPainter& p, double x, double base, double h, QColor c, QColor snow = QColor()) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        const double y = base - h * 0.2 - i * h * 0.27, w = h * (0.32 - i * 0.08);
        p.setBrush(c);
        p.drawPolygon(QPolygonF({QPointF(x - w, y), QPointF(x, y - h * 0.42), QPointF(x + w, y)}));
        // The snow is a thin triangle on the left, lit, side of each tier, from the apex down to
        // 0.12 h below it. It is drawn only when a snow colour is given.
        if (snow.isValid()) {
            p.setBrush(snow);
            p.drawPolygon(QPolygonF({QPointF(x - w * 0.7, y - h * 0.12), QPointF(x, y - h * 0.42),
                                     QPointF(x - w * 0.1, y - h * 0.12)}));
        }
    }
    // The trunk is the lowest 0.2 h, in the leaf colour mixed with brown.
    p.setBrush(mix(c, QColor(60, 40, 20), 0.6));
    p.drawRect(QRectF(x - 0.3, base - h * 0.2, 0.6, h * 0.2));
}

// A round-crowned tree (broadleaf, or flat-topped like an acacia).
void tree(QPainter& p, double x, double base, double h, QColor leaves, bool flat = false) {
    p.setPen(QPen(QColor(70, 50, 30), 0.7));
    // The trunk is stroked up to 0.7 h. A flat crown adds two branches forking from 0.5 h up to
    // 0.85 h, 0.3 h to each side.
    p.drawLine(QPointF(x, base), QPointF(x, base - h * 0.7));
    if (flat) {
        p.drawLine(QPointF(x, base - h * 0.5), QPointF(x - h * 0.3, base - h * 0.85));
        p.drawLine(QPointF(x, base - h * 0.5), QPointF(x + h * 0.3, base - h * 0.85));
    }
    p.setPen(Qt::NoPen);
    // A flat crown is a wide, low ellipse (0.55 h by 0.16 h) at 0.9 h. A round crown is a 0.33 h
    // circle at 0.75 h.
    const QPointF c(x, base - h * (flat ? 0.9 : 0.75));
    const double rx = flat ? h * 0.55 : h * 0.33, ry = flat ? h * 0.16 : h * 0.33;
    p.setBrush(radialRamp(
        c + QPointF(-rx * 0.4, -ry * 0.5), rx * 1.5,
        {{0, mix(leaves, QColor(255, 255, 200), 0.25)}, {1, mix(leaves, QColor(0, 0, 0), 0.35)}}));
    p.drawEllipse(c, rx, ry);
}

void boat(QPainter& p, double x, double y, double len, QColor hull, QColor sail = QColor(),
          double sailH = 0) {
    // The hull is a trapezoid whose deck, 0.15·len above y, is full length. Its keel line at y is
    // 0.76·len long.
    p.setPen(Qt::NoPen);
    p.setBrush(hull);
    p.drawPolygon(
        QPolygonF({QPointF(x - len / 2, y - len * 0.15), QPointF(x + len / 2, y - len * 0.15),
                   QPointF(x + len * 0.38, y), QPointF(x - len * 0.38, y)}));
    // The sail is drawn only when a valid colour is given. It is a triangle from a mast just left
    // of centre, `sailH` tall, out to 0.35·len.
    if (sail.isValid()) {
        p.setBrush(sail);
        p.drawPolygon(QPolygonF({QPointF(x - len * 0.05, y - len * 0.18),
                                 QPointF(x - len * 0.05, y - len * 0.18 - sailH),
                                 QPointF(x + len * 0.35, y - len * 0.2)}));
    }
}

// A freighter: hull, bridge and a few containers.
void ship(QPainter& p, double x, double y, double len, QColor hull) {
    // The ship is built from blocks, none with windows. The hull is 12 % of the length high, the
    // white bridge stands toward the right end, and five containers run along the deck in three
    // repeating colours.
    block(p, x - len / 2, y, len, len * 0.12, hull, QColor(), 0.4);
    block(p, x + len * 0.28, y - len * 0.12, len * 0.14, len * 0.16, QColor(236, 236, 230),
          QColor(), 0.4);
    const QColor boxes[3] = {QColor(196, 70, 50), QColor(60, 110, 170), QColor(220, 170, 60)};
    for (int i = 0; i < 5; ++i)
        block(p, x - len * 0.4 + i * len * 0.13, y - len * 0.12, len * 0.12, len * 0.08,
              boxes[i % 3], QColor(), 0.3);
}

// The stars are half-unit squares above y = `bottom`. Each has an opacity from 120 to 255 by
// noise, so some are faint.
void stars(QPainter& p, double bottom, uint32_t seed, int count) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double x = noise(i * 4.7, 1, seed) * kSize, y = noise(i * 3.3, 9, seed) * bottom;
        p.setBrush(QColor(255, 255, 230, 120 + int(135 * noise(i, 4, seed))));
        p.drawRect(QRectF(x, y, 0.5, 0.5));
    }
}

// An onion dome on a short drum, its bulb striped or plain: `stripes` bands of `band` over
// `bulb`, twisting like St Basil's when `twist` is not 0.
void stripedOnion(QPainter& p, double x, double base, double drumH, double r, QColor drum,
                  QColor bulb, QColor band = QColor(), int stripes = 0, double twist = 0) {
    // The drum is 1.24 r wide and `drumH` tall, with a pale rim along its top. The bulb stands on
    // the drum's top.
    block(p, x - r * 0.62, base, r * 1.24, drumH, drum, QColor(), 0.4);
    p.fillRect(QRectF(x - r * 0.62, base - drumH, r * 1.24, 0.5), QColor(240, 232, 214));
    const double y = base - drumH;
    QPainterPath path;
    // The bulb is two mirrored cubic curves. They start 0.7 r from the axis, bulge out to control
    // points at 1.45 r and meet at the tip, 2.2 r above the drum.
    path.moveTo(x - r * 0.7, y);
    path.cubicTo(x - r * 1.45, y - r * 0.8, x - r * 0.25, y - r * 1.5, x, y - r * 2.2);
    path.cubicTo(x + r * 0.25, y - r * 1.5, x + r * 1.45, y - r * 0.8, x + r * 0.7, y);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(bulb);
    p.drawPath(path);
    // The stripes are clipped to the bulb. i runs from −stripes to stripes in steps of 2, so
    // `stripes` 4 gives five bands, 0.65 r apart. Each is 0.32 r wide, and its top is moved by
    // `twist`, which slants it.
    if (stripes > 0) {
        p.save();
        p.setClipPath(path);
        p.setBrush(band);
        for (int i = -stripes; i <= stripes; i += 2) {
            const double bx = x + i * r * 1.3 / stripes;
            p.drawPolygon(QPolygonF({QPointF(bx - r * 0.16, y), QPointF(bx + r * 0.16, y),
                                     QPointF(bx + r * 0.16 + twist, y - r * 2.3),
                                     QPointF(bx - r * 0.16 + twist, y - r * 2.3)}));
        }
        // The restore ends the clip before the shading and the finial are drawn.
        p.restore();
    }
    // Light from the upper left, shade on the right.
    p.setBrush(radialRamp(QPointF(x - r * 0.45, y - r * 1.0), r * 1.7,
                          {{0, QColor(255, 255, 255, 120)},
                           {0.45, QColor(255, 255, 255, 0)},
                           {1, QColor(0, 0, 0, 110)}}));
    p.drawPath(path);
    // The gold finial is a 1.6-unit spike above the tip with a crossbar 1.0 above it.
    p.setPen(QPen(QColor(240, 200, 90), 0.45));
    p.drawLine(QPointF(x, y - r * 2.2), QPointF(x, y - r * 2.2 - 1.6));
    p.drawLine(QPointF(x - 0.6, y - r * 2.2 - 1.0), QPointF(x + 0.6, y - r * 2.2 - 1.0));
    p.setPen(Qt::NoPen);
}

// A two-storey colonial front: pale wall, a row of windows, and dark wooden balconies.
void colonialFront(QPainter& p, double x, double base, double w, double h, QColor wall) {
    // The cornice is 0.7 units tall and overhangs the wall by 0.3 on the left and 0.5 on the
    // right.
    block(p, x, base, w, h, wall, QColor(), 0.5);
    p.fillRect(QRectF(x - 0.3, base - h - 0.6, w + 0.8, 0.7),
               mix(wall, QColor(255, 255, 255), 0.5));
    // Each column holds an upper window and a door at street level, every 3.2 units. The test wx +
    // 1.5 < x + w keeps each pair inside the wall.
    for (double wx = x + 1; wx + 1.5 < x + w; wx += 3.2) {
        p.fillRect(QRectF(wx, base - h + 1.5, 1.4, 2.2), QColor(60, 40, 30));
        p.fillRect(QRectF(wx, base - 3.6, 1.4, 3.6), QColor(70, 50, 35));
    }
    // The closed wooden balconies of old Lima.
    for (double bx = x + 0.6; bx + 4 < x + w; bx += 6.4) {
        // Each balcony is a dark box 4.2 units wide, with a lighter panel inside and a sill below.
        // Balconies are 6.4 apart and drawn only where the whole box fits.
        p.fillRect(QRectF(bx, base - h + 1, 4.2, 3.4), QColor(96, 56, 30));
        p.fillRect(QRectF(bx + 0.4, base - h + 1.5, 3.4, 1.6), QColor(150, 96, 52));
        p.fillRect(QRectF(bx - 0.2, base - h + 4.4, 4.6, 0.5), QColor(60, 36, 20));
    }
}

// --- The cities -------------------------------------------------------------------

const QColor kNightWindows(255, 214, 110);
// By day the windows are dark, against the warm lit kNightWindows of the dusk and night scenes.
const QColor kDayWindows(60, 80, 110);

// Each city painter draws back to front in the 70 × 70 square, so every call covers what came
// before it. Seeds are fixed per call, so the picture is the same on every run.
void honolulu(QPainter& p) {
    sky(p, QColor(40, 120, 220), QColor(170, 220, 250), 40);
    // The cloud is placed near the top left, over the sky only.
    cumulus(p, {14, 12}, 12, QColor(255, 255, 255), QColor(190, 205, 225), 3);
    // Diamond Head: a broad crater rim over the water on the right.
    QPainterPath crater;
    // The crater outline rises from (30, 42) to the rim near (52, 24), runs off the right edge at
    // 71, and closes along y = 42.
    crater.moveTo(30, 42);
    crater.cubicTo(38, 36, 44, 25, 52, 24);
    crater.cubicTo(58, 23, 62, 27, 66, 30);
    crater.lineTo(71, 33);
    crater.lineTo(71, 42);
    crater.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ramp({40, 24}, {60, 42}, {{0, QColor(150, 140, 90)}, {1, QColor(80, 100, 50)}}));
    p.drawPath(crater);
    // The ridges are translucent dark triangles every 4 units from x = 40 to 60. Their apex drops
    // by 0.1 per unit, from 29 to 31.
    p.setBrush(QColor(90, 80, 50, 140));
    for (double x = 40; x < 64; x += 4)
        p.drawPolygon(
            QPolygonF({QPointF(x, 41), QPointF(x + 2.5, 29 + (x - 40) * 0.1), QPointF(x + 3, 41)}));
    // The skyline's base and the water's top are both at 42, so the water meets the buildings.
    skyline(p, 2, 38, 42, 5, 14, QColor(236, 230, 214), kDayWindows, 11);
    water(p, 42, QColor(30, 140, 190), QColor(60, 200, 210), 20, QColor(255, 255, 255), 2);
    // A pale beach strip lies from 55 to 59 across the water, and the sand ramp covers the rest of
    // the bottom.
    p.fillRect(QRectF(0, 55, kSize, 4), QColor(236, 220, 170));
    p.fillRect(QRectF(0, 59, kSize, 11),
               ramp({0, 59}, {0, 70}, {{0, QColor(230, 210, 160)}, {1, QColor(200, 180, 130)}}));
    // The two palms are drawn last and stand in front of everything. They lean opposite ways.
    palm(p, 8, 66, 22, 3, QColor(110, 80, 50), QColor(40, 120, 50));
    palm(p, 15, 64, 17, -2, QColor(110, 80, 50), QColor(50, 140, 60));
    boat(p, 48, 51, 6, QColor(250, 250, 250), QColor(255, 255, 255), 5);
}

void tahiti(QPainter& p) {
    // The horizon is low, at 46, and the sun at y = 40 sits just above it.
    sky(p, QColor(120, 70, 150), QColor(255, 170, 90), 46);
    sun(p, {24, 40}, 4, QColor(255, 236, 170), QColor(255, 150, 60, 150));
    // Jagged volcanic peaks of the island.
    QPainterPath peaks;
    peaks.moveTo(20, 46);
    // The peak outline runs from the start point (20, 46) through these points to the right edge.
    // Its highest point is at (40, 16).
    const double pts[][2] = {{28, 36}, {33, 24}, {36, 30}, {40, 16}, {44, 27},
                             {49, 21}, {54, 31}, {60, 28}, {66, 38}, {71, 40}};
    for (const auto& q : pts) peaks.lineTo(q[0], q[1]);
    peaks.lineTo(71, 46);
    peaks.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ramp({0, 16}, {0, 46}, {{0, QColor(70, 70, 90)}, {1, QColor(40, 70, 50)}}));
    p.drawPath(peaks);
    // The glint at x = 24 falls under the sun, in its warm colour.
    water(p, 46, QColor(200, 110, 90), QColor(40, 110, 140), 24, QColor(255, 220, 140), 5);
    // Huts on stilts over the lagoon.
    for (int i = 0; i < 4; ++i) {
        // The huts are 7 units apart, and each stands 0.6 lower than the one to its left.
        const double x = 40 + i * 7, y = 52 + i * 0.6;
        p.setPen(QPen(QColor(60, 40, 30), 0.5));
        // Two stilts, each 3 units long, run from the floor into the water.
        p.drawLine(QPointF(x + 0.5, y), QPointF(x + 0.5, y + 3));
        p.drawLine(QPointF(x + 3.5, y), QPointF(x + 3.5, y + 3));
        p.setPen(Qt::NoPen);
        // The hut is a small block with no windows. A thatch triangle 2.2 units high, overhanging
        // by 0.8, is drawn over its top.
        block(p, x, y, 4, 2, QColor(150, 100, 60), QColor(), 0.4);
        p.setBrush(QColor(180, 140, 70));
        p.drawPolygon(
            QPolygonF({QPointF(x - 0.8, y - 2), QPointF(x + 2, y - 4.2), QPointF(x + 4.8, y - 2)}));
    }
    // The canoe and the palm in the foreground are drawn last, over the lagoon.
    boat(p, 22, 60, 10, QColor(50, 30, 30), QColor(240, 220, 180), 7);
    palm(p, 6, 70, 26, 5, QColor(50, 30, 30), QColor(30, 50, 30));
}

void anchorage(QPainter& p) {
    sky(p, QColor(70, 130, 210), QColor(200, 225, 245), 40);
    mountain(p, 14, 42, 26, 20, QColor(110, 120, 140), 0.4);
    mountain(p, 38, 42, 32, 22, QColor(100, 110, 135), 0.45, QColor(250, 250, 255), 2);
    mountain(p, 60, 42, 22, 16, QColor(110, 120, 140), 0.4);
    // The hill path is filled to the bottom edge, so it hides the mountains' feet below its ridge.
    hills(p, 46, 40, 3, QColor(60, 90, 80), QColor(40, 70, 60), 21);
    // The buildings stand at 48 and the water starts at 50. The 2-unit band between them shows the
    // hills' fill as a shore.
    skyline(p, 20, 46, 48, 4, 13, QColor(200, 204, 210), kDayWindows, 23);
    water(p, 50, QColor(120, 140, 150), QColor(90, 110, 120), -1, QColor(), 7);
    // From 60 down the ground is snow-covered.
    ground(p, 60, QColor(230, 236, 242), QColor(200, 210, 224));
    // The pines stand at x = 3, 19, 29, 45, 55, 71, with bases and heights alternating. The last
    // is centred just past the right edge, so only its left half shows.
    for (int i = 0; i < 6; ++i)
        pine(p, 3 + i * 13 + (i % 2) * 3, 68 - (i % 2) * 2, 14 - (i % 3) * 2, QColor(30, 60, 45),
             QColor(240, 244, 250));
}

void seattle(QPainter& p) {
    sky(p, QColor(120, 140, 170), QColor(214, 214, 220), 42);
    cumulus(p, {56, 8}, 19, QColor(230, 232, 238), QColor(160, 168, 184), 5);
    // Mount Rainier behind the city.
    mountain(p, 44, 44, 26, 30, QColor(120, 130, 160), 0.55, QColor(245, 246, 250), -2);
    // The hills cover the mountain's lower slopes below their ridge, between 41 and 46.
    hills(p, 46, 41, 2.5, QColor(70, 100, 90), QColor(50, 80, 70), 31);
    skyline(p, 4, 40, 48, 6, 22, QColor(150, 160, 175), kDayWindows, 37);
    // The tower's pod is 24 above its base at 48, and its mast top reaches y = 18.
    needle(p, 50, 48, 30, 24, 3.2, QColor(210, 214, 220), QColor(230, 232, 236));
    // The water from 48 hides the feet of the skyline and the tower.
    water(p, 48, QColor(80, 100, 120), QColor(50, 70, 90), -1, QColor(), 3);
    // A ferry crossing the Sound.
    block(p, 16, 60, 18, 2.5, QColor(240, 240, 236), QColor(), 0.5);
    // The upper deck sits on the hull block's top edge (60 − 2.5) and is the only part with
    // windows.
    block(p, 19, 57.5, 11, 2, QColor(240, 240, 236), kDayWindows, 0.5);
    // The green band covers the hull's lowest unit as the waterline.
    p.fillRect(QRectF(16, 60, 18, 1), QColor(30, 90, 70));
}

void losAngeles(QPainter& p) {
    sky(p, QColor(120, 160, 210), QColor(250, 210, 150), 44);
    sun(p, {58, 14}, 4, QColor(255, 250, 220), QColor(255, 220, 120, 120));
    // The hills are brown and high, reaching from 40 up to 22.
    hills(p, 40, 22, 2, QColor(170, 140, 100), QColor(130, 110, 70), 41);
    // White letters on the hill, seen from afar.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 246));
    // The nine white rectangles are 2.6 units apart, and each is 0.4 higher than the last, so the
    // row climbs the slope.
    for (int i = 0; i < 9; ++i) p.drawRect(QRectF(14 + i * 2.6, 29 - i * 0.4, 1.6, 2.6));
    // Two rows of buildings: tall towers between 34 and 60, then a low full-width row without
    // windows in front, standing 4 lower.
    skyline(p, 34, 60, 50, 8, 26, QColor(200, 190, 170), kDayWindows, 43);
    skyline(p, 0, 70, 54, 2, 6, QColor(230, 220, 200), QColor(), 44);
    // The road's white line at 60 lies across the ground that starts at 54.
    ground(p, 54, QColor(150, 150, 140), QColor(100, 100, 96));
    p.fillRect(QRectF(0, 60, kSize, 1.2), QColor(240, 240, 230));
    // The palms stand every 12 units along the bottom edge, 28 and 24 tall in turn.
    for (int i = 0; i < 6; ++i)
        palm(p, 4 + i * 12, 70, 28 - (i % 2) * 4, 1, QColor(80, 60, 40), QColor(40, 90, 40));
}

void panama(QPainter& p) {
    // The horizon is high, at 30, leaving room for the lock below.
    sky(p, QColor(90, 150, 200), QColor(220, 230, 220), 30);
    cumulus(p, {20, 10}, 16, QColor(255, 255, 255), QColor(180, 190, 200), 7);
    cumulus(p, {52, 14}, 12, QColor(255, 255, 255), QColor(180, 190, 200), 8);
    // The skyline is drawn before the hills, so the hills cover the buildings' lower parts below
    // the ridge.
    skyline(p, 30, 70, 32, 6, 22, QColor(170, 200, 210), kDayWindows, 51);
    hills(p, 40, 26, 3, QColor(40, 110, 50), QColor(20, 80, 40), 53);
    // The canal: a lock with a ship in it between concrete walls.
    p.fillRect(QRectF(0, 40, kSize, 30),
               ramp({0, 40}, {0, 70}, {{0, QColor(40, 120, 50)}, {1, QColor(20, 80, 30)}}));
    // The concrete area spans 6 to 70 across and 44 to 64 down. The water and the quay drawn next
    // cover most of it.
    p.fillRect(QRectF(6, 44, 64, 20), QColor(190, 190, 180));
    // The water spans the full width from 46 down. The quay ramp at 62 and the edge line at 43 are
    // drawn over it.
    water(p, 46, QColor(70, 120, 110), QColor(50, 100, 100), -1, QColor(), 9);
    p.fillRect(QRectF(0, 62, kSize, 8),
               ramp({0, 62}, {0, 70}, {{0, QColor(180, 180, 170)}, {1, QColor(120, 120, 110)}}));
    // The ship's hull sits at y = 56, inside the lock.
    ship(p, 38, 56, 40, QColor(160, 40, 40));
    // This pale lock edge is drawn last, along the top of the concrete.
    p.fillRect(QRectF(0, 43, kSize, 1.5), QColor(200, 200, 190));
}

void lima(QPainter& p) {
    // The Plaza de Armas under the grey garua: the cathedral's twin towers, yellow colonial
    // fronts with their wooden balconies, palms, the fountain, and the dry hills behind.
    sky(p, QColor(176, 182, 190), QColor(222, 220, 212), 40);
    // Two ridges of dry hills: the far one from 22 to 40, the nearer one from 32 to 42.
    hills(p, 40, 22, 1.6, QColor(184, 166, 140), QColor(160, 140, 112), 61);
    hills(p, 42, 32, 2.2, QColor(170, 150, 120), QColor(150, 132, 104), 62);
    skyline(p, 0, 70, 44, 3, 7, QColor(200, 190, 170), QColor(), 63);
    // The cathedral: a pale front with a portal, two towers with belfries and domed caps.
    const QColor stone(255, 214, 160), shade(204, 160, 110);
    // The front spans 23 to 47 and rises 16 to y = 36. The pediment's triangle stands on that top
    // edge, up to 31.
    block(p, 23, 52, 24, 16, stone, QColor(), 0.8);
    p.setBrush(stone);
    p.drawPolygon(QPolygonF({QPointF(28, 36.2), QPointF(35, 31), QPointF(42, 36.2)}));
    // Both towers are 7 wide and 28 high, so their tops lie at 24.
    for (double x : {17.0, 46.0}) {
        block(p, x, 52, 7, 28, stone, QColor(), 0.8);
        // On each tower: two belfry openings from 27.5 to 30.9, cornice bands at 31.6 and 24, a
        // dome on the tower top at 24, and a cross on the dome.
        p.fillRect(QRectF(x + 1.6, 27.5, 1.4, 3.4), QColor(70, 50, 40));
        p.fillRect(QRectF(x + 4.0, 27.5, 1.4, 3.4), QColor(70, 50, 40));
        p.fillRect(QRectF(x - 0.4, 31.6, 7.8, 0.8), shade);
        p.fillRect(QRectF(x - 0.4, 24, 7.8, 0.8), shade);
        dome(p, {x + 3.5, 24}, 3.0, QColor(210, 200, 170));
        p.fillRect(QRectF(x + 3.2, 17.6, 0.6, 3.4), QColor(90, 80, 70));
        p.fillRect(QRectF(x + 2.4, 18.6, 2.2, 0.5), QColor(90, 80, 70));
    }
    // The portal is a door rectangle from 45 to 52 with a half-disc arch on top.
    p.setBrush(QColor(90, 60, 40));
    p.drawRect(QRectF(32.5, 45, 5, 7));
    p.setBrush(QColor(120, 86, 56));
    p.drawChord(QRectF(32.5, 42.6, 5, 5), 0, 180 * 16);
    for (double x : {26.0, 41.0}) p.fillRect(QRectF(x, 40, 1.6, 3.2), QColor(90, 70, 60));
    // The colonial fronts on either side of the square.
    colonialFront(p, 0, 56, 16, 14, QColor(255, 204, 51));
    colonialFront(p, 54, 56, 16, 14, QColor(255, 204, 51));
    // The square: paving, lawns, palms and the bronze fountain.
    ground(p, 52, QColor(196, 186, 160), QColor(160, 150, 128));
    // The paving ramp lies over the ground from 56 down.
    p.fillRect(QRectF(0, 56, 70, 14),
               ramp({0, 56}, {0, 70}, {{0, QColor(206, 196, 170)}, {1, QColor(176, 164, 140)}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 150, 70));
    // Two lawns lie on either side of the bronze fountain at x = 35: basin, water, column and
    // bowl.
    p.drawEllipse(QPointF(14, 63), 10, 3);
    p.drawEllipse(QPointF(56, 63), 10, 3);
    p.setBrush(QColor(120, 100, 60));
    p.drawEllipse(QPointF(35, 63.5), 5, 1.6);
    p.setBrush(QColor(150, 190, 210));
    p.drawEllipse(QPointF(35, 63), 3.6, 1.0);
    p.fillRect(QRectF(34.3, 57, 1.4, 6), QColor(100, 80, 50));
    p.setBrush(QColor(110, 90, 56));
    p.drawEllipse(QPointF(35, 57.6), 2.2, 0.8);
    // The palms left of the centre line lean left and those right of it lean right, so they frame
    // the cathedral.
    for (double x : {7.0, 24.0, 46.0, 63.0})
        palm(p, x, 66, 15, (x < 35 ? -1.5 : 1.5), QColor(102, 70, 40), QColor(30, 110, 40));
}

void newYork(QPainter& p) {
    sky(p, QColor(20, 30, 80), QColor(230, 120, 90), 46);
    // The 12 stars stay in the top 20 units, where the dusk sky is darkest.
    stars(p, 20, 71, 12);
    const QColor dusk(50, 50, 80);
    skyline(p, 14, 70, 48, 10, 26, dusk, kNightWindows, 73);
    // The Empire State Building: stepped tower and spire.
    block(p, 36, 48, 8, 30, QColor(70, 70, 100), kNightWindows);
    block(p, 37.5, 18, 5, 6, QColor(70, 70, 100), kNightWindows);
    block(p, 38.8, 12, 2.4, 3, QColor(90, 90, 120));
    p.fillRect(QRectF(39.7, 3, 0.6, 9), QColor(120, 120, 150));
    // A second tall tower of 34 stands at x = 56, among the lower skyline.
    block(p, 56, 48, 7, 34, QColor(60, 64, 96), kNightWindows);
    // The warm glint at x = 40 falls under the tall towers, like their lights in the water.
    water(p, 48, QColor(60, 60, 100), QColor(20, 24, 60), 40, QColor(255, 200, 120), 13);
    // The Statue of Liberty on her island.
    p.fillRect(QRectF(2, 56, 16, 2), QColor(40, 50, 50));
    // The pedestal block stands on a dark island strip at 56. The green figure is a robe triangle
    // with a round head.
    block(p, 7, 56, 5, 5, QColor(90, 110, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 130));
    p.drawPolygon(QPolygonF({QPointF(8, 51), QPointF(9.5, 42), QPointF(11, 51)}));
    p.drawEllipse(QPointF(9.5, 41.5), 1, 1);
    p.setPen(QPen(QColor(90, 150, 130), 0.8));
    // The raised arm reaches up to the right. The torch at its end is a warm glow.
    p.drawLine(QPointF(10.3, 42), QPointF(11.5, 37.5));
    glow(p, {11.6, 37}, 2, QColor(255, 220, 120, 200));
}

void buenosAires(QPainter& p) {
    sky(p, QColor(70, 140, 220), QColor(190, 220, 245), 44);
    cumulus(p, {52, 10}, 16, QColor(255, 255, 255), QColor(190, 200, 220), 12);
    skyline(p, 0, 70, 46, 8, 18, QColor(220, 210, 190), kDayWindows, 81);
    // The Congress dome on the left, the obelisk in the avenue.
    block(p, 4, 46, 16, 12, QColor(225, 215, 190));
    // The dome sits on the top edge of the Congress block (46 − 12 = 34). The small lantern
    // rectangle stands on top of it.
    dome(p, {12, 34}, 5, QColor(120, 170, 150));
    p.fillRect(QRectF(11.6, 27, 0.8, 3), QColor(100, 140, 130));
    // The ground starts at the skyline's base. The white line at 55 marks the avenue.
    ground(p, 46, QColor(140, 140, 140), QColor(90, 90, 90));
    p.fillRect(QRectF(0, 55, kSize, 0.8), QColor(240, 240, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 246));
    // The obelisk is a tall pentagon with its tip at (41, 16). The grey polygon after it shades
    // the right half from the tip to the foot.
    p.drawPolygon(QPolygonF(
        {QPointF(39, 58), QPointF(40.3, 18), QPointF(41, 16), QPointF(41.7, 18), QPointF(43, 58)}));
    p.setBrush(QColor(180, 180, 176));
    p.drawPolygon(
        QPolygonF({QPointF(41, 16), QPointF(41.7, 18), QPointF(43, 58), QPointF(41.2, 58)}));
    // Jacarandas in bloom.
    for (double x : {6.0, 22.0, 58.0, 66.0}) tree(p, x, 70, 16, QColor(150, 110, 200));
}

void rioDeJaneiro(QPainter& p) {
    sky(p, QColor(40, 110, 210), QColor(180, 220, 250), 44);
    // Corcovado with the statue, Sugarloaf by the bay.
    QPainterPath corcovado;
    // Corcovado starts off the left edge at x = −1 and peaks near (16, 15). The statue stands on
    // that summit.
    corcovado.moveTo(-1, 46);
    corcovado.cubicTo(4, 30, 10, 18, 16, 15);
    corcovado.cubicTo(20, 16, 26, 28, 34, 46);
    corcovado.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ramp({0, 15}, {0, 46}, {{0, QColor(60, 110, 70)}, {1, QColor(30, 80, 40)}}));
    p.drawPath(corcovado);
    // The statue is a vertical bar from 9 to 15 with a 4.9-wide crossbar for the arms.
    p.setBrush(QColor(245, 245, 240));
    p.drawRect(QRectF(15.6, 9, 0.9, 6));
    p.drawRect(QRectF(13.6, 10.4, 4.9, 0.8));
    // The Sugarloaf is two cubics from 46 to 66 that meet at its rounded top, (57, 20).
    QPainterPath loaf;
    loaf.moveTo(46, 46);
    loaf.cubicTo(47, 30, 52, 20, 57, 20);
    loaf.cubicTo(62, 20, 65, 32, 66, 46);
    loaf.closeSubpath();
    p.setBrush(
        ramp({50, 20}, {66, 46},
             {{0, QColor(150, 150, 130)}, {0.5, QColor(90, 110, 80)}, {1, QColor(50, 70, 50)}}));
    p.drawPath(loaf);
    p.setPen(QPen(QColor(40, 40, 40), 0.3));
    p.drawLine(QPointF(57, 20), QPointF(36, 34));
    p.setPen(Qt::NoPen);
    water(p, 46, QColor(40, 120, 170), QColor(30, 90, 150), 30, QColor(255, 255, 255), 17);
    // The low skyline stands on the beach line at 58, over the water.
    skyline(p, 0, 40, 58, 3, 9, QColor(236, 232, 220), kDayWindows, 91);
    p.fillRect(QRectF(0, 58, kSize, 12),
               ramp({0, 58}, {0, 70}, {{0, QColor(240, 220, 170)}, {1, QColor(220, 200, 150)}}));
    // The white line along the top of the sand marks the surf.
    p.fillRect(QRectF(0, 57.5, kSize, 0.8), QColor(255, 255, 255));
    palm(p, 62, 70, 20, -2, QColor(110, 80, 50), QColor(40, 120, 50));
}

void reykjavik(QPainter& p) {
    // A winter night on the bay: the aurora over Esja, Hallgrimskirkja's basalt-column tower
    // above the painted roofs, and Harpa's glass on the harbour.
    sky(p, QColor(8, 16, 44), QColor(34, 60, 94), 40);
    // The stars reach down to 38, almost to the horizon at 40.
    stars(p, 38, 101, 22);
    // The aurora: curtains of light hanging from a wavering hem.
    for (double x = -1; x <= 71; x += 0.5) {
        // For each half-unit column, the curtain's hem wavers by a slow sine of 6 units plus
        // noise. Its length is 6 to 14 units by noise.
        const double hem = 8 + 6 * std::sin(x * 0.08) + 3 * noise(x * 0.15, 1, 5);
        const double len = 6 + 8 * noise(x * 0.3, 2, 7);
        p.setPen(Qt::NoPen);
        // Each strip is clear at the hem and brightens downward: 130 alpha at 70 % of its length
        // and 190 at the bottom.
        p.setBrush(ramp({0, hem}, {0, hem + len},
                        {{0, QColor(80, 240, 150, 0)},
                         {0.7, QColor(100, 250, 160, 130)},
                         {1, QColor(170, 255, 190, 190)}}));
        // The strips are 0.55 wide on a 0.5 step, so neighbours overlap and no dark gaps show.
        p.drawRect(QRectF(x, hem, 0.55, len));
    }
    p.setPen(Qt::NoPen);
    // Esja across the bay, flat-topped and snowy.
    hills(p, 40, 30, 1.4, QColor(90, 100, 126), QColor(60, 70, 96), 103);
    p.setBrush(QColor(200, 212, 232));
    // The snow polygon lies along Esja's top, between 31 and 34.6, on the right half only.
    p.drawPolygon(QPolygonF({QPointF(40, 33), QPointF(46, 31), QPointF(60, 31.5), QPointF(70, 33),
                             QPointF(64, 34.5), QPointF(52, 33.4), QPointF(44, 34.6)}));
    // The glint at x = 54 uses the aurora's green, as its reflection.
    water(p, 40, QColor(24, 44, 76), QColor(14, 24, 52), 54, QColor(120, 240, 170), 19);
    // Harpa: a block of glass cells on the harbour.
    block(p, 46, 47, 20, 6, QColor(40, 70, 100), QColor(), 0.6);
    // The glass cells sit on a 1.6 × 1.4 grid. A cell is yellow when int(x·3 + y·5) is divisible
    // by 3, else blue. For the first cell, x = 46.6 and y = 41.6 give 347, remainder 2, so it is
    // blue.
    for (double x = 46.6; x < 66; x += 1.6)
        for (double y = 41.6; y < 46.5; y += 1.4)
            p.fillRect(QRectF(x, y, 1.0, 0.8),
                       (int(x * 3 + y * 5) % 3) ? QColor(120, 200, 230) : QColor(250, 220, 120));
    // The hill of the town, snowy, with rows of painted houses.
    ground(p, 47, QColor(212, 222, 236), QColor(170, 180, 202));
    // The houses take wall colours at (i + 2·row) % 5 and roof colours at (i + row) % 5, so the
    // two rows do not repeat the same pairs.
    const QColor walls[5] = {QColor(240, 236, 226), QColor(220, 90, 70), QColor(240, 210, 90),
                             QColor(120, 170, 210), QColor(236, 236, 236)};
    const QColor roofs[5] = {QColor(200, 50, 40), QColor(40, 90, 160), QColor(60, 140, 80),
                             QColor(200, 50, 40), QColor(230, 190, 60)};
    // Two rows of seven houses, 10 apart. The back row (row 1) is moved 5 to the right and stands
    // 9 lower, at base 64.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 7; ++i) {
            const double x = 1 + i * 10 + row * 5 - (i > 2 && row == 0 ? 0 : 0);
            // In the front row, houses with 22 < x < 46 are skipped, i = 3 (x = 31) and i = 4 (x =
            // 41). This leaves room for the church.
            if (row == 0 && x > 22 && x < 46) continue;
            const double base = 55 + row * 9, w = 6;
            block(p, x, base, w, 4.5, walls[(i + row * 2) % 5], kNightWindows, 0.5);
            p.setBrush(roofs[(i + row) % 5]);
            // The roof is a triangle 2.7 units high that overhangs the walls by 0.5 on each side.
            p.drawPolygon(QPolygonF({QPointF(x - 0.5, base - 4.5), QPointF(x + w / 2, base - 7.2),
                                     QPointF(x + w + 0.5, base - 4.5)}));
        }
    // Hallgrimskirkja: the columns step up on both sides to the tower like organ pipes, each
    // edged with its shadow.
    const QColor c(212, 216, 224), shade(140, 146, 164), edge(96, 100, 120);
    // The low base block spans 26 to 44 under the stepped columns.
    block(p, 26, 57, 18, 5, shade, QColor(), 0.4);
    // Six steps on each side, growing from 7 to 30 units in height toward the tower. The left
    // steps run from x = 23 inward and the right ones from 43.6 inward, 1.7 wide each.
    for (int i = 0; i < 6; ++i) {
        const double h = 7 + i * 4.6;
        for (int side = 0; side < 2; ++side) {
            const double x = side == 0 ? 23 + i * 1.7 : 45.3 - i * 1.7 - 1.7;
            // The left columns take the lit stone and the right ones a mix toward shade. Each gets
            // a dark edge line, on its left on the lit side and on its right on the shaded side.
            p.fillRect(QRectF(x, 57 - h, 1.7, h), side == 0 ? c : mix(c, shade, 0.55));
            p.fillRect(QRectF(side == 0 ? x : x + 1.35, 57 - h, 0.35, h), edge);
        }
    }
    // The tower spans 32.6 to 37.6 from y = 15 down to 57. Its right 1.4 units are shaded.
    p.fillRect(QRectF(32.6, 15, 5.0, 42), c);
    p.fillRect(QRectF(36.2, 15, 1.4, 42), shade);
    p.fillRect(QRectF(32.6, 15, 0.35, 42), edge);
    // The lit belfry windows are drawn in the window yellow.
    p.fillRect(QRectF(33.6, 18, 1.4, 2.4), QColor(250, 220, 120));
    p.fillRect(QRectF(36.4, 18, 0.8, 2.4), QColor(250, 220, 120));
    p.setBrush(c);
    // The spire rises to 7, and its right half is shaded. A small cross tops it.
    p.drawPolygon(QPolygonF({QPointF(32.4, 15.1), QPointF(35.1, 7), QPointF(37.8, 15.1)}));
    p.setBrush(shade);
    p.drawPolygon(QPolygonF({QPointF(35.1, 7), QPointF(37.8, 15.1), QPointF(35.6, 15.1)}));
    p.fillRect(QRectF(34.9, 4.2, 0.4, 3), c);
    p.fillRect(QRectF(34.3, 5.0, 1.6, 0.4), c);
    // The door is drawn at the foot of the tower.
    p.fillRect(QRectF(34.1, 51, 2, 6), QColor(80, 60, 60));
}

void dakar(QPainter& p) {
    sky(p, QColor(120, 170, 210), QColor(240, 220, 170), 44);
    sun(p, {16, 12}, 3.5, QColor(255, 252, 230), QColor(255, 230, 150, 120));
    // The sea is drawn before the hills. The hill path fills down to the bottom edge, so the sea
    // shows only where the ridge line dips below y = 44.
    water(p, 44, QColor(40, 110, 160), QColor(60, 150, 170), -1, QColor(), 23);
    // The hill with the great bronze monument, the city on the point.
    hills(p, 48, 36, 1.2, QColor(190, 160, 100), QColor(160, 130, 80), 111);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 60, 40));
    // The monument is a dark polygon from 38 to 21 with a round head at (47.5, 20).
    p.drawPolygon(QPolygonF({QPointF(44, 38), QPointF(45, 24), QPointF(47, 21), QPointF(49, 22),
                             QPointF(48, 30), QPointF(50, 38)}));
    p.drawEllipse(QPointF(47.5, 20), 1.2, 1.2);
    skyline(p, 0, 30, 48, 3, 10, QColor(240, 230, 210), kDayWindows, 113);
    // The beach covers everything from 52 down, including the lower hills.
    p.fillRect(QRectF(0, 52, kSize, 18),
               ramp({0, 52}, {0, 70}, {{0, QColor(240, 210, 150)}, {1, QColor(210, 170, 110)}}));
    // Painted pirogues on the beach, a baobab.
    const QColor hulls[3] = {QColor(200, 60, 40), QColor(40, 130, 80), QColor(240, 200, 40)};
    // The three pirogues are 13 apart and each 2 lower than the last. A blue stripe runs near the
    // top of each hull, which is 1.8 units high.
    for (int i = 0; i < 3; ++i) {
        boat(p, 12 + i * 13, 62 + i * 2, 12, hulls[i]);
        p.fillRect(QRectF(8 + i * 13, 60 + i * 2, 8, 0.6), QColor(40, 60, 140));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 90, 70));
    // The baobab's thick trunk is a trapezoid from 52 to 66. The flat tree drawn after it puts a
    // wide, low crown on top.
    p.drawPolygon(QPolygonF({QPointF(58, 66), QPointF(59, 52), QPointF(63, 52), QPointF(64, 66)}));
    tree(p, 61, 56, 14, QColor(90, 120, 50), true);
}

void london(QPainter& p) {
    sky(p, QColor(120, 130, 150), QColor(200, 200, 204), 44);
    // Two large grey clouds cover much of the sky.
    cumulus(p, {14, 10}, 22, QColor(220, 222, 228), QColor(140, 146, 160), 31);
    cumulus(p, {50, 8}, 19, QColor(220, 222, 228), QColor(140, 146, 160), 32);
    // The skyline behind the palace fills only the right side, from x = 40.
    skyline(p, 40, 70, 44, 6, 16, QColor(140, 140, 150), kDayWindows, 121);
    // The Palace of Westminster and its clock tower.
    const QColor stone(200, 180, 130);
    // The palace spans 0 to 40 and rises to 34. Small pinnacle blocks stand every 4 units along
    // its roof.
    block(p, 0, 46, 40, 12, stone);
    for (double x = 2; x < 40; x += 4) block(p, x, 34, 1.2, 3, stone, QColor(), 0.3);
    // The clock tower spans 30 to 36 and rises to 12. The clock face is at 33,19, and its two
    // hands point up and right.
    block(p, 30, 46, 6, 34, stone);
    p.setBrush(QColor(250, 246, 220));
    p.drawEllipse(QPointF(33, 19), 2, 2);
    p.setPen(QPen(QColor(40, 40, 40), 0.3));
    p.drawLine(QPointF(33, 19), QPointF(33, 17.6));
    p.drawLine(QPointF(33, 19), QPointF(34.2, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 80, 70));
    // The spire's triangle rises from the tower top at 12 to a point at 2.
    p.drawPolygon(QPolygonF({QPointF(29.5, 12), QPointF(33, 2), QPointF(36.5, 12)}));
    // A second, lower tower rises to 18 at the left end.
    block(p, 8, 46, 6, 28, stone);
    // The river's water from 46 hides the palace's base.
    water(p, 46, QColor(100, 110, 110), QColor(70, 80, 80), -1, QColor(), 29);
    // A red bus on the bridge.
    p.fillRect(QRectF(0, 56, kSize, 2.5), QColor(90, 110, 90));
    // The bus is a red block with pale windows. It stands on the bridge deck, whose top is at 56.
    block(p, 46, 56, 9, 5, QColor(210, 30, 30), QColor(230, 230, 200), 0.5);
}

void lagos(QPainter& p) {
    sky(p, QColor(150, 110, 130), QColor(250, 180, 100), 38);
    sun(p, {56, 30}, 4, QColor(255, 230, 160), QColor(255, 160, 80, 140));
    // The skyline is dark against the sunset, with warm windows.
    skyline(p, 2, 50, 40, 6, 22, QColor(110, 90, 100), QColor(255, 220, 140), 131);
    // The glint at x = 56 falls under the sun.
    water(p, 40, QColor(170, 120, 100), QColor(70, 80, 80), 56, QColor(255, 210, 140), 31);
    // The long bridge across the lagoon.
    p.fillRect(QRectF(0, 45, kSize, 1.2), QColor(110, 100, 100));
    // Piers 0.7 wide hang every 5 units under the bridge deck.
    for (double x = 2; x < 70; x += 5) p.fillRect(QRectF(x, 46, 0.7, 2), QColor(90, 80, 80));
    // Houses on stilts and a dugout canoe.
    for (int i = 0; i < 5; ++i) {
        // The houses stand at x = 2, 13, 20, 31 and 38, with their floors at 58 and 60 in turn.
        const double x = 2 + i * 9 + (i % 2) * 2, y = 58 + (i % 2) * 2;
        p.setPen(QPen(QColor(60, 40, 30), 0.5));
        // Three stilts, at 0.5, 3 and 5.5 across the house, each 4 long.
        for (double s = 0.5; s < 6; s += 2.5) p.drawLine(QPointF(x + s, y), QPointF(x + s, y + 4));
        p.setPen(Qt::NoPen);
        block(p, x, y, 6, 3.5, QColor(140, 100, 70), QColor(), 0.5);
        p.setBrush(QColor(150, 150, 160));
        p.drawPolygon(QPolygonF(
            {QPointF(x - 0.6, y - 3.5), QPointF(x + 3, y - 5.5), QPointF(x + 6.6, y - 3.5)}));
    }
    // The dugout has no sail and is drawn last, in front.
    boat(p, 56, 66, 12, QColor(60, 40, 30));
}

void berlin(QPainter& p) {
    // The horizon is at 50, leaving most of the picture for the gate.
    sky(p, QColor(60, 120, 200), QColor(190, 215, 240), 50);
    cumulus(p, {16, 12}, 16, QColor(255, 255, 255), QColor(190, 200, 220), 41);
    // The tower is drawn before the skyline. The low buildings cover its foot, and its pod shows
    // above them.
    needle(p, 54, 50, 46, 34, 3, QColor(200, 200, 206), QColor(190, 190, 200));
    skyline(p, 0, 70, 50, 4, 10, QColor(190, 180, 170), kDayWindows, 141);
    for (double x : {4.0, 62.0, 68.0}) tree(p, x, 56, 12, QColor(60, 110, 50));
    // The gate: six columns under an entablature and the chariot.
    const QColor stone(220, 205, 170);
    // The entablature spans 12 to 48, from 29 to 33.
    block(p, 12, 33, 36, 4, stone);
    // Six columns, 6.4 apart and 2 wide. At 21 high on base 54 their tops reach 33, where the
    // entablature's lower edge is.
    for (int i = 0; i < 6; ++i) block(p, 13 + i * 6.4, 54, 2, 21, stone, QColor(), 0.6);
    // The step under the columns spans 10 to 50, from 54 to 56.
    block(p, 10, 56, 40, 2, stone);
    p.setBrush(QColor(60, 90, 80));
    // The dark polygon above the entablature is the chariot group.
    p.drawPolygon(QPolygonF(
        {QPointF(26, 29), QPointF(27, 25), QPointF(30, 24), QPointF(33, 25), QPointF(34, 29)}));
    // The ground starts at the step's base.
    ground(p, 56, QColor(170, 160, 150), QColor(130, 120, 110));
}

void rome(QPainter& p) {
    sky(p, QColor(90, 140, 210), QColor(250, 220, 170), 44);
    // St Peter's far off.
    dome(p, {58, 36}, 5, QColor(180, 180, 190));
    // The block's top (42 − 6 = 36) matches the dome's centre height, so the dome's flat base sits
    // on it.
    block(p, 51, 42, 14, 6, QColor(210, 200, 180));
    // The hills in front hide the block's lower part below their ridge, from 40 to 46.
    hills(p, 46, 40, 2, QColor(130, 140, 100), QColor(110, 120, 80), 151);
    // The Colosseum: tiers of arches, the broken upper ring.
    const QColor stone(214, 170, 120), shade(150, 110, 80);
    QPainterPath wall;
    // The wall's outline is high on the left (30, with a top of 26 at x = 20) and falls away to 44
    // at the right. That is the broken upper ring.
    wall.moveTo(4, 60);
    wall.lineTo(4, 30);
    wall.lineTo(20, 26);
    wall.lineTo(34, 30);
    wall.lineTo(40, 40);
    wall.lineTo(46, 44);
    wall.lineTo(46, 60);
    wall.closeSubpath();
    p.setPen(Qt::NoPen);
    // The ramp runs left to right, light to shade, so the wall turns away from the light.
    p.setBrush(ramp({4, 0}, {46, 0}, {{0, mix(stone, QColor(255, 255, 255), 0.2)}, {1, shade}}));
    p.drawPath(wall);
    p.setBrush(QColor(90, 60, 50));
    // Three tiers of eight arches, 5 apart and 9 up. An arch is skipped when its top (y − 5) would
    // rise above the outline, which is 30 up to x = 34 and 30 + 1.6(x − 34) beyond. For tier 2 (y
    // = 40), x = 40.5 gives a limit of 40.4, so it is skipped.
    for (int tier = 0; tier < 3; ++tier)
        for (int i = 0; i < 8; ++i) {
            const double x = 5.5 + i * 5, y = 58 - tier * 9;
            if (y - 5 < 30 + (x > 34 ? (x - 34) * 1.6 : 0)) continue;
            p.drawRoundedRect(QRectF(x, y - 6, 2.6, 6), 1.2, 1.2);
        }
    // The ground covers the wall's foot from 60.
    ground(p, 60, QColor(180, 160, 120), QColor(150, 130, 100));
    // Umbrella pines and a cypress.
    for (double x : {54.0, 66.0}) {
        // The two umbrella pines have slanting trunks under flat crowns 7 × 3. The cypress is a
        // narrow upright ellipse, 1.5 × 7.
        p.setPen(QPen(QColor(80, 60, 40), 0.8));
        p.drawLine(QPointF(x, 66), QPointF(x + 1, 50));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 80, 40));
        p.drawEllipse(QPointF(x + 1, 49), 7, 3);
    }
    p.setBrush(QColor(30, 60, 30));
    p.drawEllipse(QPointF(48, 56), 1.5, 7);
}

void capeTown(QPainter& p) {
    sky(p, QColor(40, 110, 210), QColor(190, 220, 245), 44);
    // Table Mountain with its cloth, Lion's Head beside.
    QPainterPath table;
    // The mountain's outline climbs from the left edge to a flat top from (12, 18) to (44, 17),
    // then falls to 58.
    table.moveTo(-1, 44);
    table.lineTo(6, 30);
    table.lineTo(12, 18);
    table.lineTo(44, 17);
    table.lineTo(52, 26);
    table.lineTo(58, 44);
    table.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(
        ramp({0, 17}, {30, 44},
             {{0, QColor(120, 120, 120)}, {0.5, QColor(90, 100, 80)}, {1, QColor(60, 90, 60)}}));
    p.drawPath(table);
    // The cloud is laid along the flat summit at y = 17, as the tablecloth.
    billow(p, {28, 17}, 18, 2.2, 2, QColor(255, 255, 255), QColor(210, 215, 225), 161, 30);
    // Lion's Head is a rounded peak at (64, 24), to the right of the table.
    QPainterPath lion;
    lion.moveTo(52, 44);
    lion.cubicTo(56, 34, 60, 24, 64, 24);
    lion.cubicTo(68, 26, 70, 36, 71, 44);
    lion.closeSubpath();
    p.setBrush(ramp({56, 24}, {70, 44}, {{0, QColor(110, 110, 100)}, {1, QColor(60, 80, 60)}}));
    p.drawPath(lion);
    // The skyline stands at 48 in front of both mountains. The water starts at the same line.
    skyline(p, 4, 56, 48, 3, 12, QColor(236, 232, 224), kDayWindows, 163);
    water(p, 48, QColor(30, 100, 170), QColor(20, 70, 130), 20, QColor(255, 255, 255), 37);
    // A sailing yacht on the left, a freighter on the right.
    boat(p, 18, 62, 12, QColor(250, 250, 250), QColor(255, 255, 255), 9);
    ship(p, 50, 58, 24, QColor(40, 60, 110));
}

void cairo(QPainter& p) {
    sky(p, QColor(150, 170, 200), QColor(240, 210, 150), 40);
    sun(p, {58, 12}, 4, QColor(255, 250, 220), QColor(255, 220, 140, 130));
    // The desert begins at the horizon, 40.
    ground(p, 40, QColor(220, 190, 130), QColor(190, 150, 90));
    // The three pyramids.
    const double pyr[3][3] = {{16, 42, 18}, {34, 41, 16}, {48, 42, 9}};
    // Each row holds the apex's x, the base's y and the height. The lit west face runs from the
    // left corner (x − 1.1 h) to the apex and down the centre line, and the shaded east face
    // mirrors it. For the first pyramid, 16 − 19.8 puts the left corner off the edge at −3.8.
    for (const auto& q : pyr) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 200, 140));
        p.drawPolygon(QPolygonF(
            {QPointF(q[0] - q[2] * 1.1, q[1]), QPointF(q[0], q[1] - q[2]), QPointF(q[0], q[1])}));
        p.setBrush(QColor(170, 130, 80));
        p.drawPolygon(QPolygonF(
            {QPointF(q[0], q[1]), QPointF(q[0], q[1] - q[2]), QPointF(q[0] + q[2] * 1.1, q[1])}));
    }
    // The Nile, palms on its bank and a felucca.
    water(p, 50, QColor(70, 110, 120), QColor(40, 90, 100), 58, QColor(255, 240, 200), 41);
    // The green bank covers 48 to 50, just above the Nile's water from 50. The palms stand on it.
    p.fillRect(QRectF(0, 48, kSize, 2), QColor(80, 120, 50));
    for (double x : {4.0, 10.0, 56.0, 64.0})
        palm(p, x, 50, 12, 1, QColor(90, 70, 40), QColor(50, 100, 40));
    p.setPen(Qt::NoPen);
    // The felucca's hull is drawn first. Its tall triangular sail rises to (38, 44) over it.
    boat(p, 30, 64, 12, QColor(120, 80, 50));
    p.setBrush(QColor(250, 245, 230));
    p.drawPolygon(QPolygonF({QPointF(30, 62), QPointF(38, 44), QPointF(24, 61)}));
}

void moscow(QPainter& p) {
    // A winter dusk over Red Square: St Basil's domes before the Kremlin wall and its tower.
    sky(p, QColor(36, 52, 112), QColor(236, 176, 160), 50);
    // The stars stay in the top 20 units.
    stars(p, 20, 181, 10);
    // The small sun sits low on the left, near the horizon at 50.
    sun(p, {8, 46}, 2.2, QColor(255, 220, 190), QColor(255, 160, 120, 120));
    // The skyline's base (51) is just below where the snow starts (50), so the ground covers its
    // lowest unit.
    skyline(p, 0, 70, 51, 3, 7, QColor(120, 110, 140), kNightWindows, 183);
    ground(p, 50, QColor(226, 228, 242), QColor(188, 194, 220));
    // The Kremlin wall with its swallowtail merlons, and the Spasskaya tower with its star.
    const QColor brick(170, 52, 40), trim(236, 226, 206);
    // The wall spans the full width, from 50 to 58.
    block(p, 0, 58, 70, 8, brick, QColor(), 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(brick);
    // The merlons sit every 2.6 units along the wall's top. Each is a swallowtail: two prongs
    // reaching up to 48.4 with a notch at 49.2.
    for (double x = 0.4; x < 70; x += 2.6)
        p.drawPolygon(QPolygonF({QPointF(x, 50), QPointF(x, 48.4), QPointF(x + 0.6, 49.2),
                                 QPointF(x + 1.2, 48.4), QPointF(x + 1.2, 50)}));
    // The tower body spans 55 to 64 from 38 to 58. It carries a pale clock panel with a round
    // face.
    block(p, 55, 58, 9, 20, brick, QColor(), 0.8);
    p.fillRect(QRectF(57.5, 43, 4, 4), trim);
    p.setPen(QPen(QColor(40, 30, 30), 0.4));
    p.setBrush(QColor(250, 246, 236));
    p.drawEllipse(QPointF(59.5, 45), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    // Above the body come a narrower stage from 31 to 38, a trim band from 28 to 31 and a green
    // tent roof rising to 20.
    block(p, 56.5, 38, 6, 7, brick, QColor(), 0.6);
    block(p, 57.6, 31, 3.8, 3, trim, QColor(), 0.4);
    p.setBrush(QColor(40, 110, 70));
    p.drawPolygon(QPolygonF({QPointF(56.8, 31.2), QPointF(59.5, 20), QPointF(62.2, 31.2)}));
    p.setBrush(QColor(255, 50, 40));
    // The red star on the spire gets a soft glow over it.
    p.drawPolygon(star({59.5, 18.6}, 2.0, 0.85));
    glow(p, {59.5, 18.6}, 4, QColor(255, 80, 60, 90));
    // St Basil's: a red and white body, the tall tent in the middle, striped onions around it.
    block(p, 8, 60, 40, 10, brick, QColor(), 0.8);
    for (double x = 9.5; x < 47; x += 4) p.fillRect(QRectF(x, 53, 1.6, 3), QColor(250, 220, 140));
    p.fillRect(QRectF(8, 50, 40, 0.8), trim);
    // The central tower's base rises to 40. Its gold tent rises from 40.2 to a point at 17.
    block(p, 24.5, 50, 7, 10, QColor(200, 80, 56), QColor(), 0.6);
    p.setBrush(QColor(220, 200, 90));
    p.drawPolygon(QPolygonF({QPointF(24.3, 40.2), QPointF(28, 17), QPointF(31.7, 40.2)}));
    p.setBrush(QColor(60, 140, 80));
    // The green chevrons sit every 4 units down the tent. Their half-width is 0.16 (y − 17), which
    // matches the tent's slope (3.7 per 23.2 rows), so their ends lie on its edges: 0.8 at y = 22,
    // 3.4 at y = 38.
    for (double y = 22; y < 40; y += 4)
        p.drawPolygon(QPolygonF({QPointF(28 - (y - 17) * 0.16, y), QPointF(28, y - 1.2),
                                 QPointF(28 + (y - 17) * 0.16, y)}));
    // A small plain onion stands on the tent's tip.
    stripedOnion(p, 28, 17.5, 0.5, 1.6, QColor(200, 80, 56), QColor(230, 180, 50));
    // The two outer onions twist in opposite directions. The two taller inner ones are drawn after
    // them and cover their inner sides.
    stripedOnion(p, 12, 50, 5, 3.8, QColor(196, 70, 50), QColor(50, 140, 80), QColor(240, 230, 200),
                 4, 1.6);
    stripedOnion(p, 44, 50, 5, 3.8, QColor(196, 70, 50), QColor(200, 50, 50), QColor(60, 150, 90),
                 4, -1.4);
    stripedOnion(p, 19.5, 50, 8, 4.4, QColor(220, 200, 170), QColor(230, 180, 40),
                 QColor(60, 140, 80), 4, -1.6);
    stripedOnion(p, 36.5, 50, 8, 4.4, QColor(220, 200, 170), QColor(40, 100, 190),
                 QColor(240, 240, 240), 5, 1.8);
    // Snow on Red Square, with the tracks of the day.
    ground(p, 60, QColor(226, 228, 242), QColor(188, 194, 220));
    // The six sledge tracks lie across the snow in two staggered rows.
    for (int i = 0; i < 6; ++i)
        p.fillRect(QRectF(1 + i * 12, 63 + (i % 2) * 3, 7, 0.5), QColor(160, 170, 200));
    // Five small dark upright marks stand on the snow as walkers.
    for (int i = 0; i < 5; ++i)
        p.fillRect(QRectF(6 + i * 13 + (i % 2) * 3, 61.5 + (i % 3) * 2.5, 0.7, 1.6),
                   QColor(40, 40, 60));
}

void nairobi(QPainter& p) {
    sky(p, QColor(100, 150, 210), QColor(250, 210, 140), 44);
    // The sun is drawn before the hills, which can cover its lower part.
    sun(p, {14, 30}, 4.5, QColor(255, 240, 180), QColor(255, 190, 90, 140));
    hills(p, 42, 30, 1.5, QColor(110, 110, 130), QColor(90, 100, 110), 191);
    skyline(p, 30, 62, 46, 6, 16, QColor(170, 160, 150), kDayWindows, 193);
    // The round conference tower.
    block(p, 44, 46, 6, 28, QColor(200, 170, 130));
    // The ellipse puts a round cap on the tower's top, which is at 46 − 28 = 18.
    p.setBrush(QColor(160, 120, 90));
    p.drawEllipse(QRectF(43.5, 16.5, 7, 2.5));
    // The ground starts at the skyline's base, 46.
    ground(p, 46, QColor(200, 170, 90), QColor(170, 130, 60));
    // Two flat-crowned trees, the larger one nearer on the left.
    tree(p, 12, 60, 20, QColor(80, 100, 40), true);
    tree(p, 62, 58, 12, QColor(80, 100, 40), true);
    // A giraffe.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 140, 60));
    // The giraffe is a body ellipse, a slanting neck polygon rising to 44 and a small head at its
    // top. Four legs run from 57 to 64, and six dark spots are set in two alternating rows.
    p.drawEllipse(QPointF(30, 56), 4.5, 2.2);
    p.drawPolygon(
        QPolygonF({QPointF(32.5, 55.5), QPointF(36, 44), QPointF(37.5, 44.5), QPointF(34.5, 56)}));
    p.drawEllipse(QPointF(37.6, 43.6), 1.6, 0.9);
    p.setPen(QPen(QColor(200, 140, 60), 0.8));
    for (double x : {26.5, 28.0, 32.0, 33.5}) p.drawLine(QPointF(x, 57), QPointF(x, 64));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 80, 30));
    for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(27 + i * 1.4, 55 + (i % 2)), 0.5, 0.5);
}

void antananarivo(QPainter& p) {
    sky(p, QColor(90, 150, 210), QColor(230, 230, 210), 34);
    cumulus(p, {54, 9}, 16, QColor(255, 255, 255), QColor(190, 200, 210), 51);
    // The palace on the highest hill, brick houses down its slopes.
    hills(p, 40, 26, 1.5, QColor(150, 110, 80), QColor(110, 90, 60), 201);
    // The central hill rises from 4 to 62, with its summit at (31, 22). The palace stands there.
    QPainterPath hill;
    hill.moveTo(4, 44);
    hill.cubicTo(14, 36, 22, 22, 31, 22);
    hill.cubicTo(40, 22, 50, 36, 62, 44);
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ramp({0, 22}, {0, 44}, {{0, QColor(160, 120, 80)}, {1, QColor(120, 96, 64)}}));
    p.drawPath(hill);
    // The palace block sits on the summit line and rises to 16. Two corner towers rise to 14, and
    // a dark roof rises to 12.
    block(p, 26, 22, 10, 6, QColor(160, 110, 80));
    for (double x : {26.0, 35.0})
        block(p, x - 0.5, 22, 1.6, 8, QColor(150, 100, 70), QColor(), 0.4);
    p.setBrush(QColor(90, 70, 60));
    p.drawPolygon(QPolygonF({QPointF(25.5, 16), QPointF(31, 12), QPointF(36.5, 16)}));
    // Nine brick houses, 7.5 apart, stepped on three heights (34, 37 and 40) down the slope, each
    // with a dark gable.
    for (int i = 0; i < 9; ++i) {
        const double x = 2 + i * 7.5, y = 34 + (i % 3) * 3;
        block(p, x, y, 4, 4, QColor(170, 90, 60), QColor(), 0.5);
        p.setBrush(QColor(110, 60, 40));
        p.drawPolygon(
            QPolygonF({QPointF(x - 0.4, y - 4), QPointF(x + 2, y - 6), QPointF(x + 4.4, y - 4)}));
    }
    // Terraced paddies below.
    for (int i = 0; i < 6; ++i) {
        // Six terraces, 4.4 tall, from 44 to 70.4, darkening by i/6 toward the bottom. Each has a
        // dyke line along its lower edge.
        const double y = 44 + i * 4.4;
        p.fillRect(QRectF(0, y, kSize, 4.4),
                   mix(QColor(120, 180, 70), QColor(60, 130, 50), i / 6.0));
        p.fillRect(QRectF(0, y + 3.6, kSize, 0.8), QColor(130, 100, 70));
        p.setBrush(QColor(170, 210, 220, 120));
        // The water patch moves by (i·9) % 40: i = 0 to 5 give x = 8, 17, 26, 35, 44, 13, so the
        // patches do not line up.
        p.drawRect(QRectF(8 + i * 9 % 40, y + 1, 10, 1));
    }
}

void tehran(QPainter& p) {
    // Azadi Tower before the city, the Milad tower and the snowy Alborz with Damavand behind.
    sky(p, QColor(70, 130, 210), QColor(220, 226, 232), 38);
    // Damavand stands alone on the left, its snow reaching n = 4 slope points. The Alborz ridge is
    // drawn in front of its foot.
    mountain(p, 16, 38, 24, 22, QColor(140, 126, 128), 0.42);
    hills(p, 40, 22, 2.5, QColor(150, 136, 134), QColor(120, 108, 106), 211);
    skyline(p, 0, 70, 48, 4, 11, QColor(216, 198, 172), kDayWindows, 213);
    // The Milad tower is at the right, base 48, with its pod 30 above it.
    needle(p, 60, 48, 42, 30, 3.6, QColor(200, 200, 206), QColor(120, 140, 170));
    // A turquoise dome between two minarets.
    block(p, 4, 49, 12, 6, QColor(226, 214, 190), QColor(), 0.5);
    // The turquoise dome sits on its block's top, 49 − 6 = 43.
    dome(p, {10, 43}, 4.4, QColor(40, 170, 190));
    // Each minaret is a shaft from 35 to 49 with a turquoise balcony band at 38 and a pointed cap
    // rising to 32.6.
    for (double x : {3.0, 17.0}) {
        block(p, x - 0.7, 49, 1.4, 14, QColor(232, 222, 200), QColor(), 0.3);
        p.fillRect(QRectF(x - 1.0, 38, 2.0, 0.8), QColor(40, 150, 180));
        p.setBrush(QColor(40, 150, 180));
        p.drawPolygon(QPolygonF({QPointF(x - 0.7, 35), QPointF(x, 32.6), QPointF(x + 0.7, 35)}));
    }
    // Azadi: a broad white arch whose legs flare out from a slim waist, a tall pointed arch
    // through the middle, the top a low block with a turquoise panel.
    ground(p, 49, QColor(200, 190, 170), QColor(170, 160, 140));
    QPainterPath tower;
    // The outline goes up the outer left leg to the waist (29.5, 29), over the top from 25.5, and
    // down the outer right leg to (58, 60). Then it runs back along the foot to 46.5 and up and
    // down the inner pointed arch, peaking at (35, 38). Since the arch lies outside the filled
    // shape, the ground shows through it.
    tower.moveTo(12, 60);
    tower.cubicTo(22, 54, 28, 44, 29.5, 29);
    tower.lineTo(29, 25.5);
    tower.cubicTo(33, 23.8, 37, 23.8, 41, 25.5);
    tower.lineTo(40.5, 29);
    tower.cubicTo(42, 44, 48, 54, 58, 60);
    tower.lineTo(46.5, 60);
    tower.cubicTo(44.5, 52, 39, 44, 35, 38);
    tower.cubicTo(31, 44, 25.5, 52, 23.5, 60);
    tower.closeSubpath();
    p.setPen(Qt::NoPen);
    // The ramp runs across the tower from left to right. It is lightest on the left leg and
    // darkens toward the right.
    p.setBrush(ramp(
        {12, 0}, {58, 0},
        {{0, QColor(252, 250, 244)}, {0.5, QColor(232, 228, 220)}, {1, QColor(166, 162, 158)}}));
    p.drawPath(tower);
    // The lattice ribs that climb from the feet to the top.
    p.setPen(QPen(QColor(186, 182, 176), 0.4));
    // The ribs are two long lines from each foot toward the top, and a short pair meeting over the
    // arch's peak at (35, 33).
    p.drawLine(QPointF(17.5, 60), QPointF(31, 28));
    p.drawLine(QPointF(52.5, 60), QPointF(39, 28));
    p.drawLine(QPointF(31.5, 40), QPointF(35, 33));
    p.drawLine(QPointF(38.5, 40), QPointF(35, 33));
    p.setPen(Qt::NoPen);
    // A pale band spans the waist at 28.6. The turquoise panel is set above it on the top block.
    p.fillRect(QRectF(29.4, 28.6, 11.2, 0.8), QColor(200, 196, 188));
    p.fillRect(QRectF(32.2, 26, 5.6, 2.2), QColor(40, 160, 190));
    // The square: lawn, fountains and the avenue.
    ground(p, 59, QColor(120, 160, 90), QColor(80, 120, 70));
    // The avenue spans 62 to 65. The fountains are pale ellipses at the tower's feet, and the cars
    // alternate yellow and red on the avenue.
    p.fillRect(QRectF(0, 62, 70, 3), QColor(170, 164, 150));
    p.setBrush(QColor(150, 200, 230));
    for (double x : {12.0, 58.0}) p.drawEllipse(QPointF(x, 60), 4.0, 1.2);
    for (double x : {4.0, 66.0}) tree(p, x, 62, 7, QColor(70, 130, 60));
    for (int i = 0; i < 5; ++i)
        p.fillRect(QRectF(3 + i * 14 + (i % 2) * 4, 62.8, 2.8, 1.3),
                   i % 2 ? QColor(240, 200, 40) : QColor(200, 60, 50));
}

void newDelhi(QPainter& p) {
    sky(p, QColor(160, 170, 190), QColor(250, 200, 130), 46);
    // The sun is large and warm in the hazy sky.
    sun(p, {16, 30}, 5, QColor(255, 220, 150), QColor(255, 170, 80, 140));
    // A mosque's domes and minarets far off.
    const QColor red(190, 100, 70);
    // The mosque's base spans 44 to 64. The larger central dome is 3.5, the side ones 2.4, and two
    // minarets at the ends rise to 26.
    block(p, 44, 44, 20, 6, red);
    for (double x : {49.0, 54.0, 59.0})
        dome(p, {x, 38}, x == 54.0 ? 3.5 : 2.4, QColor(240, 236, 226));
    for (double x : {43.0, 64.0}) block(p, x, 44, 1.6, 18, red, QColor(), 0.4);
    // The war memorial arch.
    const QColor stone(220, 180, 140);
    // The arch block spans 12 to 40 from 32 to 60. A dark opening from 42 down is topped by a
    // half-disc, which puts its apex at 38.
    block(p, 12, 60, 28, 28, stone);
    p.setBrush(QColor(110, 70, 60));
    p.drawRect(QRectF(21, 42, 10, 18));
    p.drawChord(QRectF(21, 38, 10, 8), 0, 180 * 16);
    // A wider cornice from 29 to 32, with a low dome on it.
    block(p, 10, 32, 32, 3, stone);
    dome(p, {26, 29}, 4, QColor(210, 170, 130));
    // The ground from 58 covers the arch's last two units, and a lawn covers everything below 60.
    ground(p, 58, QColor(190, 170, 120), QColor(150, 120, 80));
    p.fillRect(QRectF(0, 60, kSize, 10),
               ramp({0, 60}, {0, 70}, {{0, QColor(90, 130, 60)}, {1, QColor(60, 100, 40)}}));
    for (double x : {4.0, 50.0, 64.0}) tree(p, x, 64, 10, QColor(60, 100, 40));
}

void novosibirsk(QPainter& p) {
    sky(p, QColor(150, 170, 200), QColor(230, 225, 220), 44);
    sun(p, {54, 34}, 3.5, QColor(255, 240, 220), QColor(255, 220, 200, 110));
    // The skyline is drawn with lit windows under the pale evening sky.
    skyline(p, 0, 70, 44, 6, 14, QColor(170, 170, 180), kNightWindows, 231);
    // The opera house: a great silver dome over a colonnade.
    block(p, 14, 46, 30, 10, QColor(210, 200, 180));
    // Seven pale columns, 4 apart, stand in front of the theatre block.
    for (int i = 0; i < 7; ++i)
        block(p, 15 + i * 4, 46, 1.2, 8, QColor(236, 230, 214), QColor(), 0.3);
    // The dome's centre lies on the block's top (46 − 10 = 36), so its half disc of radius 11 sits
    // on the building.
    dome(p, {29, 36}, 11, QColor(180, 190, 200));
    // Smoke from the heating plant.
    block(p, 58, 44, 2.5, 20, QColor(200, 80, 70));
    // The smoke is a tall billow above the red chimney, whose top is at 24.
    billow(p, {58, 14}, 6, 8, 2.5, QColor(250, 250, 250), QColor(190, 190, 200), 233, 14);
    ground(p, 46, QColor(236, 240, 248), QColor(200, 210, 228));
    // The frozen river and birches.
    p.fillRect(QRectF(0, 56, kSize, 5), QColor(210, 226, 240));
    for (double x : {4.0, 8.0, 62.0, 66.0}) {
        p.fillRect(QRectF(x, 50, 0.8, 18), QColor(240, 240, 236));
        // The dark mark on each white trunk is placed by fmod(x, 3): x = 4, 8, 62, 66 put it at
        // 57, 58, 58 and 56.
        p.fillRect(QRectF(x, 56 + std::fmod(x, 3), 0.8, 0.6), QColor(40, 40, 40));
        // The birch crowns are translucent brown ellipses, at 160 alpha.
        p.setBrush(QColor(160, 130, 90, 160));
        p.drawEllipse(QPointF(x + 0.4, 49), 2.5, 4);
    }
}

void singapore(QPainter& p) {
    sky(p, QColor(10, 20, 60), QColor(90, 60, 120), 44);
    stars(p, 24, 241, 10);
    // The skyline fills the left half, up to 34, with lit windows.
    skyline(p, 0, 34, 46, 10, 28, QColor(40, 50, 80), kNightWindows, 243);
    // Three towers carrying a long deck.
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 80, 110));
        // The three towers are 9 apart. Each is 5 wide at the top and 7 at the base on its right
        // side, with lit bands every 2 units from 24 to 44.
        p.drawPolygon(QPolygonF({QPointF(40 + i * 9, 46), QPointF(40 + i * 9, 22),
                                 QPointF(45 + i * 9, 22), QPointF(47 + i * 9, 46)}));
        p.setBrush(kNightWindows);
        for (double y = 24; y < 45; y += 2) p.drawRect(QRectF(40.8 + i * 9, y, 3.8, 0.5));
    }
    // The deck spans all three tops, from 37 to 68 and around y 19–22.5, and reaches past the last
    // tower.
    p.setBrush(QColor(120, 130, 150));
    p.drawPolygon(
        QPolygonF({QPointF(37, 20), QPointF(68, 19), QPointF(67, 22), QPointF(38, 22.5)}));
    water(p, 46, QColor(40, 40, 90), QColor(10, 20, 50), 50, QColor(255, 210, 120), 43);
    // Garden trees of light.
    for (double x : {8.0, 16.0, 24.0}) {
        // Each light tree is a stem from 56 to 64 with a canopy trapezoid on top, 8 wide at the
        // top and 1.6 at the bottom.
        p.setPen(QPen(QColor(150, 90, 160), 0.8));
        p.drawLine(QPointF(x, 64), QPointF(x, 56));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 110, 200));
        p.drawPolygon(QPolygonF(
            {QPointF(x - 4, 54), QPointF(x + 4, 54), QPointF(x + 0.8, 57), QPointF(x - 0.8, 57)}));
    }
    // The dark strip along the bottom is the shore in front.
    p.fillRect(QRectF(0, 64, kSize, 6), QColor(20, 30, 30));
}

void hongKong(QPainter& p) {
    sky(p, QColor(40, 40, 90), QColor(230, 130, 100), 40);
    // The Peak behind a wall of towers.
    hills(p, 30, 10, 1.8, QColor(50, 70, 70), QColor(30, 50, 50), 251);
    // The skyline is dense and tall, 12 to 30 units, in front of the Peak, whose ridge runs from
    // 10 to 30.
    skyline(p, 0, 70, 44, 12, 30, QColor(70, 80, 110), kNightWindows, 253);
    // The tallest tower rises to 6, with a mast to 2. A second tower stands at x = 46.
    block(p, 22, 44, 6, 38, QColor(110, 120, 150), kNightWindows);
    p.fillRect(QRectF(24.7, 2, 0.6, 4), QColor(160, 160, 170));
    block(p, 46, 44, 5, 34, QColor(80, 100, 140), kNightWindows);
    // The warm glint at x = 26 falls under the tallest tower.
    water(p, 44, QColor(80, 60, 100), QColor(20, 30, 60), 26, QColor(255, 200, 130), 47);
    // A junk with red sails.
    boat(p, 36, 62, 16, QColor(70, 40, 30));
    // The junk's two red sails rise to 47 and 44, with dark battens every 2.5 units across both.
    p.setBrush(QColor(190, 50, 40));
    p.drawPolygon(QPolygonF({QPointF(30, 58), QPointF(29, 47), QPointF(36, 46), QPointF(35, 58)}));
    p.drawPolygon(QPolygonF({QPointF(37, 58), QPointF(37, 44), QPointF(44, 45), QPointF(43, 58)}));
    p.setPen(QPen(QColor(120, 30, 30), 0.3));
    for (double y = 49; y < 58; y += 2.5) {
        p.drawLine(QPointF(29.3, y), QPointF(35.3, y));
        p.drawLine(QPointF(37, y), QPointF(43.3, y));
    }
    p.setPen(Qt::NoPen);
}

void beijing(QPainter& p) {
    sky(p, QColor(170, 180, 190), QColor(236, 226, 200), 44);
    // A grey ridge, from 22 to 34.
    hills(p, 34, 22, 2, QColor(150, 150, 160), QColor(130, 130, 140), 261);
    // The Great Wall along the far ridge.
    p.setPen(QPen(QColor(190, 170, 140), 0.9));
    QPainterPath wall;
    wall.moveTo(0, 27);
    // The wall uses the hills' height formula (34 − 12·n) and seed, but its noise is sampled at
    // x·0.036 instead of the ridge's x·0.2. It therefore wanders on its own line, 1.2 units lower.
    for (double x = 0; x <= 70; x += 1)
        wall.lineTo(x, 34 - 12 * fbm(x * 0.2 / 10 * 18 / 10, 0.5, 261, 4) + 1.2);
    p.drawPath(wall);
    p.setPen(Qt::NoPen);
    // The temple: three blue roofs on a round white terrace.
    const QColor blue(40, 70, 150), gold(230, 190, 70);
    // Two white terrace steps, the upper one narrower, make the round base.
    block(p, 14, 58, 42, 3, QColor(240, 240, 236));
    block(p, 18, 55, 34, 3, QColor(240, 240, 236));
    // Each row holds the tier's left x, its width and its eave line: three tiers from eave 52 up
    // to 36, each 3 narrower at both sides.
    const double tiers[3][3] = {{20, 30, 52}, {23, 27, 44}, {26, 24, 36}};
    for (const auto& t : tiers) {
        // The red wall under each roof sits 2 in from the tier's sides and rises 5 to just below
        // the eave.
        block(p, t[0] + 2, t[2] + 3.5, t[1] - 4, 5, QColor(170, 40, 40), QColor(), 0.6);
        QPainterPath roof;
        roof.moveTo(t[0] - 2, t[2] - 1);
        // The roof is a quadratic curve from 2 past each side of the tier, with its control point
        // 8 above the eave. The closed path is filled as a shallow cap.
        roof.quadTo(t[0] + t[1] / 2, t[2] - 8, t[0] + t[1] + 2, t[2] - 1);
        roof.closeSubpath();
        // The ramp goes across each roof from a paler blue on the left to the plain blue on the
        // right.
        p.setBrush(ramp({t[0], 0}, {t[0] + t[1], 0},
                        {{0, mix(blue, QColor(255, 255, 255), 0.3)}, {1, blue}}));
        p.drawPath(roof);
    }
    p.setBrush(gold);
    // The gold finial is a small ellipse above the top roof.
    p.drawEllipse(QPointF(35, 27.5), 1.5, 2);
    ground(p, 58, QColor(200, 190, 160), QColor(160, 150, 120));
    // Two plain pines, one at each edge.
    for (double x : {5.0, 63.0}) pine(p, x, 66, 16, QColor(50, 80, 50));
}

void perth(QPainter& p) {
    sky(p, QColor(30, 110, 220), QColor(170, 215, 250), 42);
    // The skyline stands on the waterline, 42, with one taller tower at 34 rising to 10.
    skyline(p, 18, 60, 42, 8, 24, QColor(190, 200, 210), kDayWindows, 271);
    block(p, 34, 42, 6, 32, QColor(210, 220, 230), kDayWindows);
    water(p, 42, QColor(40, 120, 180), QColor(30, 90, 160), 44, QColor(255, 255, 255), 53);
    // Three small yachts, 20 apart, each 2 lower than the one before.
    for (int i = 0; i < 3; ++i)
        boat(p, 10 + i * 20, 52 + i * 2, 6, QColor(250, 250, 250), QColor(255, 255, 255), 7);
    // A black swan.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 24));
    // The swan is a black body ellipse with an S-shaped neck curve and a small red beak at its
    // head.
    p.drawEllipse(QPointF(48, 62), 4, 1.6);
    p.setPen(QPen(QColor(20, 20, 24), 0.8));
    QPainterPath neck;
    neck.moveTo(45, 61.5);
    neck.cubicTo(43.5, 59, 44, 56, 45.5, 56);
    p.drawPath(neck);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 40));
    p.drawRect(QRectF(45.6, 55.6, 1.2, 0.6));
    // The park's gums on the bank.
    p.fillRect(QRectF(0, 64, kSize, 6), QColor(110, 130, 70));
    for (double x : {4.0, 66.0}) tree(p, x, 68, 22, QColor(100, 130, 90));
}

void yakutsk(QPainter& p) {
    // A frozen evening: low sun in the ice fog, the wooden fort's tower, log houses and blocks
    // on piles, the frozen Lena and the larches.
    sky(p, QColor(120, 110, 170), QColor(252, 196, 160), 40);
    sun(p, {52, 36}, 3.2, QColor(255, 226, 190), QColor(255, 160, 130, 170));
    // Low hills between 34 and 40 under the evening sky.
    hills(p, 40, 34, 1.2, QColor(120, 112, 150), QColor(140, 130, 160), 283);
    // The frozen river.
    p.fillRect(QRectF(0, 40, 70, 6),
               ramp({0, 40}, {0, 46}, {{0, QColor(196, 196, 220)}, {1, QColor(170, 178, 206)}}));
    // Panel blocks in pastel colours on their piles, across the river.
    const QColor panels[3] = {QColor(120, 160, 210), QColor(230, 190, 110), QColor(210, 120, 100)};
    // The five panel blocks are 9 apart, with heights of 10, 13 and 16 in turn, and lit windows. A
    // dark band below each, from 45 to 46.2, shows the piles.
    for (int i = 0; i < 5; ++i) {
        const double x = 24 + i * 9, h = 10 + (i % 3) * 3;
        block(p, x, 45, 7, h, panels[i % 3], kNightWindows, 0.6);
        p.fillRect(QRectF(x, 45, 7, 1.2), QColor(70, 60, 80));
    }
    // Three translucent billows at height 24 hang over the blocks as ice fog.
    for (int i = 0; i < 3; ++i)
        billow(p, {29.0 + i * 18, 24}, 2.0, 6, 1.4, QColor(250, 244, 246, 170),
               QColor(210, 196, 206, 170), 291 + i, 10);
    // The snow-covered ground starts at the river's lower edge, 46.
    ground(p, 46, QColor(236, 232, 242), QColor(204, 204, 224));
    // The tower of the old wooden fort: log walls, an overhanging gallery, a tent roof.
    const QColor logs(120, 80, 52), logShade(86, 56, 36);
    // The log tower spans 6 to 16 from 44 to 58, with dark log lines every 1.3 units. The gallery
    // over it is wider (4.6 to 17.4) and sits from 40 to 44, with two openings.
    block(p, 6, 58, 10, 14, logs, QColor(), 0.8);
    p.setPen(QPen(logShade, 0.35));
    for (double y = 45.5; y < 58; y += 1.3) p.drawLine(QPointF(6, y), QPointF(16, y));
    p.setPen(Qt::NoPen);
    block(p, 4.6, 44, 12.8, 4, logs, QColor(), 0.8);
    p.fillRect(QRectF(7, 41.5, 1.2, 1.2), QColor(40, 30, 20));
    p.fillRect(QRectF(13.6, 41.5, 1.2, 1.2), QColor(40, 30, 20));
    p.setBrush(QColor(100, 66, 44));
    // The tent roof rises from 40.2 to a point at 29. Snow lies on its left, lit, side.
    p.drawPolygon(QPolygonF({QPointF(4, 40.2), QPointF(11, 29), QPointF(18, 40.2)}));
    p.setBrush(QColor(240, 240, 248));
    p.drawPolygon(QPolygonF({QPointF(5.6, 39.5), QPointF(11, 30.5), QPointF(9, 39.5)}));
    // A dark base block spans 3 to 19 below the tower, from 58 to 62.
    block(p, 3, 62, 16, 4, logShade, QColor(), 0.4);
    // Log houses on piles, each with its column of smoke.
    for (int i = 0; i < 3; ++i) {
        // Three houses, 15 apart, 11 wide, on floors at 60 and 63 in turn.
        const double x = 22 + i * 15, y = 60 + (i % 2) * 3, w = 11;
        p.setPen(QPen(QColor(70, 50, 40), 0.6));
        // The piles are every 3.2 units across the house, 3 long.
        for (double s = 1; s < w; s += 3.2) p.drawLine(QPointF(x + s, y), QPointF(x + s, y + 3));
        p.setPen(Qt::NoPen);
        block(p, x, y, w, 6, QColor(136, 92, 60), kNightWindows, 0.8);
        p.setBrush(QColor(90, 60, 44));
        p.drawPolygon(QPolygonF({QPointF(x - 1.4, y - 5.6), QPointF(x + w / 2, y - 10),
                                 QPointF(x + w + 1.4, y - 5.6)}));
        p.setBrush(QColor(246, 246, 252));
        // The snow polygon lies along both roof slopes and has a notch at the middle, 8.6 up. The
        // dark gable shows at the eaves and in the notch.
        p.drawPolygon(QPolygonF({QPointF(x - 0.6, y - 6.4), QPointF(x + w / 2, y - 10),
                                 QPointF(x + w + 0.6, y - 6.4), QPointF(x + w / 2, y - 8.6)}));
        // The chimney stands at the right end of each roof. Its smoke billow rises about 17 units
        // above the floor.
        p.fillRect(QRectF(x + w - 3, y - 11, 1.4, 4), QColor(90, 70, 60));
        billow(p, {x + w - 2.3, y - 17}, 1.8, 6, 1.3, QColor(250, 246, 248, 200),
               QColor(200, 190, 200, 200), 281 + i, 10);
    }
    // Snowy pines at both edges and between the fort and the first house.
    for (double x : {1.5, 19.5, 67.5})
        pine(p, x, 69, 14, QColor(40, 56, 44), QColor(232, 232, 242));
    // A car's headlights on the frozen road.
    p.fillRect(QRectF(0, 66.5, 70, 1.0), QColor(190, 190, 210));
    // A small dark car on the road strip at 66.5. Its headlights glow at its right end.
    p.fillRect(QRectF(52, 65, 4, 1.6), QColor(70, 70, 90));
    glow(p, {56.5, 66}, 2.5, QColor(255, 240, 180, 160));
}

void tokyo(QPainter& p) {
    sky(p, QColor(50, 50, 110), QColor(250, 150, 110), 42);
    // Fuji, on the left, has pinkish snow reaching n = round(3.8) = 4 slope points.
    mountain(p, 18, 42, 26, 26, QColor(90, 90, 130), 0.38, QColor(250, 236, 240));
    skyline(p, 0, 70, 46, 5, 14, QColor(70, 70, 110), kNightWindows, 291);
    // The red and white lattice tower.
    const QColor red(230, 70, 40), white(240, 240, 240);
    p.setPen(Qt::NoPen);
    // Six bands, 6 units tall each and alternating red and white, starting red at the base. Each
    // band's half-width shrinks by 1.15 per step, from 7 at y = 46 to 0.1 at y = 10. The top band
    // (i = 5) runs from 1.25 to 0.1.
    for (int i = 0; i < 6; ++i) {
        const double y0 = 46 - i * 6, y1 = y0 - 6;
        const double w0 = 7 - i * 1.15, w1 = 7 - (i + 1) * 1.15;
        p.setBrush(i % 2 ? white : red);
        p.drawPolygon(QPolygonF({QPointF(46 - w0, y0), QPointF(46 - w1, y1), QPointF(46 + w1, y1),
                                 QPointF(46 + w0, y0)}));
    }
    // A dark triangle at the foot is the opening between the tower's legs.
    p.setBrush(QColor(60, 40, 60));
    p.drawPolygon(QPolygonF({QPointF(42, 46), QPointF(46, 38), QPointF(50, 46)}));
    p.setBrush(red);
    // The red antenna rises from 10 to 3, and the white deck block sits near 22.
    p.drawRect(QRectF(45.6, 3, 0.8, 7));
    block(p, 43, 22, 6, 1.5, white, QColor(), 0.4);
    // Dark ground from 46, under the lit skyline.
    ground(p, 46, QColor(60, 50, 70), QColor(40, 30, 50));
    // Cherry blossom in front.
    p.setPen(QPen(QColor(60, 30, 30), 1));
    // Two branches reach in from the left edge. The blossoms are scattered by noise over a band 22
    // units wide, from 48 down 20 units.
    p.drawLine(QPointF(0, 62), QPointF(14, 54));
    p.drawLine(QPointF(8, 58), QPointF(16, 62));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        p.setBrush(mix(QColor(255, 200, 220), QColor(230, 130, 170), noise(i, 2, 293)));
        p.drawEllipse(QPointF(noise(i * 1.3, 1, 295) * 22, 48 + noise(i * 2.1, 3, 297) * 20), 2,
                      1.6);
    }
}

void portMoresby(QPainter& p) {
    sky(p, QColor(50, 130, 210), QColor(200, 230, 240), 36);
    cumulus(p, {20, 10}, 16, QColor(255, 255, 255), QColor(190, 205, 220), 61);
    // Two green ridges, the far one high (18 to 40), the nearer one lower (34 to 44).
    hills(p, 40, 18, 1.8, QColor(80, 130, 60), QColor(50, 100, 40), 301);
    hills(p, 44, 34, 2.5, QColor(120, 150, 70), QColor(90, 120, 50), 303);
    // The small skyline on the right stands on the waterline, 44.
    skyline(p, 44, 68, 44, 3, 10, QColor(230, 226, 216), kDayWindows, 305);
    water(p, 44, QColor(40, 140, 180), QColor(30, 100, 150), 20, QColor(255, 255, 255), 59);
    // A village on stilts over the harbour, a sailing canoe.
    for (int i = 0; i < 5; ++i) {
        // Five stilt houses, 8 apart, on floors at 52 and 53.5 in turn, each with three stilts and
        // a gable roof.
        const double x = 2 + i * 8, y = 52 + (i % 2) * 1.5;
        p.setPen(QPen(QColor(70, 50, 30), 0.5));
        for (double s = 0.5; s < 6; s += 2.5) p.drawLine(QPointF(x + s, y), QPointF(x + s, y + 4));
        p.setPen(Qt::NoPen);
        block(p, x, y, 6, 3, QColor(200, 180, 140), QColor(), 0.5);
        p.setBrush(QColor(150, 120, 80));
        p.drawPolygon(
            QPolygonF({QPointF(x - 0.6, y - 3), QPointF(x + 3, y - 5.5), QPointF(x + 6.6, y - 3)}));
    }
    // The canoe carries a crab-claw sail: two quadratic curves from (46, 61) up to a tip at (48,
    // 45) and back down to (56, 61).
    boat(p, 50, 64, 14, QColor(90, 60, 40));
    p.setBrush(QColor(200, 120, 60));
    QPainterPath claw;
    claw.moveTo(46, 61);
    claw.quadTo(44, 50, 48, 45);
    claw.quadTo(50, 52, 56, 61);
    claw.closeSubpath();
    p.drawPath(claw);
    // A palm in front, at the right edge.
    palm(p, 66, 70, 24, -3, QColor(100, 80, 50), QColor(40, 110, 40));
}

void magadan(QPainter& p) {
    sky(p, QColor(110, 120, 140), QColor(190, 190, 196), 36);
    cumulus(p, {46, 10}, 22, QColor(210, 212, 220), QColor(130, 136, 150), 71);
    // The far hills are near white, as snow, and the nearer grey ridge lies in front of them.
    hills(p, 38, 16, 1.2, QColor(230, 232, 240), QColor(170, 176, 190), 311);
    hills(p, 42, 30, 2.5, QColor(120, 120, 110), QColor(90, 90, 90), 313);
    // Panel blocks of flats up the slope.
    for (int i = 0; i < 6; ++i)
        block(p, 2 + i * 11, 46 - (i % 3) * 2, 9, 10 + (i % 2) * 4, QColor(200, 196, 186),
              kDayWindows);
    // The bay's water from 46 covers the blocks' feet.
    water(p, 46, QColor(90, 100, 110), QColor(60, 70, 80), -1, QColor(), 61);
    // The port: quay, cranes, a ship.
    p.fillRect(QRectF(0, 52, 44, 3), QColor(110, 100, 90));
    p.setPen(QPen(QColor(220, 160, 40), 0.9));
    // Each crane is a mast from 52 up to 38, a jib from 2 behind it to 10 ahead and sloping down
    // by 2, and a hook line hanging from 40 to 46.
    for (double x : {10.0, 24.0}) {
        p.drawLine(QPointF(x, 52), QPointF(x, 38));
        p.drawLine(QPointF(x - 2, 38), QPointF(x + 10, 40));
        p.drawLine(QPointF(x + 8, 40), QPointF(x + 8, 46));
    }
    p.setPen(Qt::NoPen);
    // The ship is drawn at 60, to the right of the quay.
    ship(p, 46, 60, 30, QColor(60, 50, 50));
    // Eight pale floes, 4 × 1.2, are scattered by noise in the band from 62 down.
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRectF(noise(i, 1, 315) * 70, 62 + noise(i, 3, 317) * 7, 4, 1.2),
                   QColor(230, 234, 240));
}

void sydney(QPainter& p) {
    sky(p, QColor(20, 100, 220), QColor(160, 210, 250), 44);
    // The harbour bridge's arch behind.
    p.setPen(QPen(QColor(90, 100, 110), 1.3));
    p.setBrush(Qt::NoBrush);
    // The arch is the upper half of an ellipse spanning 30 to 74 across and 22 to 62 down. Its
    // crown is at 22, and its right end lies past the edge.
    p.drawArc(QRectF(30, 22, 44, 40), 0, 180 * 16);
    p.setPen(QPen(QColor(90, 100, 110), 0.6));
    p.drawLine(QPointF(28, 36), QPointF(72, 36));
    // Hangers every 3 units from x = 36 to 69 run from the deck at 36 to 37 − 0.45·√(400 − (x −
    // 52)²). At x = 52 that is 28. Where |x − 52| ≥ 20 the root is clamped to 0, giving 37, just
    // under the deck.
    for (double x = 36; x < 70; x += 3)
        p.drawLine(QPointF(x, 36),
                   QPointF(x, 42 - std::sqrt(std::max(0.0, 400 - (x - 52) * (x - 52))) * 0.45 - 5));
    p.setPen(Qt::NoPen);
    // Two pylon blocks stand at the arch's ends, 30 and 68.
    block(p, 30, 44, 3, 10, QColor(200, 190, 170));
    block(p, 68, 44, 3, 10, QColor(200, 190, 170));
    water(p, 44, QColor(20, 110, 190), QColor(10, 70, 150), 20, QColor(255, 255, 255), 67);
    // The opera house's sails.
    p.fillRect(QRectF(2, 52, 44, 4), QColor(200, 160, 120));
    // Each row holds a shell's left x, its width and its height. The tallest shell, 18, is the
    // second.
    const double sails[][3] = {{6, 10, 14}, {13, 9, 18}, {21, 9, 16}, {28, 8, 12}, {34, 7, 9}};
    for (const auto& s : sails) {
        QPainterPath sail;
        // Each shell rises along one curve to a tip at (x + w, 52 − 1.05 h). It comes down another
        // curve that dips inward, to x + 1.1 w on the base line.
        sail.moveTo(s[0], 52);
        sail.quadTo(s[0] + s[1] * 0.2, 52 - s[2], s[0] + s[1], 52 - s[2] * 1.05);
        sail.quadTo(s[0] + s[1] * 0.8, 52 - s[2] * 0.4, s[0] + s[1] * 1.1, 52);
        sail.closeSubpath();
        // Each shell shades across its own width, from white on the left to grey on the right.
        p.setBrush(ramp({s[0], 0}, {s[0] + s[1], 0},
                        {{0, QColor(255, 255, 250)}, {1, QColor(200, 204, 210)}}));
        p.drawPath(sail);
    }
    // A green and yellow ferry, one block stacked on another.
    block(p, 48, 64, 14, 3, QColor(30, 100, 60), QColor(), 0.5);
    block(p, 50, 61, 9, 3, QColor(240, 220, 120), QColor(), 0.5);
}

void tarawa(QPainter& p) {
    // The horizon is very high, at 26, so most of the picture is sea and lagoon.
    sky(p, QColor(30, 120, 230), QColor(190, 230, 250), 26);
    cumulus(p, {20, 8}, 12, QColor(255, 255, 255), QColor(190, 205, 225), 81);
    cumulus(p, {54, 14}, 9, QColor(255, 255, 255), QColor(190, 205, 225), 82);
    // The ocean, the reef's surf, the narrow islet with its palms, the lagoon.
    water(p, 26, QColor(20, 70, 170), QColor(30, 90, 180), -1, QColor(), 71);
    // Surf from 34 to 35.4, the islet's sand from 35.4 to 38.9, then lighter lagoon water from 39
    // down over the ocean.
    p.fillRect(QRectF(0, 34, kSize, 1.4), QColor(250, 250, 255));
    p.fillRect(QRectF(0, 35.4, kSize, 3.5), QColor(240, 226, 180));
    water(p, 39, QColor(60, 200, 200), QColor(100, 220, 210), 30, QColor(255, 255, 255), 73);
    // Eleven palms, about 6.5 apart, stand along the islet's base line at 37. Noise gives each one
    // a jitter in x of up to 3, a height from 9 to 14 and a lean of up to ±2.
    for (int i = 0; i < 11; ++i)
        palm(p, 2 + i * 6.5 + noise(i, 1, 321) * 3, 37, 9 + 5 * noise(i, 2, 323),
             (noise(i, 3, 325) - 0.5) * 4, QColor(110, 90, 60), QColor(40, 130, 50));
    // A thatched meeting house on the shore, an outrigger canoe.
    p.fillRect(QRectF(40, 36, 10, 1.5), QColor(120, 90, 60));
    // The thatched roof is a triangle from 38 to 52, peaking at 30 above the house's floor strip.
    p.setBrush(QColor(200, 170, 100));
    p.drawPolygon(QPolygonF({QPointF(38, 36), QPointF(45, 30), QPointF(52, 36)}));
    // The outrigger's two booms run down from the hull to a float line at 59.
    boat(p, 22, 56, 14, QColor(120, 80, 50));
    p.setPen(QPen(QColor(120, 80, 50), 0.5));
    p.drawLine(QPointF(18, 55), QPointF(18, 59));
    p.drawLine(QPointF(26, 55), QPointF(26, 59));
    p.drawLine(QPointF(16, 59), QPointF(28, 59));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 240));
    // A white triangular sail rises to (21, 42).
    p.drawPolygon(QPolygonF({QPointF(22, 53), QPointF(21, 42), QPointF(29, 52)}));
}

void auckland(QPainter& p) {
    sky(p, QColor(40, 110, 200), QColor(220, 230, 240), 40);
    cumulus(p, {46, 8}, 16, QColor(255, 255, 255), QColor(190, 205, 225), 91);
    // Rangitoto's low shield across the gulf.
    QPainterPath shield;
    // Rangitoto's profile is two cubics from off the left edge up to a broad top at (26, 30) and
    // down to 54.
    shield.moveTo(-1, 42);
    shield.cubicTo(8, 40, 16, 30, 26, 30);
    shield.cubicTo(36, 30, 44, 40, 54, 42);
    shield.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ramp({0, 30}, {0, 42}, {{0, QColor(70, 100, 80)}, {1, QColor(40, 70, 60)}}));
    p.drawPath(shield);
    water(p, 42, QColor(50, 110, 160), QColor(30, 80, 130), 26, QColor(255, 255, 255), 79);
    // The skyline and the tower stand at 50 on the right. A green shore ramp from 34 to 70 across
    // is drawn over their feet.
    skyline(p, 36, 70, 50, 5, 16, QColor(220, 222, 226), kDayWindows, 341);
    needle(p, 56, 50, 46, 32, 2.8, QColor(220, 220, 224), QColor(200, 205, 215));
    // The ramp covers only the right side, from x = 34, so the left part stays harbour for the
    // boats.
    p.fillRect(QRectF(34, 50, 36, 20),
               ramp({0, 50}, {0, 70}, {{0, QColor(110, 150, 80)}, {1, QColor(70, 120, 60)}}));
    // The city of sails.
    for (int i = 0; i < 4; ++i)
        boat(p, 6 + i * 8, 54 + (i % 2) * 8, 6, QColor(250, 250, 250),
             i == 2 ? QColor(220, 60, 50) : QColor(255, 255, 255), 8);
}

// The id is added to 201 to give the picture's resource number in cityPictures, and the name is
// passed along with it to finish. The painter draws in the 70 × 70 coordinates.
struct CityPainter {
    int id;
    const char* name;
    void (*paint)(QPainter&);
};
// The ids run 0 to 34 in table order, so the pictures get the resource numbers 201 to 235.
const CityPainter kCities[] = {
    {0, "honolulu", honolulu},
    {1, "tahiti", tahiti},
    {2, "anchorage", anchorage},
    {3, "seattle", seattle},
    {4, "los-angeles", losAngeles},
    {5, "panama", panama},
    {6, "lima", lima},
    {7, "new-york", newYork},
    {8, "buenos-aires", buenosAires},
    {9, "rio-de-janeiro", rioDeJaneiro},
    {10, "reykjavik", reykjavik},
    {11, "dakar", dakar},
    {12, "london", london},
    {13, "lagos", lagos},
    {14, "berlin", berlin},
    {15, "rome", rome},
    {16, "cape-town", capeTown},
    {17, "cairo", cairo},
    {18, "moscow", moscow},
    {19, "nairobi", nairobi},
    {20, "antananarivo", antananarivo},
    {21, "tehran", tehran},
    {22, "new-delhi", newDelhi},
    {23, "novosibirsk", novosibirsk},
    {24, "singapore", singapore},
    {25, "hong-kong", hongKong},
    {26, "beijing", beijing},
    {27, "perth", perth},
    {28, "yakutsk", yakutsk},
    {29, "tokyo", tokyo},
    {30, "port-moresby", portMoresby},
    {31, "magadan", magadan},
    {32, "sydney", sydney},
    {33, "tarawa", tarawa},
    {34, "auckland", auckland},
};

}  // namespace

// The pictures are produced in kCities order. Each is painted on its own Supersampled canvas,
// framed, and passed to finish with 201 + id, its name and the canvas result.
std::vector<Picture> cityPictures() {
    std::vector<Picture> out;
    for (const CityPainter& c : kCities) {
        Supersampled s(kSize, kSize, QColor(0, 0, 0));
        c.paint(s.painter());
        // A thin dark frame, as the picture sits on the grey panel.
        QPainter& p = s.painter();
        p.setPen(QPen(QColor(30, 30, 40), 0.5));
        p.setBrush(Qt::NoBrush);
        // The rectangle is inset by 0.25, half the pen width, so the 0.5-wide frame lies entirely
        // inside the 0 to 70 square.
        p.drawRect(QRectF(0.25, 0.25, kSize - 0.5, kSize - 0.5));
        out.push_back(finish(201 + c.id, c.name, s.result(), true));
    }
    return out;
}

}  // namespace pictures
