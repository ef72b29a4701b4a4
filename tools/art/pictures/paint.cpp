/*
 * Colour mixing, repeatable value noise, gradient builders, shape helpers, a supersampling canvas
 * and the final conversion of an RGB picture into the shared colour table. The picture generators
 * draw through a Supersampled painter, call these helpers on it, take result() for the reduced
 * image and pass that to finish(). glow, sunburst, cloud and billow set the painter's pen and
 * brush and leave them set, so callers pick their colours again afterwards. All variation comes
 * from noise() with an explicit seed, so the same arguments draw the same pixels.
 */
#include "paint.h"

#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "palette.h"

namespace pictures {

QImage canvas(int width, int height, QColor fill) {
    // Format_RGB32 keeps no alpha channel, so the image is opaque everywhere.
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

void smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QColor mix(QColor a, QColor b, double t) {
    // t is clamped, so values outside 0..1 give a or b exactly; only the three colour channels are
    // blended, so the result is always opaque whatever alpha a and b carry.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

namespace {

// Folds the lattice point and the seed into 32 bits with wrapping unsigned arithmetic and keeps
// the low 24 bits, scaled to 0..1; the same (x, y, seed) always gives the same value.
double lattice(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0xffffff);
}

}  // namespace

// Value noise: the four lattice values round the cell are blended bilinearly with smoothstep
// weights, so the result is continuous and stays in 0..1. At integer coordinates both weights are
// zero and the lattice value comes out unchanged, so integer arguments act as unrelated random
// numbers. Example: x = 2.25 gives ix = 2, fx = 0.25, weighted to 0.0625 × 2.5 = 0.15625.
double noise(double x, double y, uint32_t seed) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    double fx = x - ix, fy = y - iy;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Each octave raises the frequency by 2.03, halves the amplitude and shifts the seed by 101 so
// octaves differ; dividing by the summed amplitudes keeps the result in 0..1. With four octaves
// they sum to 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375.
double fbm(double x, double y, uint32_t seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * noise(x, y, seed + uint32_t(o) * 101u);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

QLinearGradient ramp(QPointF from, QPointF to, std::initializer_list<Stop> stops) {
    QLinearGradient g(from, to);
    for (const Stop& s : stops) g.setColorAt(s.at, s.colour);
    return g;
}

QRadialGradient radialRamp(QPointF centre, double radius, std::initializer_list<Stop> stops) {
    QRadialGradient g(centre, radius);
    for (const Stop& s : stops) g.setColorAt(s.at, s.colour);
    return g;
}

// Ten vertices alternate between the outer radius (even i) and the inner one, stepping π/5 from
// −π/2; with y pointing down, the first vertex is the top point.
QPolygonF star(QPointF centre, double outer, double inner) {
    QPolygonF out;
    for (int i = 0; i < 10; ++i) {
        const double a = -1.5708 + i * 0.6283, r = i % 2 ? inner : outer;
        out << QPointF(centre.x() + std::cos(a) * r, centre.y() + std::sin(a) * r);
    }
    return out;
}

// Each ray is a triangle from the centre; the rays are spaced evenly over the full turn, the first
// along +x.
void sunburst(QPainter& p, QPointF centre, int count, double length, double halfAngle,
              QColor colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        const double a = i * 6.28318530718 / count;
        QPolygonF ray;
        ray << centre << centre + QPointF(std::cos(a - halfAngle), std::sin(a - halfAngle)) * length
            << centre + QPointF(std::cos(a + halfAngle), std::sin(a + halfAngle)) * length;
        p.drawPolygon(ray);
    }
}

// The gradient fills an ellipse of the same radius, so nothing outside it is touched.
void glow(QPainter& p, QPointF centre, double radius, QColor colour) {
    QRadialGradient g(centre, radius);
    QColor clear = colour;
    clear.setAlpha(0);
    g.setColorAt(0, colour);
    g.setColorAt(1, clear);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// The image is four times the picture size and the painter is scaled by 4, so callers draw in
// picture pixels.
Supersampled::Supersampled(int width, int height, QColor fill)
    : width_(width),
      height_(height),
      image_(canvas(width * 4, height * 4, fill)),
      painter_(&image_) {
    smooth(painter_);
    painter_.scale(4, 4);
}

// The painter must be ended before the image is changed directly, and resume() must follow before
// painter() is drawn with again.
QImage& Supersampled::suspend() {
    painter_.end();
    return image_;
}

// begin() starts from a fresh painter state, so the hints and the scale are set again as in the
// constructor.
void Supersampled::resume() {
    painter_.begin(&image_);
    smooth(painter_);
    painter_.scale(kFactor, kFactor);
}

// Ends the painter if it is still open, then reduces with smooth filtering to the picture size;
// the painter stays ended afterwards.
QImage Supersampled::result() {
    if (painter_.isActive()) painter_.end();
    return image_.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Treats the points as a Catmull-Rom spline and converts each span p1→p2 into a cubic Bézier with
// control points p1 + (p2 − p0)/6 and p2 − (p3 − p1)/6. Fewer than two points give an empty path.
QPainterPath curve(const std::vector<QPointF>& pts, bool closed) {
    QPainterPath path;
    const size_t n = pts.size();
    if (n < 2) return path;
    auto at = [&](long i) {
        // Closed paths wrap indices, so i = −1 reads the last point; the double modulo keeps a
        // negative index positive.
        if (closed) return pts[size_t((i % long(n) + long(n)) % long(n))];
        // Open paths repeat their end points, so the first and last spans get one-sided tangents.
        return pts[size_t(std::clamp(i, 0L, long(n) - 1))];
    };
    path.moveTo(pts[0]);
    // A closed path has one more span, from the last point back to the first.
    const long segments = closed ? long(n) : long(n) - 1;
    for (long i = 0; i < segments; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    if (closed) path.closeSubpath();
    return path;
}

void cloud(QPainter& p, QPointF centre, double radius, QColor lit, QColor shadow, uint32_t seed,
           int puffs) {
    p.setPen(Qt::NoPen);
    // Pass 0 lays shadow discs shifted down and right; pass 1 redraws the same puffs, found again
    // from the same seed, slightly smaller with a gradient lit from the upper left, so the shadow
    // shows only at the lower right.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < puffs; ++i) {
            const double a = noise(i * 1.7, 0.5, seed) * 6.2832;
            const double d = radius * 0.55 * noise(i * 2.3, 3.1, seed);
            const double r = radius * (0.35 + 0.3 * noise(i * 0.9, 7.7, seed));
            QPointF c = centre + QPointF(std::cos(a) * d, std::sin(a) * d * 0.7);
            if (pass == 0) {
                p.setBrush(shadow);
                p.drawEllipse(c + QPointF(r * 0.12, r * 0.18), r, r);
            } else {
                const QRadialGradient g =
                    radialRamp(c - QPointF(r * 0.35, r * 0.4), r * 1.3, {{0, lit}, {1, shadow}});
                p.setBrush(g);
                p.drawEllipse(c, r * 0.92, r * 0.92);
            }
        }
}

void billow(QPainter& p, QPointF centre, double rx, double ry, double puff, QColor lit,
            QColor shadow, uint32_t seed, int puffs) {
    struct Puff {
        QPointF c;
        double r;
    };
    std::vector<Puff> all;
    for (int i = 0; i < puffs; ++i) {
        // Angles range over three turns, and taking the square root of the noise pushes the puffs
        // out from the centre towards the rim.
        const double a = noise(i * 1.31, 0.5, seed) * 6.2832 * 3;
        const double d = std::sqrt(noise(i * 2.17, 3.1, seed));
        all.push_back({centre + QPointF(std::cos(a) * d * rx, std::sin(a) * d * ry),
                       puff * (0.6 + 0.7 * noise(i * 0.77, 7.7, seed))});
    }
    // Lower puffs first, so that the lit tops overlap them.
    std::sort(all.begin(), all.end(),
              [](const Puff& a, const Puff& b) { return a.c.y() > b.c.y(); });
    p.setPen(Qt::NoPen);
    for (const Puff& f : all) {
        // height is 1 at the top of the ellipse and 0 at its bottom; a puff at the centre gets
        // 0.5, so its top colour is mix(shadow, lit, 0.675).
        const double height = std::clamp((centre.y() + ry - f.c.y()) / (2 * ry), 0.0, 1.0);
        const QColor top = mix(shadow, lit, 0.35 + 0.65 * height);
        const QRadialGradient g = radialRamp(f.c - QPointF(f.r * 0.4, f.r * 0.45), f.r * 1.4,
                                             {{0, top}, {1, mix(shadow, top, 0.25)}});
        p.setBrush(g);
        p.drawEllipse(f.c, f.r, f.r);
    }
}

// The conversion to the shared colour table is left to art::toIndexed, with dither passed through
// as given.
Picture finish(int id, const char* name, const QImage& rgb, bool dither) {
    return {id, QString::fromLatin1(name), art::toIndexed(rgb, dither)};
}

}  // namespace pictures
