// The 35 city pictures: a relief map of the country round each city, drawn
// from its real coastline (Natural Earth, cut out by extract-regions.mjs),
// with the rivers, lakes and mountains that make the place recognisable, and
// the city itself marked in the middle.
#include <QFile>
#include <QPainterPath>
#include <QTextStream>
#include <QVector3D>
#include <algorithm>
#include <cmath>
#include <map>

#include "city_features.h"
#include "paint.h"

namespace pictures {

namespace {

constexpr int kSize = 70;  // the picture
constexpr int kScale = 3;  // drawn three times larger, then reduced
constexpr int kWork = kSize * kScale;
constexpr double kPi = 3.14159265358979323846;

struct City {
    int id = -1;
    QString name;
    double lon = 0, lat = 0, span = 1;
};

struct Country {
    QString name;
    QPainterPath path;  // in picture pixels, odd-even
};

std::vector<City> readCities(const QString& dir) {
    std::vector<City> out;
    QFile f(dir + "/cities.txt");
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList w = line.split(' ', Qt::SkipEmptyParts);
        if (w.size() != 5) continue;
        out.push_back({w[0].toInt(), w[1], w[2].toDouble(), w[3].toDouble(), w[4].toDouble()});
    }
    return out;
}

std::map<int, std::vector<Country>> readRegions(const QString& dir) {
    std::map<int, std::vector<Country>> out;
    QFile f(dir + "/city-regions.txt");
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    QTextStream in(&f);
    int city = -1;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith("c ")) {
            city = line.mid(2).toInt();
            out[city];
        } else if (line.startsWith("p ") && city >= 0) {
            Country c{line.mid(2), {}};
            c.path.setFillRule(Qt::OddEvenFill);
            out[city].push_back(c);
        } else if (line.startsWith("r ") && city >= 0 && !out[city].empty()) {
            const QStringList w = line.mid(2).split(' ', Qt::SkipEmptyParts);
            QPolygonF ring;
            for (int i = 0; i + 1 < w.size(); i += 2)
                ring << QPointF(w[i].toInt() / 10.0, w[i + 1].toInt() / 10.0);
            out[city].back().path.addPolygon(ring);
            out[city].back().path.closeSubpath();
        }
    }
    return out;
}

struct Look {
    QColor low, high, rock;
    double snowline;
    double rough;
    QColor shallow;
};

Look lookOf(Biome b) {
    const QColor sea(66, 124, 186), lagoon(70, 176, 196);
    switch (b) {
        case Biome::Tropical:
            return {{70, 122, 52}, {92, 124, 60}, {128, 100, 70}, 9, 1.0, lagoon};
        case Biome::Temperate:
            return {{118, 150, 76}, {130, 150, 84}, {138, 112, 80}, 0.95, 0.8, sea};
        case Biome::Conifer:
            return {{60, 96, 48}, {84, 112, 60}, {128, 118, 104}, 0.7, 1.0, sea};
        case Biome::Boreal:
            return {{76, 110, 54}, {92, 124, 60}, {128, 110, 84}, 0.8, 0.7, sea};
        case Biome::Tundra:
            return {{128, 138, 104}, {116, 112, 96}, {104, 100, 96}, 0.55, 1.0, sea};
        case Biome::Mediterranean:
            return {{150, 160, 88}, {142, 134, 84}, {150, 128, 98}, 0.95, 0.9, sea};
        case Biome::Arid:
            return {{204, 182, 124}, {174, 142, 96}, {140, 110, 80}, 0.85, 0.9, sea};
        case Biome::Desert:
            return {{226, 200, 140}, {204, 172, 112}, {164, 126, 86}, 9, 0.9, sea};
        case Biome::Savanna:
            return {{166, 168, 88}, {146, 140, 80}, {132, 110, 80}, 0.9, 0.8, sea};
    }
    return {};
}

double segmentDistance(QPointF p, QPointF a, QPointF b) {
    const double vx = b.x() - a.x(), vy = b.y() - a.y();
    const double len2 = vx * vx + vy * vy;
    double t = len2 > 0 ? ((p.x() - a.x()) * vx + (p.y() - a.y()) * vy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x() - a.x() - t * vx, p.y() - a.y() - t * vy);
}

double polylineDistance(QPointF p, const QPolygonF& line) {
    if (line.size() == 1) return std::hypot(p.x() - line[0].x(), p.y() - line[0].y());
    double best = 1e9;
    for (int i = 0; i + 1 < line.size(); ++i)
        best = std::min(best, segmentDistance(p, line[i], line[i + 1]));
    return best;
}

