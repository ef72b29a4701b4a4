// The world map (101): Natural Earth land in the game's projection, shaded
// as relief, with sea tones by distance from the coast. Land never covers
// the marker square of a sea cell, so no submarine appears on land.
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "bitmaps.h"
#include "land.h"
#include "palette.h"
#include "world.h"

namespace bitmaps {

namespace {

constexpr int W = 640, H = 240;

// Mountain ranges as (lon, lat) polylines with a height (0..1) and a width
// in degrees: the relief that the land is shaded with.
struct Range {
    double height, width;
    std::vector<QPointF> line;
};
const std::vector<Range>& ranges() {
    static const std::vector<Range> r = {
        {0.9,
         4.0,
         {{-150, 63},
          {-140, 61},
          {-130, 57},
          {-122, 50},
          {-116, 44},
          {-110, 40},
          {-106, 35},
          {-105, 30}}},
        {0.6, 3.0, {{-120, 40}, {-118, 36}}},
        {0.5, 3.0, {{-103, 25}, {-99, 19}}},
        {1.0,
         2.5,
         {{-78, 8},
          {-78, 0},
          {-77, -8},
          {-73, -15},
          {-69, -20},
          {-70, -30},
          {-71, -40},
          {-73, -48},
          {-72, -53}}},
        {0.4, 2.5, {{-84, 35}, {-78, 39}, {-72, 44}}},
        {0.7, 2.5, {{6, 44}, {8, 46}, {12, 47}, {15, 47}}},
        {0.5, 2.0, {{22, 47}, {25, 46}}},
        {0.5, 2.5, {{-8, 32}, {0, 34}, {8, 36}}},
        {0.7, 3.0, {{40, 43}, {46, 42}, {50, 37}, {56, 36}, {60, 35}}},
        {0.6, 3.0, {{48, 33}, {54, 29}, {58, 27}}},
        {0.6, 2.0, {{59, 67}, {60, 60}, {59, 52}}},
        {1.0, 5.0, {{68, 37}, {72, 36}, {76, 35}, {80, 32}, {85, 29}, {90, 28}, {96, 28}}},
        {0.9, 6.0, {{80, 34}, {88, 33}, {96, 33}}},
        {0.7, 4.0, {{74, 41}, {80, 42}, {88, 43}, {95, 44}}},
        {0.5, 4.0, {{86, 50}, {94, 51}, {100, 51}}},
        {0.5, 4.0, {{100, 30}, {103, 25}}},
        {0.5, 4.0, {{120, 58}, {130, 62}, {140, 64}, {152, 65}, {165, 66}}},
        {0.5, 3.0, {{36, 14}, {39, 9}, {38, 4}}},
        {0.4, 3.0, {{29, -28}, {30, -32}, {27, -33}}},
        {0.4, 3.0, {{146, -18}, {149, -28}, {148, -35}, {146, -38}}},
        {0.5, 2.0, {{-50, 68}, {-40, 72}, {-30, 75}}},
        {0.6, 2.0, {{138, 35}, {139, 37}}},
        {0.6, 2.5, {{168, -44}, {172, -42}}},
        {0.5, 2.0, {{140, -5}, {145, -6}}},
    };
    return r;
}

// Plateaus and uplands: the box they fill (lon0, lon1, lat0, lat1) and
// their height.
struct Upland {
    double lon0, lon1, lat0, lat1, height;
};
const Upland kUplands[] = {
    {78, 100, 29, 37, 0.7},    {52, 62, 28, 35, 0.3},      {30, 42, 37, 40, 0.3},
    {90, 115, 42, 49, 0.28},   {36, 42, 7, 14, 0.45},      {29, 37, -10, 2, 0.3},
    {20, 31, -30, -20, 0.28},  {-50, -40, -22, -12, 0.25}, {74, 80, 14, 22, 0.18},
    {-118, -106, 35, 43, 0.4}, {-106, -99, 19, 27, 0.38},  {-70, -65, -22, -15, 0.75},
    {-48, -25, 64, 78, 0.55},  {100, 110, 24, 30, 0.3},
};

double uplandHeight(double lon, double lat) {
    double h = 0;
    for (const Upland& u : kUplands) {
        // A broad dome: flat enough inside, fading out over the edges.
        const double dx = (lon - (u.lon0 + u.lon1) / 2) / ((u.lon1 - u.lon0) / 2 + 2);
        const double dy = (lat - (u.lat0 + u.lat1) / 2) / ((u.lat1 - u.lat0) / 2 + 2);
        const double r2 = dx * dx + dy * dy;
        h = std::max(h, u.height * std::exp(-r2 * r2));
    }
    return h;
}

double segmentDistance(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double len2 = d.x() * d.x() + d.y() * d.y();
    double t = len2 > 0 ? ((p - a).x() * d.x() + (p - a).y() * d.y()) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF q = a + t * d - p;
    return std::sqrt(q.x() * q.x() + q.y() * q.y());
}

// A small deterministic value noise for texture.
double hashNoise(int x, int y) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xffff) / 65535.0;
}
double smoothNoise(double x, double y) {
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const double fx = x - xi, fy = y - yi;
    auto s = [](double t) { return t * t * (3 - 2 * t); };
    const double a = hashNoise(xi, yi), b = hashNoise(xi + 1, yi);
    const double c = hashNoise(xi, yi + 1), d = hashNoise(xi + 1, yi + 1);
    return (a + (b - a) * s(fx)) + ((c + (d - c) * s(fx)) - (a + (b - a) * s(fx))) * s(fy);
}
double fractal(double x, double y) {
    return 0.5 * smoothNoise(x / 8, y / 8) + 0.3 * smoothNoise(x / 4 + 17, y / 4) +
           0.2 * smoothNoise(x / 2, y / 2 + 31);
}

