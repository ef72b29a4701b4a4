/*
 * Draws a slanted chrome word mark and a shaded globe with QPainter. letter outlines each glyph as
 * thick strokes clipped to a 10 x 14 box. logoPath scales those glyphs to the requested height,
 * shears them forward and spaces them 12 units apart. drawLogo paints that path in layers: glow,
 * shadow, gradient fill with outline, then a clipped highlight. drawGlobe reshades an existing
 * image pixel by pixel, projecting each pixel back to latitude and longitude and sampling a land
 * mask that is rasterised once.
 */
#include "emblems.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <cmath>

#include "land.h"
#include "paint.h"

namespace pictures {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Letters on a 10 x 14 grid, built from strokes 3 units wide.
QPainterPath letter(char c) {
    QPainterPath strokes;
    // Appends an open polyline to strokes; it dereferences the first point, so it needs at least
    // one.
    auto line = [&](std::initializer_list<QPointF> pts) {
        auto it = pts.begin();
        strokes.moveTo(*it);
        for (++it; it != pts.end(); ++it) strokes.lineTo(*it);
    };
    switch (c) {
        case 'K':
            // Points beyond 0 or 14 push the flat caps outside the box, so the final intersection
            // cuts stroke ends square on the box edge.
            line({{1.5, -1}, {1.5, 15}});
            line({{10.5, -1}, {2.5, 8}});
            line({{4.5, 6}, {10.5, 15}});
            break;
        case 'O':
            strokes.addRoundedRect(QRectF(1.5, 1.5, 7, 11), 3, 3);
            break;
        case 'R':
            line({{1.5, 15}, {1.5, 1.5}, {6, 1.5}});
            // Continues from (6, 1.5), the top of the 6 x 6 rect, sweeping 180 degrees clockwise
            // through (9, 4.5) to (6, 7.5) to form the bowl.
            strokes.arcTo(QRectF(3, 1.5, 6, 6), 90, -180);
            line({{6, 7.5}, {1.5, 7.5}});
            line({{5, 7.5}, {9.6, 15}});
            break;
        case 'V':
            line({{0.6, -1}, {5, 14}, {9.4, -1}});
            break;
        case 'A':
            line({{0.6, 15}, {5, 0}, {9.4, 15}});
            line({{2.5, 9.5}, {7.5, 9.5}});
            break;
        case 'N':
            line({{1.5, 15}, {1.5, 0.5}, {8.5, 13.5}, {8.5, -1}});
            break;
        case 'E':
            line({{9.5, 1.5}, {1.5, 1.5}, {1.5, 12.5}, {9.5, 12.5}});
            line({{1.5, 7}, {7.5, 7}});
            break;
        // Any other character gives an empty path, so it still takes a slot in the layout but
        // draws nothing.
        default:
            break;
    }
    QPainterPathStroker stroker;
    stroker.setWidth(3);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath box;
    box.addRect(QRectF(0, 0, 10, 14));
    // Stroke outlines overlap themselves at joins and crossings; winding fill plus simplified
    // merges them before clipping.
    QPainterPath outline = stroker.createStroke(strokes);
    outline.setFillRule(Qt::WindingFill);
    return outline.simplified().intersected(box).simplified();
}

}  // namespace

QPainterPath logoPath(double height) {
    QPainterPath all;
    // Maps the 14-unit glyph height onto height; height 70 gives 5 pixels per unit and a 60-pixel
    // letter pitch.
    const double unit = height / 14;
    double x = 0;
    for (char c : QByteArrayLiteral("KORVANE")) {
        QTransform t;
        t.translate(x * unit, 0);
        t.scale(unit, unit);
        // A slight forward lean.
        t.shear(-0.18, 0);
        // Applied before the shear (x minus 0.18 y): a point at y = 14 ends back where it started,
        // while the top leans 2.52 units right.
        t.translate(0.18 * 14, 0);
        all.addPath(t.map(letter(c)));
        x += 12;
    }
    return all.simplified();
}

