// Small drawing aids shared by the picture generators.
#pragma once

#include <QColor>
#include <QGradient>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "pictures.h"

namespace pictures {

// An RGB canvas filled with one colour.
QImage canvas(int width, int height, QColor fill);

// A painter with anti-aliasing on.
void smooth(QPainter& p);

// Colour between a (t = 0) and b (t = 1).
QColor mix(QColor a, QColor b, double t);

// Deterministic smooth value noise in 0..1, and its sum over octaves.
double noise(double x, double y, uint32_t seed);
double fbm(double x, double y, uint32_t seed, int octaves = 4);

// Gradients given as their colour stops.
struct Stop {
    double at;
    QColor colour;
};
QLinearGradient ramp(QPointF from, QPointF to, std::initializer_list<Stop> stops);
QRadialGradient radialRamp(QPointF centre, double radius, std::initializer_list<Stop> stops);

// A five-pointed star, point up.
QPolygonF star(QPointF centre, double outer, double inner);

// `count` rays of light fanning out from `centre`, each 2 x `halfAngle`
// radians wide.
void sunburst(QPainter& p, QPointF centre, int count, double length, double halfAngle,
              QColor colour);

// A soft round light: `colour` at the centre fading to nothing at `radius`.
void glow(QPainter& p, QPointF centre, double radius, QColor colour);

// Drawing at four times the size and reducing gives clean edges at 1:1.
// painter() draws in picture pixels.
class Supersampled {
  public:
    Supersampled(int width, int height, QColor fill);
    QPainter& painter() { return painter_; }
    // For pixel work: the large image with the painter closed, then reopened.
    QImage& suspend();
    void resume();
    static constexpr int kFactor = 4;
    QImage result();

  private:
    int width_, height_;
    QImage image_;
    QPainter painter_;
};

// A path through the given points, smoothed into curves.
QPainterPath curve(const std::vector<QPointF>& points, bool closed);

// A billowing cloud: overlapping discs round `centre`, lit from the upper left.
void cloud(QPainter& p, QPointF centre, double radius, QColor lit, QColor shadow, uint32_t seed,
           int puffs = 9);

// Smoke or cloud filling an ellipse with many small puffs, darker below.
void billow(QPainter& p, QPointF centre, double rx, double ry, double puff, QColor lit,
            QColor shadow, uint32_t seed, int puffs);

// The finished picture in the shared colour table.
Picture finish(int id, const char* name, const QImage& rgb, bool dither);

}  // namespace pictures