// Distance in work pixels from every pixel where `inside` is false to the
// nearest pixel where it is true (two-pass chamfer).
std::vector<double> distanceTo(const std::vector<uint8_t>& inside) {
    const double big = 1e6;
    std::vector<double> d(inside.size());
    for (size_t i = 0; i < inside.size(); ++i) d[i] = inside[i] ? 0 : big;
    const double o = 1.0, g = std::sqrt(2.0);
    auto at = [&](int x, int y) -> double& { return d[size_t(y * kWork + x)]; };
    for (int y = 0; y < kWork; ++y)
        for (int x = 0; x < kWork; ++x) {
            double& v = at(x, y);
            if (x > 0) v = std::min(v, at(x - 1, y) + o);
            if (y > 0) v = std::min(v, at(x, y - 1) + o);
            if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + g);
            if (x + 1 < kWork && y > 0) v = std::min(v, at(x + 1, y - 1) + g);
        }
    for (int y = kWork - 1; y >= 0; --y)
        for (int x = kWork - 1; x >= 0; --x) {
            double& v = at(x, y);
            if (x + 1 < kWork) v = std::min(v, at(x + 1, y) + o);
            if (y + 1 < kWork) v = std::min(v, at(x, y + 1) + o);
            if (x + 1 < kWork && y + 1 < kWork) v = std::min(v, at(x + 1, y + 1) + g);
            if (x > 0 && y + 1 < kWork) v = std::min(v, at(x - 1, y + 1) + g);
        }
    return d;
}

class CityMap {
  public:
    CityMap(const City& city, const std::vector<Country>& countries)
        : city_(city),
          countries_(countries),
          features_(cityFeatures(city.id)),
          look_(lookOf(features_.biome)) {
        kx_ = std::cos(city.lat * kPi / 180) * kSize / city.span;
        ky_ = kSize / city.span;
    }