// Land coverage of every pixel (0..1), from the land drawn four times larger.
std::vector<double> landCoverage() {
    constexpr int S = 4;
    QImage big(W * S, H * S, QImage::Format_Grayscale8);
    big.fill(0);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.scale(S, S);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(art::worldMapLand());
        // Islands smaller than a pixel still show as one: the small islands
        // of the Pacific cities would vanish otherwise.
        for (double shift : {-640.0, 0.0, 640.0})
            for (const QPolygonF& ring : art::landRings()) {
                QPolygonF m;
                for (QPointF q : ring) m << art::mapPoint(q.x(), q.y()) + QPointF(shift, 0);
                const QRectF b = m.boundingRect();
                if (b.width() < 1.2 && b.height() < 1.2)
                    p.drawRect(QRectF(b.center() - QPointF(0.6, 0.6), QSizeF(1.2, 1.2)));
            }
    }
    std::vector<double> cover(W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int sum = 0;
            for (int dy = 0; dy < S; ++dy)
                for (int dx = 0; dx < S; ++dx) sum += big.constScanLine(y * S + dy)[x * S + dx];
            cover[y * W + x] = sum / (255.0 * S * S);
        }
    return cover;
}

// Distance (in pixels, wrapping horizontally) of every pixel to the nearest
// pixel of the other kind, up to `limit`.
std::vector<int> distanceTo(const std::vector<uint8_t>& land, bool toLand, int limit) {
    std::vector<int> d(W * H, limit);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (bool(land[y * W + x]) == toLand) {
                d[y * W + x] = 0;
                continue;
            }
            int best = limit;
            for (int dy = -limit; dy <= limit; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= H) continue;
                for (int dx = -limit; dx <= limit; ++dx) {
                    const int xx = (x + dx + W) % W;
                    if (bool(land[yy * W + xx]) == toLand) {
                        const int dist = int(std::lround(std::sqrt(double(dx * dx + dy * dy))));
                        best = std::min(best, dist);
                    }
                }
            }
            d[y * W + x] = best;
        }
    return d;
}

