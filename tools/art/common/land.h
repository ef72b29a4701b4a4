// The world's land in longitude and latitude (Natural Earth 1:50m, see
// tools/art/data/README.md) and the projection of the world map: the city
// markers of the scenario sit where these formulas put their real places.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <vector>

namespace art {

// World map pixel of a longitude / latitude (degrees, east and north
// positive). The map is 640 x 240 and wraps around horizontally.
constexpr double mapX(double lon) {
    return 320.0 + lon * 16.0 / 9.0;
}
constexpr double mapY(double lat) {
    return 138.0 - lat * 1.835;
}
constexpr double lonAt(double x) {
    return (x - 320.0) * 9.0 / 16.0;
}
constexpr double latAt(double y) {
    return (138.0 - y) / 1.835;
}
inline QPointF mapPoint(double lon, double lat) {
    return {mapX(lon), mapY(lat)};
}

// Every land ring (outlines of continents and islands, and of the lakes cut
// out of them), x = longitude and y = latitude in degrees. Filled with the
// odd-even rule they give the land.
const std::vector<QPolygonF>& landRings();

// The land as a path in the coordinates that `project` gives a longitude /
// latitude point, odd-even filled. Rings are repeated 360 degrees east and
// west so that a view across the date line is covered.
template <typename Project>
QPainterPath landPath(Project project) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (double shift : {-360.0, 0.0, 360.0})
        for (const QPolygonF& ring : landRings()) {
            QPolygonF p;
            p.reserve(ring.size());
            for (const QPointF& q : ring) p << project(q.x() + shift, q.y());
            path.addPolygon(p);
            path.closeSubpath();
        }
    return path;
}

// The land on the world map, in map pixels (copies beyond both edges).
QPainterPath worldMapLand();

}  // namespace art
