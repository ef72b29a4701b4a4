// The game's name as a logo, and the Earth seen from space: shared by the
// title, the endings and the about box.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace pictures {

// "KORVANE" in the game's own block letters, `height` pixels high, with its
// top-left corner at the origin. Returns the outline; its width is
// about 5.2 x height.
QPainterPath logoPath(double height);

// Draws the logo in polished chrome with a dark outline and a glow of `glowColour`.
void drawLogo(QPainter& p, QPointF topLeft, double height, QColor glowColour);

struct GlobeStyle {
    double lon0, lat0;  // the point of the Earth facing the viewer
    QColor sea, land;
    bool atmosphere = true;
};

// A lit globe of `radius` centred at `centre`, drawn pixel by pixel into the
// RGB image (coordinates of the image itself).
void drawGlobe(QImage& img, QPointF centre, double radius, const GlobeStyle& style);

}  // namespace pictures