// Size of the land mass (4-connected, wrapping) that each land pixel
// belongs to; 0 for sea.
constexpr int kContinent = 400;
std::vector<int> componentSizes(const std::vector<uint8_t>& land) {
    std::vector<int> label(W * H, -1), sizes;
    std::vector<int> stack;
    for (int start = 0; start < W * H; ++start) {
        if (!land[start] || label[start] >= 0) continue;
        const int id = int(sizes.size());
        int count = 0;
        stack.push_back(start);
        label[start] = id;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++count;
            const int x = i % W, y = i / W;
            const int next[4] = {y * W + (x + 1) % W, y * W + (x + W - 1) % W, y > 0 ? i - W : -1,
                                 y < H - 1 ? i + W : -1};
            for (int j : next)
                if (j >= 0 && land[j] && label[j] < 0) label[j] = id, stack.push_back(j);
        }
        sizes.push_back(count);
    }
    std::vector<int> out(W * H, 0);
    for (int i = 0; i < W * H; ++i)
        if (label[i] >= 0) out[i] = sizes[label[i]];
    return out;
}

const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Nearest of a few palette entries to a colour, with an ordered dither.
uint8_t pick(QRgb c, const std::vector<uint8_t>& set, int x, int y, int spread) {
    const int t = (kBayer[y & 3][x & 3] * 2 - 15) * spread / 16;
    const int r = std::clamp(qRed(c) + t, 0, 255), g = std::clamp(qGreen(c) + t, 0, 255),
              b = std::clamp(qBlue(c) + t, 0, 255);
    const auto& table = art::colourTable();
    int best = set[0], bestD = 1 << 30;
    for (uint8_t i : set) {
        const int dr = r - qRed(table[i]), dg = g - qGreen(table[i]), db = b - qBlue(table[i]);
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestD) best = i, bestD = d;
    }
    return uint8_t(best);
}