void drawLogo(QPainter& p, QPointF topLeft, double height, QColor glowColour) {
    const QPainterPath path = logoPath(height).translated(topLeft);
    p.save();
    // Glow and drop shadow.
    for (int i = 6; i >= 1; --i) {
        // Six passes, from 0.3 down to 0.05 of the height wide, each at alpha 28, so the glow
        // builds up brightest close to the letters.
        QColor g = glowColour;
        g.setAlpha(28);
        p.setPen(QPen(g, height * 0.05 * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 200));
    // The shadow is offset down and right and painted under the fill.
    p.drawPath(path.translated(height * 0.05, height * 0.07));
    // Chrome: sky above the horizon line, earth below it.
    const double top = topLeft.y(), h = height;
    // Stops are fractions of the logo height, putting a dark horizon band around the middle.
    const QLinearGradient chrome = ramp({0, top}, {0, top + h},
                                        {{0.0, QColor(250, 252, 255)},
                                         {0.42, QColor(150, 180, 220)},
                                         {0.5, QColor(40, 50, 90)},
                                         {0.56, QColor(200, 170, 120)},
                                         {0.8, QColor(255, 240, 200)},
                                         {1.0, QColor(140, 110, 80)}});
    // Width is kept at 0.8 pixels or more so small logos still show an outline.
    p.setPen(QPen(QColor(20, 16, 30), std::max(0.8, h * 0.035), Qt::SolidLine, Qt::SquareCap,
                  Qt::MiterJoin));
    p.setBrush(chrome);
    p.drawPath(path);
    // A bright edge on the upper left of every stroke.
    p.setClipPath(path);
    p.setPen(QPen(QColor(255, 255, 255, 150), std::max(0.6, h * 0.03)));
    p.setBrush(Qt::NoBrush);
    // With the clip set, only the part of the shifted outline lying along the upper and left inner
    // edges stays visible.
    p.drawPath(path.translated(h * 0.03, h * 0.03));
    p.restore();
}

void drawGlobe(QImage& img, QPointF centre, double radius, const GlobeStyle& style) {
    // The land as an equirectangular mask, four pixels to the degree.
    static const QImage landMask = [] {
        // Built once on first use: 1440 x 720 is 360 by 180 degrees at four pixels each.
        QImage m(1440, 720, QImage::Format_Grayscale8);
        m.fill(0);
        QPainter p(&m);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(art::landPath(
            [](double lon, double lat) { return QPointF((lon + 180) * 4, (90 - lat) * 4); }));
        return m;
    }();
    const double lat0 = style.lat0 * kPi / 180, lon0 = style.lon0 * kPi / 180;
    const double lx = -0.55, ly = -0.6, lz = 0.58;  // light from the upper left, in front
    const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Pixel-centre coordinates scaled so the globe is the unit disc.
            const double nx = (x + 0.5 - centre.x()) / radius, ny = (y + 0.5 - centre.y()) / radius;
            const double r2 = nx * nx + ny * ny;
            const QColor under = QColor::fromRgb(img.pixel(x, y));
            if (r2 > 1) {
                if (!style.atmosphere) continue;
                // Halo reaches 0.12 radii past the limb and fades linearly; d = 0.06 gives weight
                // 0.425.
                const double d = std::sqrt(r2) - 1;
                if (d < 0.12)
                    img.setPixel(x, y,
                                 mix(under, QColor(110, 170, 255), 0.85 * (1 - d / 0.12)).rgb());
                continue;
            }
            const double nz = std::sqrt(1 - r2);
            // Inverse orthographic projection.
            const double lat =
                std::asin(std::clamp(nz * std::sin(lat0) - ny * std::cos(lat0), -1.0, 1.0));
            const double lon = lon0 + std::atan2(nx, nz * std::cos(lat0) + ny * std::sin(lat0));
            // Wraps into -180..180; 190 becomes -170.
            double lonDeg = std::remainder(lon * 180 / kPi, 360.0);
            // The clamp keeps exactly 180 degrees, which maps to 1440, inside the mask.
            const int mx = std::clamp(int((lonDeg + 180) * 4), 0, 1439);
            const int my = std::clamp(int((90 - lat * 180 / kPi) * 4), 0, 719);
            const double landAmount = qGray(landMask.pixel(mx, my)) / 255.0;
            // Ramps from 0 at 66 degrees latitude to 1 at 72; it is applied to land only.
            const double ice = std::clamp((std::abs(lat * 180 / kPi) - 66) / 6, 0.0, 1.0);
            QColor c = mix(style.sea, style.land, landAmount);
            c = mix(c, QColor(235, 240, 250), ice * landAmount);
            const double light = std::max(0.0, (nx * lx + ny * ly + nz * lz) / ll);
            // Ranges from 0.18 on the dark side to 1.13 facing the light, hence the clamps below.
            const double shade = 0.18 + 0.95 * light;
            c = QColor(std::clamp(int(c.red() * shade), 0, 255),
                       std::clamp(int(c.green() * shade), 0, 255),
                       std::clamp(int(c.blue() * shade), 0, 255));
            // Sun glint on the sea and a hazy limb.
            const double glint = std::pow(light, 24) * (1 - landAmount);
            // The power of 24 confines the glint to points nearly facing the light, and it applies
            // to sea only.
            c = mix(c, QColor(255, 255, 255), glint * 0.6);
            // nz falls to 0 at the rim, so the haze is strongest at the edge.
            if (style.atmosphere) c = mix(c, QColor(120, 180, 255), std::pow(1 - nz, 3) * 0.8);
            img.setPixel(x, y, c.rgb());
        }
}

}  // namespace pictures