    QImage draw() {
        QImage land = mask([&](QPainter& p) {
            for (const Country& c : countries_) p.drawPath(c.path);
        });
        QImage own = mask([&](QPainter& p) {
            for (const Country& c : countries_)
                if (c.name == homeCountry()) p.drawPath(c.path);
        });
        QImage lakes = mask([&](QPainter& p) {
            for (const auto& l : features_.lakes) p.drawPolygon(project(l));
        });
        QImage green = mask([&](QPainter& p) {
            for (const auto& l : features_.greenBelts) p.drawPolygon(project(l));
            QPen pen(Qt::white, 2.2 * kScale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p.setPen(pen);
            if (features_.biome == Biome::Desert)
                for (const auto& r : features_.rivers) p.drawPolyline(project(r));
        });

        std::vector<uint8_t> isLand(size_t(kWork * kWork)), isSea(size_t(kWork * kWork));
        for (int y = 0; y < kWork; ++y)
            for (int x = 0; x < kWork; ++x) {
                const bool l = qGray(land.pixel(x, y)) >= 128 && qGray(lakes.pixel(x, y)) < 128;
                isLand[size_t(y * kWork + x)] = l;
                isSea[size_t(y * kWork + x)] = !l;
            }
        const std::vector<double> toSea = distanceTo(isSea), toLand = distanceTo(isLand);

        std::vector<QPolygonF> ridgeLines;
        for (const Ridge& r : features_.ridges) ridgeLines.push_back(project(r.line));
        std::vector<QPointF> ice;
        for (const LonLat& c : features_.iceCaps) ice.push_back(project(c));

        // Height of the land, in 0..~1.3, and the shading of its slopes.
        const uint32_t seed = uint32_t(city_.id) * 7919u + 13u;
        std::vector<double> h(size_t(kWork * kWork), 0.0);
        for (int y = 0; y < kWork; ++y)
            for (int x = 0; x < kWork; ++x) {
                const QPointF p((x + 0.5) / kScale, (y + 0.5) / kScale);
                const double inland = std::min(toSea[size_t(y * kWork + x)] / kScale, 40.0);
                double v = 0.16 * (1 - std::exp(-inland / 5.0));
                v += (fbm(p.x() / 12.0, p.y() / 12.0, seed, 2) - 0.45) * 0.2 * look_.rough;
                // Mountains: a warped band round each ridge line, broken up
                // into spurs and valleys by ridged noise.
                const QPointF warped(p.x() + (fbm(p.x() / 6, p.y() / 6, seed + 31) - 0.5) * 5,
                                     p.y() + (fbm(p.x() / 6, p.y() / 6, seed + 37) - 0.5) * 5);
                for (size_t i = 0; i < ridgeLines.size(); ++i) {
                    const Ridge& r = features_.ridges[i];
                    const double d =
                        polylineDistance(ridgeLines[i].size() == 1 ? p : warped, ridgeLines[i]) /
                        r.width;
                    if (d > 3) continue;
                    const double massif = noise(p.x() / 7.0, p.y() / 7.0, seed + 23);
                    const double ridged =
                        1 - std::abs(2 * fbm(p.x() / 3.0, p.y() / 3.0, seed + 17, 3) - 1);
                    v += r.height * std::exp(-d * d) * (0.35 + 0.85 * ridged) *
                         (0.65 + 0.6 * massif);
                }
                h[size_t(y * kWork + x)] = v;
            }

        QImage img = canvas(kWork, kWork, Qt::black);
        const double degPerPx = city_.span / kSize;
        const double step = city_.span <= 1.7 ? 0.5 : city_.span <= 4 ? 1 : city_.span <= 8 ? 2 : 5;
        const QColor deep(20, 54, 108), mid(44, 98, 162);
        const QVector3D light = QVector3D(-1, -1, 1.4).normalized();
        for (int y = 0; y < kWork; ++y)
            for (int x = 0; x < kWork; ++x) {
                const size_t i = size_t(y * kWork + x);
                const double px = (x + 0.5) / kScale, py = (y + 0.5) / kScale;
                // The sea: lighter over the shelf, a faint graticule.
                const double off = toLand[i] / kScale;
                QColor sea =
                    off < 5 ? mix(look_.shallow, mid, off / 5) : mix(mid, deep, (off - 5) / 12);
                sea = mix(sea, QColor(255, 255, 255), 0.05 * (fbm(px / 3, py / 9, seed + 5) - 0.5));
                const double lon = city_.lon + (px - kSize / 2.0) * degPerPx * ky_ / kx_;
                const double lat = city_.lat - (py - kSize / 2.0) * degPerPx;
                const double gl = std::abs(std::remainder(lon, step)) * kx_;
                const double gt = std::abs(std::remainder(lat, step)) * ky_;
                if (std::min(gl, gt) < 0.35) sea = mix(sea, QColor(150, 190, 230), 0.35);
                if (off < 0.9 && off > 0) sea = mix(sea, QColor(200, 230, 240), 0.35);

                if (!isLand[i]) {
                    img.setPixel(x, y, sea.rgb());
                    continue;
                }
                const auto H = [&](int xx, int yy) {
                    xx = std::clamp(xx, 0, kWork - 1);
                    yy = std::clamp(yy, 0, kWork - 1);
                    return isLand[size_t(yy * kWork + xx)] ? h[size_t(yy * kWork + xx)] : 0.0;
                };
                const double v = h[i];
                const double gx = (H(x + 1, y) - H(x - 1, y)) * kScale * 4.5;
                const double gy = (H(x, y + 1) - H(x, y - 1)) * kScale * 4.5;
                const QVector3D n = QVector3D(float(-gx), float(-gy), 1).normalized();
                const double shade =
                    std::clamp(double(QVector3D::dotProduct(n, light) / light.z()), 0.55, 1.3);

                QColor c = v < 0.3 ? mix(look_.low, look_.high, v / 0.3)
                                   : mix(look_.high, look_.rock, (v - 0.3) / 0.35);
                if (qGray(green.pixel(x, y)) > 0)
                    c = mix(c, QColor(70, 140, 52), qGray(green.pixel(x, y)) / 255.0 * 0.85);
                double snow = std::clamp((v - look_.snowline) / 0.12, 0.0, 1.0);
                for (const QPointF& ic : ice) {
                    const double d = std::hypot(px - ic.x(), py - ic.y()) / 3.2;
                    snow = std::max(
                        snow,
                        std::clamp(1.6 - d * d * (0.8 + 0.6 * noise(px / 2, py / 2, seed + 3)), 0.0,
                                   1.0));
                }
                c = mix(c, QColor(246, 248, 252), snow);
                c = QColor(std::clamp(int(c.red() * shade), 0, 255),
                           std::clamp(int(c.green() * shade), 0, 255),
                           std::clamp(int(c.blue() * shade), 0, 255));
                if (qGray(own.pixel(x, y)) < 128) c = mix(c, QColor(196, 188, 170), 0.38);
                const double coast = toSea[i] / kScale;
                if (coast < 0.7) c = mix(c, QColor(40, 56, 40), 0.55);
                img.setPixel(x, y, c.rgb());
            }

        QPainter p(&img);
        smooth(p);
        p.scale(kScale, kScale);
        drawBorders(p, toSea);
        drawWater(p);
        p.end();

        QImage small = img.scaled(kSize, kSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        drawMarker(small);
        return small;
    }

  private:
    QPointF project(LonLat q) const {
        const double dl = std::remainder(q.lon - city_.lon, 360.0);
        return {dl * kx_ + kSize / 2.0, (city_.lat - q.lat) * ky_ + kSize / 2.0};
    }
    QPolygonF project(const std::vector<LonLat>& line) const {
        QPolygonF out;
        for (const LonLat& q : line) out << project(q);
        return out;
    }

    // The country the city lies in: the one holding the centre, or failing
    // that (an atoll seen from its lagoon) the one closest to it.
    QString homeCountry() const {
        const QPointF c(kSize / 2.0, kSize / 2.0);
        for (const Country& k : countries_)
            if (k.path.contains(c)) return k.name;
        QString best;
        double bestD = 1e9;
        for (const Country& k : countries_)
            for (const QPolygonF& ring : k.path.toSubpathPolygons())
                for (const QPointF& q : ring) {
                    const double d = std::hypot(q.x() - c.x(), q.y() - c.y());
                    if (d < bestD) bestD = d, best = k.name;
                }
        return best;
    }

    template <typename Fill>
    QImage mask(Fill fill) const {
        QImage m(kWork, kWork, QImage::Format_RGB32);
        m.fill(Qt::black);
        QPainter p(&m);
        smooth(p);
        p.scale(kScale, kScale);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        fill(p);
        return m;
    }

    // Frontiers on land only: drawn apart and kept away from the coast.
    void drawBorders(QPainter& target, const std::vector<double>& toSea) const {
        if (countries_.size() < 2) return;
        QImage layer(kWork, kWork, QImage::Format_ARGB32);
        layer.fill(Qt::transparent);
        QPainter p(&layer);
        smooth(p);
        p.scale(kScale, kScale);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(150, 34, 40), 0.75, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const Country& c : countries_) p.drawPath(c.path);
        p.end();
        for (int y = 0; y < kWork; ++y) {
            auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
            for (int x = 0; x < kWork; ++x) {
                const double keep =
                    std::clamp(toSea[size_t(y * kWork + x)] / kScale - 0.9, 0.0, 1.0);
                const QRgb c = line[x];
                line[x] = qRgba(qRed(c), qGreen(c), qBlue(c), int(qAlpha(c) * keep));
            }
        }
        target.save();
        target.resetTransform();
        target.drawImage(0, 0, layer);
        target.restore();
    }

    void drawWater(QPainter& p) const {
        const QColor water(40, 92, 170), shore(30, 60, 60);
        for (const auto& l : features_.reefs) {
            p.setPen(QPen(QColor(236, 226, 176), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(QColor(86, 196, 200));
            p.drawPolygon(project(l));
        }
        for (const auto& l : features_.lakes) {
            p.setPen(QPen(shore, 0.5));
            p.setBrush(QColor(70, 130, 196));
            p.drawPolygon(project(l));
        }
        for (const auto& r : features_.rivers) {
            p.setPen(QPen(water, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(project(r));
        }
        for (const auto& c : features_.canals) {
            p.setPen(QPen(QColor(30, 70, 150), 0.9, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            p.drawPolyline(project(c));
        }
        for (const auto& w : features_.walls) {
            p.setPen(QPen(QColor(60, 30, 20), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(project(w));
            p.setPen(QPen(QColor(244, 224, 170), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(project(w));
        }
    }

    // The city: a red dot in a white ring with a black edge, drawn crisp.
    static void drawMarker(QImage& img) {
        static const char* const shape[7] = {"..KKK..", ".KWWWK.", "KWRRRWK", "KWRRRWK",
                                             "KWRRRWK", ".KWWWK.", "..KKK.."};
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x) {
                const char c = shape[y][x];
                if (c == '.') continue;
                const QRgb rgb = c == 'K'   ? qRgb(0, 0, 0)
                                 : c == 'W' ? qRgb(255, 255, 255)
                                            : qRgb(255, 0, 0);
                img.setPixel(kSize / 2 - 3 + x, kSize / 2 - 3 + y, rgb);
            }
    }

    const City& city_;
    const std::vector<Country>& countries_;
    const CityFeatures& features_;
    Look look_;
    double kx_ = 1, ky_ = 1;
};

}  // namespace

std::vector<Picture> cityPictures(const QString& dataDir) {
    std::vector<Picture> out;
    const auto cities = readCities(dataDir);
    const auto regions = readRegions(dataDir);
    for (const City& c : cities) {
        auto it = regions.find(c.id);
        if (it == regions.end() || c.id < 0 || c.id >= 35) continue;
        CityMap map(c, it->second);
        const QByteArray name = c.name.toLatin1();
        out.push_back(finish(201 + c.id, name.constData(), map.draw(), true));
    }
    return out;
}

}  // namespace pictures