QRgb mix(QRgb a, QRgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return qRgb(int(qRed(a) + (qRed(b) - qRed(a)) * t),
                int(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                int(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

// How dry a place is (0 wet .. 1 desert): the great deserts as soft boxes.
double dryness(double lon, double lat) {
    struct Box {
        double lon0, lon1, lat0, lat1, v;
    };
    static const Box boxes[] = {
        {-17, 34, 15, 31, 1.0},  {34, 58, 14, 32, 1.0},     {50, 68, 25, 37, 0.8},
        {70, 75, 24, 30, 0.7},   {75, 112, 37, 46, 0.8},    {114, 142, -32, -19, 0.9},
        {12, 25, -28, -18, 0.7}, {-72, -68, -28, -16, 0.8}, {-118, -103, 28, 38, 0.7},
        {52, 66, 40, 46, 0.6},   {-70, -64, -50, -38, 0.5}};
    double v = 0;
    for (const Box& b : boxes) {
        const double dx = std::max({b.lon0 - lon, lon - b.lon1, 0.0}) / 5.0;
        const double dy = std::max({b.lat0 - lat, lat - b.lat1, 0.0}) / 4.0;
        v = std::max(v, b.v * std::exp(-(dx * dx + dy * dy)));
    }
    return v;
}

}  // namespace

QImage worldMap() {
    const std::vector<double> cover = landCoverage();
    std::vector<uint8_t> land(W * H);
    for (int i = 0; i < W * H; ++i) land[i] = cover[i] >= 0.5;

    // The sea grid wins over the real coast where a submarine stands: every
    // sea cell's marker square is cleared of land. On the continents the
    // square gets a one-pixel margin (corners rounded), the strait between
    // two neighbouring sea cells is cleared too and the cut coast is
    // rounded, so that no comb of land is left between the squares; islands
    // keep what lies between. The polar row is open sea from the map's top
    // down to a ragged ice edge. Land masses are told apart on the firmly
    // covered pixels only, so that a narrow strait (Korea and Japan) keeps an
    // island an island.
    std::vector<uint8_t> core(W * H);
    for (int i = 0; i < W * H; ++i) core[i] = cover[i] >= 0.85;
    const std::vector<int> mass = componentSizes(core);
    std::vector<uint8_t> cut(W * H, 0);
    auto clear = [&](int x0, int y0, int x1, int y1, bool continentsOnly) {
        for (int y = std::max(0, y0); y <= std::min(H - 1, y1); ++y)
            for (int x = x0; x <= x1; ++x) {
                const int i = y * W + (x + W) % W;
                if (!continentsOnly || mass[i] >= kContinent) cut[i] = 1;
            }
    };
    for (int row = 0; row < kSeaRows; ++row)
        for (int col = 0; col < kSeaCols; ++col) {
            if (!isSeaCell(row, col)) continue;
            const int x = col * 16, y = row * 16;
            if (row == 0) {
                for (int xx = x; xx < x + 16; ++xx) {
                    const bool run = isSeaCell(0, (col + 1) % kSeaCols) || xx <= x + 12;
                    if (!run || (xx < x + 3 && !isSeaCell(0, (col + kSeaCols - 1) % kSeaCols)))
                        continue;
                    clear(xx, 0, xx, 11 + int(4 * fractal(xx * 1.5, 3.0)), false);
                }
                continue;
            }
            clear(x + 4, y + 4, x + 11, y + 11, false);
            clear(x + 4, y + 3, x + 11, y + 12, true);
            clear(x + 3, y + 4, x + 12, y + 11, true);
            if (isSeaCell(row, (col + 1) % kSeaCols)) clear(x + 12, y + 4, x + 19, y + 11, true);
            if (isSeaCell(row + 1, col)) clear(x + 4, y + 12, x + 11, y + 19, true);
        }
    for (int i = 0; i < W * H; ++i)
        if (cut[i]) land[i] = 0;
    {
        // Round the cut coasts of the continents.
        std::vector<uint8_t> smooth(land);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int i = y * W + x;
                if (mass[i] < kContinent) continue;
                bool nearCut = false;
                int sum = 0, n = 0;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        const int yy = std::clamp(y + dy, 0, H - 1), j = yy * W + (x + dx + W) % W;
                        nearCut = nearCut || cut[j];
                        if (dx * dx + dy * dy <= 5) sum += land[j], ++n;
                    }
                if (nearCut) smooth[i] = 2 * sum > n;
            }
        land = smooth;
    }
    for (int row = 0; row < kSeaRows; ++row)
        for (int col = 0; col < kSeaCols; ++col)
            if (isSeaCell(row, col))
                for (int y = row * 16 + 4; y < row * 16 + 12; ++y)
                    for (int x = col * 16 + 4; x < col * 16 + 12; ++x) land[y * W + x] = 0;

    // Height: mountain ranges, rising a little inland, with fractal texture.
    const std::vector<int> inland = distanceTo(land, false, 12);
    // Shallow water follows the coasts of the larger land; the smallest
    // islands get only a ring of surf.
    const std::vector<int> massAfter = componentSizes(land);
    std::vector<uint8_t> largeLand(W * H);
    for (int i = 0; i < W * H; ++i) largeLand[i] = massAfter[i] >= 24;
    const std::vector<int> offshore = distanceTo(largeLand, true, 9);
    const std::vector<int> surf = distanceTo(land, true, 2);
    std::vector<double> height(W * H, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!land[y * W + x]) continue;
            const double lon = art::lonAt(x + 0.5), lat = art::latAt(y + 0.5);
            double h =
                std::max(0.12 * std::min(inland[y * W + x], 8) / 8.0,
                         uplandHeight(lon, lat) * (0.75 + 0.5 * fractal(x * 1.5, y * 1.5 + 80)));
            for (const Range& r : ranges())
                for (size_t i = 0; i + 1 < r.line.size(); ++i) {
                    const double d = segmentDistance(QPointF(lon, lat), r.line[i], r.line[i + 1]) /
                                     (1.5 * r.width);
                    h = std::max(h, r.height * std::exp(-d * d * 2) *
                                        (0.55 + 0.9 * fractal(x * 2.0 + 50, y * 2.0)));
                }
            h +=
                0.18 * (fractal(x, y) - 0.5) + 0.10 * (fractal(x * 3.0, y * 3.0) - 0.5) * (0.3 + h);
            height[y * W + x] = std::max(0.0, h);
        }

    const std::vector<uint8_t> seaSet = {
        art::nearestIndex(qRgb(14, 36, 82)),   art::nearestIndex(qRgb(20, 54, 108)),
        art::nearestIndex(qRgb(30, 74, 136)),  art::nearestIndex(qRgb(44, 98, 162)),
        art::nearestIndex(qRgb(66, 124, 186)), art::nearestIndex(qRgb(104, 156, 206))};
    std::vector<uint8_t> landSet;
    for (QRgb c : {qRgb(60, 96, 48), qRgb(92, 124, 60), qRgb(130, 150, 84), qRgb(176, 164, 112),
                   qRgb(204, 184, 136), qRgb(128, 96, 64), qRgb(88, 64, 44), qRgb(170, 170, 170),
                   qRgb(221, 221, 221), qRgb(255, 255, 255), qRgb(153, 153, 102),
                   qRgb(204, 204, 153), qRgb(51, 51, 0), qRgb(102, 102, 51)})
        landSet.push_back(art::nearestIndex(c));

    QImage out = art::indexedImage(W, H, 0);
    for (int y = 0; y < H; ++y) {
        uchar* line = out.scanLine(y);
        for (int x = 0; x < W; ++x) {
            const int i = y * W + x;
            const double lon = art::lonAt(x + 0.5), lat = art::latAt(y + 0.5);
            if (!land[i]) {
                // Shallow water along the coasts, deeper offshore; a faint
                // dotted graticule (every 30 degrees of latitude, every 90 of
                // longitude) on the open sea.
                const double depth = std::min(offshore[i], 9) / 9.0;
                QRgb c = mix(qRgb(90, 144, 200), qRgb(16, 42, 92), std::pow(depth, 0.45));
                const double n = fractal(x * 0.7 + 100, y * 0.7) - 0.5;
                c = mix(c, qRgb(14, 36, 82), 0.15 * n + 0.05);
                if (surf[i] == 1) c = qRgb(104, 156, 206);
                line[x] = pick(c, seaSet, x, y, 14);
                const bool grid = (x % 160 == 0 || std::abs(std::fmod(lat + 300, 30.0)) < 0.28) &&
                                  offshore[i] > 2;
                if (grid && (x + y) % 2 == 0) line[x] = seaSet[3];
                continue;
            }
            // Hill shading from the north-west.
            auto h = [&](int xx, int yy) {
                xx = (xx + W) % W;
                yy = std::clamp(yy, 0, H - 1);
                return land[yy * W + xx] ? height[yy * W + xx] : 0.0;
            };
            const double slope = (h(x - 1, y - 1) - h(x + 1, y + 1)) * 3.0;
            const double shade = std::clamp(0.5 + slope, 0.0, 1.0);
            const double e = height[i];
            const double dry = dryness(lon, lat);
            const double cold = std::clamp((std::abs(lat) - 52) / 18.0, 0.0, 1.0);
            QRgb base = mix(qRgb(82, 118, 56), qRgb(198, 178, 128), dry);  // forest .. desert
            base = mix(base, qRgb(150, 150, 110), cold * 0.8);             // tundra
            base =
                mix(base, qRgb(126, 96, 64), std::clamp((e - 0.35) * 2.5, 0.0, 1.0));  // mountains
            const bool ice = (lat > 60 && lon > -74 && lon < -12) || lat < -60 || (lat > 72);
            if (e > 0.82 || ice) base = mix(base, qRgb(235, 235, 235), ice ? 0.9 : (e - 0.82) * 5);
            QRgb c =
                mix(mix(base, qRgb(40, 40, 20), 0.45), mix(base, qRgb(255, 255, 230), 0.35), shade);
            line[x] = pick(c, landSet, x, y, 20);
        }
    }
    // Coastline: a dark rim on the land side.
    QImage rimmed = out;
    const uint8_t rim = art::nearestIndex(qRgb(51, 51, 0));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!land[y * W + x]) continue;
            bool coast = false;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int yy = y + dy;
                if (yy >= 0 && yy < H && !land[yy * W + (x + dx + W) % W]) coast = true;
            }
            if (coast) rimmed.scanLine(y)[x] = rim;
        }
    return rimmed;
}

}  // namespace bitmaps
