// The world map (101): Natural Earth land in the game's projection, painted
// as shaded relief with tints that follow both height and climate (forests,
// steppes, deserts, tundra, ice), the great rivers, and a sea whose shelves,
// ridges and trenches give the oceans some depth. Where a sea cell of the
// grid lies on real land, the coast is carved into a bay or strait with a
// natural outline, joined to the open sea; no marker square of a sea cell
// touches land, so no submarine appears on land.
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <queue>
#include <vector>

#include "bitmaps.h"
#include "land.h"
#include "palette.h"
#include "world.h"

namespace bitmaps {

namespace {

constexpr int W = 640, H = 240;

using Line = std::vector<QPointF>;  // (lon, lat) points

// Mountain ranges as (lon, lat) polylines with a height (0..1) and a width
// in degrees: the relief that the land is shaded with.
struct Range {
    double height, width;
    Line line;
};
const std::vector<Range>& ranges() {
    static const std::vector<Range> r = {
        // The Americas: Alaska Range, the Rockies, Sierra Nevada, Sierra Madre,
        // the Andes, the Appalachians, the Guiana and Brazilian highlands.
        {0.9, 3.0, {{-154, 60}, {-150, 63}, {-143, 62}, {-138, 60}}},
        {0.85,
         3.5,
         {{-136, 62}, {-128, 58}, {-122, 52}, {-116, 47}, {-112, 43}, {-108, 39}, {-106, 35}}},
        {0.6, 2.0, {{-122, 49}, {-121, 45}, {-122, 41}}},
        {0.65, 1.8, {{-121, 40}, {-118.5, 36.5}, {-117, 34}}},
        {0.55, 2.5, {{-108, 30}, {-105, 25}, {-103, 21}}},
        {0.55, 2.0, {{-100, 24}, {-98, 19}, {-97, 17}}},
        {1.0,
         2.2,
         {{-74, 10},
          {-76, 5},
          {-78, 0},
          {-78, -6},
          {-75, -12},
          {-70, -17},
          {-68, -22},
          {-69, -30},
          {-71, -38},
          {-72, -46},
          {-73, -52}}},
        {0.4, 2.5, {{-84, 34}, {-81, 37}, {-78, 40}, {-74, 43}, {-70, 45}}},
        {0.35, 3.0, {{-64, 5}, {-60, 5}}},
        {0.35, 3.0, {{-46, -15}, {-44, -20}, {-48, -24}}},
        // Europe and the Middle East: Scandinavia, the Pyrenees, the Alps,
        // the Apennines, the Balkans, the Carpathians, the Urals, the Atlas,
        // the Caucasus, the Zagros, the Elburz and the Hejaz.
        {0.5, 2.0, {{6, 59}, {9, 62}, {14, 66}, {18, 69}}},
        {0.6, 1.2, {{-2, 43}, {2, 42.5}}},
        {0.45, 1.5, {{-6, 37.5}, {-3, 37}}},
        {0.8, 1.6, {{6, 44.5}, {8, 46}, {11, 46.8}, {14, 47}}},
        {0.4, 1.2, {{9, 44.3}, {13, 42.5}, {16, 40}}},
        {0.45, 1.5, {{15, 45}, {19, 42.5}, {22, 41}}},
        {0.45, 1.5, {{18, 49.3}, {22, 49}, {26, 47.5}, {25, 45.5}, {22, 45}}},
        {0.22, 2.5, {{59, 67}, {60, 60}, {59, 52}}},
        {0.6, 2.0, {{-8, 31}, {-4, 32.5}, {1, 34}, {7, 36}}},
        {0.75, 1.5, {{38, 44}, {42, 43}, {47, 41.5}}},
        {0.6, 2.0, {{44, 37}, {47, 34}, {51, 31}, {55, 28}, {58, 27}}},
        {0.6, 1.2, {{48, 37}, {52, 36}, {56, 37.5}, {60, 36.5}}},
        {0.45, 1.5, {{35, 29}, {39, 23}, {42, 18}, {44, 14}}},
        {0.45, 1.5, {{30, 37.5}, {35, 37.5}, {40, 38.5}}},
        // Asia: the Himalaya, the Kunlun, the Hindu Kush and Tien Shan, the
        // Altai and Sayan, the Hengduan, the north-east's ranges, Kamchatka,
        // Japan, the Ghats, Taiwan and the islands of the south-east.
        {1.0, 2.5, {{72, 35.5}, {76, 34}, {80, 31}, {84, 29}, {88, 28}, {92, 28}, {96, 28.5}}},
        {0.8, 3.0, {{78, 36}, {84, 35.5}, {90, 36}, {96, 35}}},
        {0.8, 2.0, {{67, 35}, {71, 36}, {75, 37}}},
        {0.75, 2.5, {{70, 40}, {76, 41.5}, {80, 42}, {86, 43}, {92, 43.5}}},
        {0.6, 2.5, {{84, 50}, {88, 49}, {92, 51}, {98, 51.5}, {102, 51}}},
        {0.6, 2.5, {{98, 32}, {100, 28}, {102, 25}}},
        {0.45, 3.0, {{120, 58}, {128, 61}, {136, 63}, {146, 64}, {156, 65}, {165, 66}}},
        {0.45, 2.0, {{132, 52}, {136, 56}, {140, 59}}},
        {0.6, 1.2, {{156, 52}, {158, 55}, {161, 58}}},
        {0.65, 1.0, {{131, 33}, {135, 34.5}, {137.5, 36}, {139, 37}, {140.3, 39}, {141, 41}}},
        {0.35, 1.5, {{73.5, 20}, {75, 15}, {77, 10}}},
        {0.4, 1.5, {{112, 42}, {116, 44}, {120, 46}}},
        {0.4, 1.5, {{108, 34}, {112, 33}}},
        {0.55, 0.8, {{120.8, 22.5}, {121.2, 24.5}}},
        {0.5, 1.5, {{95, 5}, {99, 1}, {102, -3}, {105, -6}}},
        {0.45, 1.5, {{116, 6}, {115, 3}, {114, 1}}},
        {0.75, 1.8, {{134, -3.5}, {138, -4}, {142, -5}, {146, -6.5}}},
        // Africa: the Ethiopian highlands, the rift, the Drakensberg and the
        // Cape ranges, Madagascar's spine, Cameroon and Tibesti.
        {0.55, 2.0, {{37, 13}, {39, 9}, {38, 6}}},
        {0.55, 1.5, {{30, -1}, {35, -3}, {37, -3}, {35, -9}}},
        {0.5, 1.5, {{27, -33.5}, {29.5, -29.5}, {31, -27}}},
        {0.4, 1.0, {{19, -33.5}, {22, -33.5}, {25, -33.5}}},
        {0.45, 1.2, {{49.3, -13}, {47.5, -19}, {46, -24}}},
        {0.35, 1.5, {{9.5, 4}, {12, 7}}},
        {0.4, 1.5, {{17, 21}, {19, 20.5}}},
        // Australia, New Zealand, Greenland, Iceland.
        {0.4,
         2.0,
         {{145, -16}, {147.5, -21}, {150.5, -28}, {150, -33}, {148.3, -36.5}, {145, -38}}},
        {0.6, 1.5, {{167, -46}, {170, -43.7}, {173, -41.5}, {176, -39}}},
        {0.45, 1.5, {{-23, 64.5}, {-18, 65}, {-15, 64.5}}},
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
    {-48, -25, 64, 78, 0.55},  {100, 110, 24, 30, 0.3},    {95, 115, 58, 66, 0.22},
    {-6, -1, 38, 42, 0.25},    {44, 52, 14, 20, 0.3},      {14, 28, -20, -10, 0.22},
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

double lineDistance(QPointF p, const Line& line) {
    double d = 1e9;
    for (size_t i = 0; i + 1 < line.size(); ++i)
        d = std::min(d, segmentDistance(p, line[i], line[i + 1]));
    return d;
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

QRgb mix(QRgb a, QRgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return qRgb(int(qRed(a) + (qRed(b) - qRed(a)) * t),
                int(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                int(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}
QRgb scale(QRgb c, double f) {
    return qRgb(std::clamp(int(qRed(c) * f), 0, 255), std::clamp(int(qGreen(c) * f), 0, 255),
                std::clamp(int(qBlue(c) * f), 0, 255));
}

// Soft boxes of a climate: inside `v`, fading out over `fade` degrees.
struct Box {
    double lon0, lon1, lat0, lat1, v;
};
double boxes(const std::vector<Box>& list, double lon, double lat, double fade) {
    double v = 0;
    for (const Box& b : list) {
        const double dx = std::max({b.lon0 - lon, lon - b.lon1, 0.0}) / fade;
        const double dy = std::max({b.lat0 - lat, lat - b.lat1, 0.0}) / (fade * 0.8);
        v = std::max(v, b.v * std::exp(-(dx * dx + dy * dy)));
    }
    return v;
}

// How dry a place is (0 wet .. 1 desert).
double dryness(double lon, double lat) {
    static const std::vector<Box> list = {
        {-17, 34, 16, 31, 1.0},    {34, 58, 15, 31, 1.0},     {50, 68, 25, 37, 0.8},
        {68, 75, 24, 29, 0.75},    {76, 110, 37, 44, 0.85},   {98, 115, 41, 45, 0.6},
        {118, 142, -30, -20, 1.0}, {130, 142, -33, -18, 0.7}, {13, 21, -28, -19, 0.75},
        {-72, -69, -28, -17, 0.9}, {-116, -105, 30, 38, 0.7}, {-106, -101, 27, 33, 0.55},
        {52, 68, 39, 46, 0.6},     {-70, -66, -48, -38, 0.5}, {40, 51, 3, 11, 0.55},
        {-81, -76, -16, -6, 0.7}};
    return boxes(list, lon, lat, 4.5);
}

// How densely wooded (0 open .. 1 rain forest or closed taiga).
double forest(double lon, double lat) {
    static const std::vector<Box> list = {
        {-76, -50, -12, 3, 1.0},  {-58, -48, -4, 2, 0.8},  {10, 28, -4, 4, 1.0},
        {-12, 8, 5, 8, 0.6},      {96, 120, -8, 6, 1.0},   {130, 150, -8, -2, 0.9},
        {-92, -77, 8, 18, 0.7},   {28, 140, 52, 64, 0.8},  {-125, -60, 48, 58, 0.8},
        {-90, -75, 30, 45, 0.5},  {100, 122, 20, 32, 0.5}, {-50, -40, -28, -20, 0.5},
        {146, 153, -30, -20, 0.4}};
    return boxes(list, lon, lat, 3.5);
}

// The great rivers, from source to mouth.
const std::vector<Line>& rivers() {
    static const std::vector<Line> r = {
        {{33.2, 0.4},
         {32.5, 3.5},
         {31.6, 9.5},
         {32.5, 15.6},
         {33.9, 18.5},
         {31.5, 21.5},
         {32.9, 24.1},
         {32.7, 26.5},
         {31.2, 30.0},
         {31.0, 31.4}},
        {{37.3, 11.6}, {35.5, 13}, {32.5, 15.6}},
        {{26, -8},
         {25.5, -3},
         {25.2, 0.5},
         {22, 1.8},
         {18, 1},
         {16.5, -2},
         {15.3, -4.3},
         {12.3, -6.0}},
        {{-10.5, 9.5},
         {-8, 12.6},
         {-4, 14.5},
         {-3, 16.8},
         {0, 16},
         {2.1, 13.5},
         {4, 11},
         {6, 8},
         {6.5, 5.5},
         {6, 4.4}},
        {{24, -13},
         {23, -15.5},
         {25.8, -17.9},
         {28, -16.5},
         {30.5, -15.6},
         {33.5, -16.2},
         {35.5, -18},
         {36.3, -18.8}},
        {{-11, 13}, {-12.5, 14.5}, {-14, 16.5}, {-16.5, 16.0}},
        {{-73.5, -4.5},
         {-70, -3.5},
         {-65, -3.0},
         {-60, -3.1},
         {-55, -2.3},
         {-52, -1.6},
         {-50, -0.5}},
        {{-63, -10}, {-62, -8}, {-60, -5}, {-59, -3.4}},
        {{-51, -20}, {-54, -24}, {-56, -27.4}, {-58.8, -27.5}, {-60.7, -31.6}, {-58.4, -34}},
        {{-64, 3}, {-67.5, 6}, {-66, 7.7}, {-63.5, 8.2}, {-61, 8.6}},
        {{-46, -20}, {-44.5, -16}, {-43, -12.5}, {-40, -9.5}, {-38, -10}, {-36.5, -10.5}},
        {{-95.2, 47.2},
         {-93, 45},
         {-91, 43},
         {-90.2, 38.6},
         {-89.5, 36},
         {-91, 33},
         {-91.2, 31},
         {-90, 30},
         {-89.3, 29.2}},
        {{-111.5, 47.5},
         {-104, 48},
         {-101, 47},
         {-100.4, 44.4},
         {-96, 41.2},
         {-94.5, 39.1},
         {-90.2, 38.6}},
        {{-80, 40.4}, {-84.5, 39}, {-87.5, 38}, {-89.1, 37}},
        {{-106, 40}, {-109.5, 38.5}, {-111.5, 36.5}, {-114, 36}, {-114.6, 34}, {-114.8, 32}},
        {{-106.5, 37.5},
         {-106.7, 34},
         {-106.5, 31.8},
         {-104, 29.5},
         {-101, 29.8},
         {-99.5, 27.5},
         {-97.2, 25.9}},
        {{-76.5, 44.2}, {-73.6, 45.5}, {-71.2, 46.8}, {-68, 48.5}, {-64, 49.5}},
        {{-117.5, 61.5}, {-121, 62.5}, {-125, 65}, {-130, 67.5}, {-135, 68.8}},
        {{-135, 61},
         {-139.4, 64},
         {-141, 65},
         {-146, 66.5},
         {-152, 65.5},
         {-158, 63.5},
         {-163, 62.5},
         {-164.7, 62.6}},
        {{-114, 51}, {-106, 53}, {-100, 53.5}, {-97.5, 54.5}, {-94, 56.5}, {-92.5, 57}},
        {{33, 57},
         {36, 57.5},
         {40, 57.6},
         {44, 56.3},
         {49, 55.8},
         {49, 53.2},
         {46, 51.5},
         {44.5, 48.7},
         {47, 46.5},
         {48, 46.0}},
        {{8.5, 48},
         {12, 49},
         {16.4, 48.2},
         {19, 47.5},
         {19, 45.2},
         {20.5, 44.8},
         {22.5, 44.5},
         {25, 43.7},
         {28, 44.2},
         {29.6, 45.2}},
        {{9.5, 47.5}, {7.6, 47.6}, {8.2, 49}, {7.5, 50.3}, {6.8, 51.4}, {6, 51.9}, {4.2, 51.9}},
        {{33, 55}, {30.5, 54}, {30.5, 50.4}, {33, 49}, {35, 47.8}, {33.5, 46.8}, {32.2, 46.5}},
        {{38, 54}, {39, 51}, {41, 49.5}, {42, 48}, {40.5, 47.5}, {39.3, 47.1}},
        {{84, 52.5}, {83, 55}, {78, 59}, {76, 61}, {69, 61}, {66, 63.5}, {66, 66.5}, {69, 67}},
        {{80, 48}, {76, 52}, {73.4, 55}, {68, 58}, {69, 61}},
        {{92, 51.5}, {92.9, 56}, {92, 59}, {89, 62}, {88, 66}, {86.5, 69.5}, {83, 71.8}},
        {{106, 54},
         {108, 56.5},
         {115, 58.5},
         {120, 60.5},
         {129.7, 62},
         {128, 65},
         {126, 68},
         {127, 71},
         {126.5, 72.5}},
        {{150, 62}, {153, 65}, {157, 67.5}, {160, 69}, {161.5, 69.5}},
        {{121.5, 53.3},
         {126.5, 52.5},
         {127.5, 49.5},
         {131, 47.7},
         {135, 48.4},
         {137, 50},
         {140.5, 53}},
        {{96, 35},
         {102, 36},
         {104, 37.5},
         {106.5, 39.5},
         {110, 40.7},
         {111, 39.2},
         {110.3, 35},
         {114, 34.8},
         {117, 36.6},
         {118.9, 37.7}},
        {{91, 33},
         {97, 31.5},
         {100, 27},
         {104.5, 28.8},
         {106.5, 29.6},
         {111, 30.7},
         {114.3, 30.6},
         {117, 30.5},
         {118.8, 32.1},
         {121.7, 31.4}},
        {{94, 33},
         {98.5, 29},
         {100, 22},
         {101.5, 20},
         {102.6, 18},
         {104.8, 16},
         {105.8, 14},
         {105, 11.5},
         {106.5, 9.7}},
        {{97.5, 26}, {96, 22}, {95.2, 19}, {95.2, 16.8}, {95, 16}},
        {{78.5, 30}, {80.3, 27}, {82, 25.3}, {85.2, 25.6}, {88, 24.5}, {89.5, 23}, {90.5, 22.2}},
        {{82, 30},
         {88, 29.3},
         {94, 29.5},
         {95.5, 28},
         {93, 26.3},
         {90, 25.7},
         {89.7, 24},
         {90.5, 22.2}},
        {{79, 33}, {75.5, 35.5}, {72.5, 34}, {71.8, 31}, {70.5, 28.5}, {68.3, 25.5}, {67.5, 24}},
        {{38.5, 39.5},
         {38.5, 36.5},
         {40.5, 35},
         {43, 33.5},
         {45.5, 31.3},
         {47.5, 30.5},
         {48.2, 30}},
        {{41, 38}, {42.5, 36.5}, {44.4, 33.3}, {46.5, 31}, {47.5, 30.5}},
        {{69, 37.2}, {63, 39}, {61, 41.5}, {59.5, 43.5}},
        {{148, -36.5}, {146, -35.9}, {143.5, -34.5}, {141, -34.2}, {139.5, -34.5}, {139.3, -35.5}},
        {{150, -29}, {146.5, -29.7}, {144, -31.5}, {142, -33.5}, {141, -34.2}},
    };
    return r;
}

// The ocean floor: mid-ocean ridges rise (lighter), trenches sink (darker).
const std::vector<Line>& ridges() {
    static const std::vector<Line> r = {
        {{-18, 66},
         {-28, 58},
         {-32, 52},
         {-29, 44},
         {-33, 36},
         {-42, 26},
         {-45, 15},
         {-35, 5},
         {-20, -1},
         {-13, -8},
         {-13, -20},
         {-14, -33},
         {-17, -45},
         {-10, -55}},
        {{-108, 20},
         {-105, 10},
         {-104, 0},
         {-108, -12},
         {-112, -25},
         {-114, -36},
         {-116, -48},
         {-120, -56}},
        {{58, 14}, {62, 8}, {66, 0}, {68, -10}, {68, -20}, {68, -26}},
        {{68, -26}, {60, -32}, {50, -38}, {35, -44}, {25, -50}},
        {{68, -26}, {78, -34}, {90, -40}, {105, -46}, {125, -50}, {145, -54}},
    };
    return r;
}
const std::vector<Line>& trenches() {
    static const std::vector<Line> r = {
        {{142, 11}, {146, 14}, {147.5, 20}, {143, 27}, {142.5, 33}},
        {{143, 34}, {144.5, 40}, {148, 45}, {155, 50}, {162, 55}},
        {{-178, 51}, {-170, 51.5}, {-160, 53.5}, {-150, 56.5}},
        {{-81, -4}, {-79, -12}, {-72, -20}, {-72, -30}, {-74, -40}, {-76, -48}},
        {{-174, -15}, {-175, -22}, {-177, -30}, {-178, -36}},
        {{96, 2}, {103, -8}, {112, -11}, {120, -11.5}},
        {{-102, 17}, {-96, 15}, {-92, 13.5}},
        {{-66, 19.8}, {-62, 19.5}, {-60, 17}},
    };
    return r;
}
// Broad shallow seas: the continental shelves wider than the coast's band.
double shelf(double lon, double lat) {
    static const std::vector<Box> list = {
        {-4, 9, 51, 60, 1.0},      {-11, -3, 48, 56, 0.7},   {117, 128, 26, 40, 1.0},
        {99, 118, -7, 8, 1.0},     {130, 142, -12, -8, 1.0}, {-68, -58, -52, -40, 0.9},
        {-180, -160, 56, 66, 1.0}, {40, 180, 70, 80, 1.0},   {-56, -48, 42, 48, 0.8},
        {-82, -77, 22, 27, 0.6},   {46, 56, 24, 30, 0.9},    {112, 122, 18, 24, 0.5},
        {10, 30, 54, 66, 0.9},     {-95, -78, 56, 64, 0.9},  {142, 150, -24, -10, 0.6}};
    return boxes(list, lon, lat, 2.0);
}

// Land coverage of every pixel (0..1), from the land drawn four times larger.
std::vector<double> landCoverage() {
    constexpr int S = 4;
    QImage big(W * S, H * S, QImage::Format_Grayscale8);
    big.fill(0);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(S, S);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(art::worldMapLand());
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

int wrapX(int x) {
    return (x % W + W) % W;
}

// Distance (in pixels, wrapping horizontally) of every pixel to the nearest
// pixel where `target` is set, up to `limit`.
std::vector<double> distanceTo(const std::vector<uint8_t>& target, int limit) {
    std::vector<double> d(W * H, limit);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (target[y * W + x]) {
                d[y * W + x] = 0;
                continue;
            }
            double best = limit;
            for (int dy = -limit; dy <= limit; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= H) continue;
                for (int dx = -limit; dx <= limit; ++dx)
                    if (target[yy * W + wrapX(x + dx)])
                        best = std::min(best, std::sqrt(double(dx * dx + dy * dy)));
            }
            d[y * W + x] = best;
        }
    return d;
}

// Component label of every set pixel (4-connected, wrapping), -1 elsewhere,
// and the size of each component.
struct Components {
    std::vector<int> label, sizes;
};
Components components(const std::vector<uint8_t>& set) {
    Components c{std::vector<int>(W * H, -1), {}};
    std::vector<int> stack;
    for (int start = 0; start < W * H; ++start) {
        if (!set[start] || c.label[start] >= 0) continue;
        const int id = int(c.sizes.size());
        int count = 0;
        stack.push_back(start);
        c.label[start] = id;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++count;
            const int x = i % W, y = i / W;
            const int next[4] = {y * W + wrapX(x + 1), y * W + wrapX(x - 1), y > 0 ? i - W : -1,
                                 y < H - 1 ? i + W : -1};
            for (int j : next)
                if (j >= 0 && set[j] && c.label[j] < 0) c.label[j] = id, stack.push_back(j);
        }
        c.sizes.push_back(count);
    }
    return c;
}

constexpr int kContinent = 400;

// Which body of land every land pixel belongs to (-1 for none): the land
// with its necks of one or two pixels cut and its thin limbs worn away makes
// the bodies, and every other pixel of land joins the nearest body over the
// land. Africa and Europe, or Kyushu and Honshu, are not one body joined
// across a strait; western Honshu belongs with the rest of Honshu.
std::vector<int> bodies(const std::vector<uint8_t>& land) {
    std::vector<uint8_t> eroded(W * H, 0), opened(W * H, 0);
    auto at = [&](const std::vector<uint8_t>& m, int x, int y) {
        return y >= 0 && y < H && m[y * W + wrapX(x)];
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            bool all = true;
            for (int dy = -1; dy <= 1 && all; ++dy)
                for (int dx = -1; dx <= 1 && all; ++dx) all = at(land, x + dx, y + dy);
            eroded[y * W + x] = all;
        }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            bool any = false;
            for (int dy = -1; dy <= 1 && !any; ++dy)
                for (int dx = -1; dx <= 1 && !any; ++dx) any = at(eroded, x + dx, y + dy);
            opened[y * W + x] = any;
        }
    std::vector<int> label = components(opened).label;
    std::deque<int> queue;
    for (int i = 0; i < W * H; ++i)
        if (label[i] >= 0) queue.push_back(i);
    while (!queue.empty()) {
        const int i = queue.front();
        queue.pop_front();
        const int x = i % W, y = i / W;
        const int next[4] = {y * W + wrapX(x + 1), y * W + wrapX(x - 1), y > 0 ? i - W : -1,
                             y < H - 1 ? i + W : -1};
        for (int j : next)
            if (j >= 0 && land[j] && label[j] < 0) label[j] = label[i], queue.push_back(j);
    }
    return label;
}

// Cheapest path (4-connected, wrapping) from any pixel of `from` to any
// pixel of `to`, never through `blocked`; the cost of a step is `cost` of
// the pixel entered. Empty when there is none.
std::vector<int> cheapestPath(const std::vector<uint8_t>& from, const std::vector<uint8_t>& to,
                              const std::vector<uint8_t>& blocked, const std::vector<int>& cost) {
    std::vector<int> dist(W * H, 1 << 30), prev(W * H, -1);
    using Item = std::pair<int, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    for (int i = 0; i < W * H; ++i)
        if (from[i]) dist[i] = 0, queue.push({0, i});
    while (!queue.empty()) {
        const auto [d, i] = queue.top();
        queue.pop();
        if (d > dist[i]) continue;
        if (to[i]) {
            std::vector<int> path;
            for (int j = i; j >= 0 && !from[j]; j = prev[j]) path.push_back(j);
            return path;
        }
        const int x = i % W, y = i / W;
        const int next[4] = {y * W + wrapX(x + 1), y * W + wrapX(x - 1), y > 0 ? i - W : -1,
                             y < H - 1 ? i + W : -1};
        for (int j : next) {
            if (j < 0 || (blocked[j] && !to[j]) || d + cost[j] >= dist[j]) continue;
            dist[j] = d + cost[j], prev[j] = i;
            queue.push({dist[j], j});
        }
    }
    return {};
}

// Coasts that the generic cut leaves reading as a mistake, drawn by hand
// (in map pixels, round the sea cells that force them):
// - Greenland's south tip tapers to a rounded Cape Farewell with a fjord or
//   two, clear of the sea square east of it;
// - its north-east coast, where the polar sea begins, runs ragged and
//   fjorded towards the north-north-east with floes of pack ice off it;
// - southern Iberia: a wide Gulf of Cadiz holds the sea square, Spain's
//   south-east ends in a cape and the Maghreb rises to meet it across a
//   narrow strait.
void shapeCoasts(std::vector<uint8_t>& land, const std::vector<uint8_t>& original,
                 const std::vector<uint8_t>& keepSea) {
    auto set = [&](int x, int y, bool v) {
        const int i = y * W + wrapX(x);
        if (!keepSea[i]) land[i] = v;
    };
    // Greenland's south tip: the east shore falls back from the cut
    // towards the cape, wandering a pixel, with a fjord cut into it.
    for (int y = 18; y <= 29; ++y)
        for (int x = 226; x <= 244; ++x) {
            if (!land[y * W + x]) continue;
            const double east =
                242.6 - (y - 17) * 0.62 + 1.2 * (fractal(x * 3.0, y * 3.0 + 60) - 0.5);
            const bool fjord = (y == 21 && x >= 238) || (y == 24 && x >= 236);
            if (x + 0.5 > east || fjord) set(x, y, false);
        }
    // Greenland's north-east coast: from the cut at the polar sea back
    // along a ragged line to the north-north-east, fjords reaching in, and
    // pack ice off it.
    for (int y = 0; y <= 13; ++y) {
        const double coast = 262.5 + (13 - y) * 0.78 + 3.0 * (fractal(y * 4.0, 90) - 0.5);
        const int fjord = (y == 3 || y == 9) ? 4 : (y == 6) ? 2 : 0;
        for (int x = 258; x <= 276; ++x) {
            if (!land[y * W + x]) continue;
            if (x + 0.5 > coast - fjord) set(x, y, false);
        }
        for (int x = int(coast) + 2; x <= 274; ++x)
            if (hashNoise(x, y + 500) < 0.16) set(x, y, true);
    }
    // Southern Iberia. Spain: its real land north of a round gulf that
    // holds the square, down to Cape Palos beside it.
    for (int y = 58; y <= 71; ++y)
        for (int x = 300; x <= 322; ++x) {
            const double dx = (x + 0.5 - 312.5) / 8.5, dy = (y + 0.5 - 73.0) / 8.0;
            const double wobble = 0.12 * (fractal(x * 3.0 + 40, y * 3.0) - 0.5);
            const bool gulf = dx * dx + dy * dy < 1 + wobble;
            const bool margin = y >= 66 && x >= 306 && x <= 317;  // beside the square
            const bool cape =
                x >= 318 && x <= 321 && y >= 64 && y <= 69 - (x >= 320) - 2 * (x == 321);
            set(x, y, cape || (original[y * W + x] && !gulf && !margin));
        }
    // The Maghreb: the coast of Oran rounded where the grid leaves land
    // between the squares, a narrow strait north of it.
    for (int y = 70; y <= 76; ++y)
        for (int x = 317; x <= 322; ++x) {
            const bool body = x >= 318 && x <= 321 && y >= 72 + (x == 318 || x == 321);
            set(x, y, body);
        }
}

// The land mask with the sea grid's cells carved out of it. Every sea cell's
// marker square and a pixel round it become sea; on the continents the cut
// is rounded into a bay with a ragged shore. A body of land that the cuts
// split is joined again round the cut (central Honshu bends round a bay
// rather than breaking into islands), a cut that would make a lake is opened
// to the nearest sea by a strait, and the polar row is open sea from the
// map's top down to a ragged ice edge.
std::vector<uint8_t> carveSeaCells(std::vector<uint8_t> land, std::vector<uint8_t>& mended) {
    const std::vector<uint8_t> original(land);
    const Components before = components(land);
    auto mass = [&](int i) { return before.label[i] >= 0 ? before.sizes[before.label[i]] : 0; };
    std::vector<uint8_t> cut(W * H, 0), keepSea(W * H, 0);
    auto carve = [&](int x, int y, bool continentsOnly) {
        if (y < 0 || y >= H) return;
        const int i = y * W + wrapX(x);
        if (!continentsOnly || mass(i) >= kContinent) cut[i] = 1;
    };
    auto landNear = [&](int x0, int y0, int x1, int y1) {
        for (int y = std::max(0, y0); y <= std::min(H - 1, y1); ++y)
            for (int x = x0; x <= x1; ++x)
                if (land[y * W + wrapX(x)]) return true;
        return false;
    };
    // On a continent the cut is a rounded square a little larger than the
    // one that must be sea, its shore wandering by up to two pixels, so that
    // it reads as a gulf with capes and coves rather than a ruled edge.
    auto bay = [&](QPointF c) {
        for (int y = int(c.y()) - 9; y <= int(c.y()) + 9; ++y)
            for (int x = int(c.x()) - 9; x <= int(c.x()) + 9; ++x) {
                const double dx = std::abs(x + 0.5 - c.x()), dy = std::abs(y + 0.5 - c.y());
                const double r = std::pow(std::pow(dx, 4) + std::pow(dy, 4), 0.25);
                if (r <= 4.6 + 2.0 * fractal(x * 2.4 + 11, y * 2.4 + 5)) carve(x, y, true);
            }
    };
    for (int row = 0; row < kSeaRows; ++row)
        for (int col = 0; col < kSeaCols; ++col) {
            if (!isSeaCell(row, col)) continue;
            const int x = col * 16, y = row * 16;
            if (row == 0) {
                // The polar row: open sea from the map's top down to a
                // ragged edge of the pack ice.
                for (int xx = x; xx < x + 16; ++xx) {
                    const bool run = isSeaCell(0, (col + 1) % kSeaCols) || xx <= x + 12;
                    if (!run || (xx < x + 3 && !isSeaCell(0, (col + kSeaCols - 1) % kSeaCols)))
                        continue;
                    for (int yy = 0; yy <= 11 + int(4 * fractal(xx * 1.5, 3.0)); ++yy) {
                        carve(xx, yy, false);
                        keepSea[yy * W + wrapX(xx)] = 1;
                    }
                }
                continue;
            }
            if (!landNear(x + 2, y + 2, x + 13, y + 13)) continue;
            for (int yy = y + 3; yy < y + 13; ++yy)
                for (int xx = x + 3; xx < x + 13; ++xx) {
                    const bool corner =
                        (yy == y + 3 || yy == y + 12) && (xx == x + 3 || xx == x + 12);
                    if (!corner) carve(xx, yy, false);
                    keepSea[yy * W + wrapX(xx)] = !corner;
                }
            bay(QPointF(x + 8, y + 8));
        }
    for (int i = 0; i < W * H; ++i)
        if (cut[i]) land[i] = 0;

    // Mend what the cuts split: every piece of an island is joined to
    // the island's largest piece by the cheapest way round the cut, over the
    // land it had if it can, about as wide as the land it mends, never on a square that must
    // stay sea nor on another body's land.
    const std::vector<int> body = bodies(original);
    std::vector<int> bodySize;
    for (int i = 0; i < W * H; ++i)
        if (body[i] >= 0) {
            if (int(bodySize.size()) <= body[i]) bodySize.resize(size_t(body[i]) + 1, 0);
            ++bodySize[size_t(body[i])];
        }
    std::vector<uint8_t> bridge(W * H, 0);
    {
        std::vector<uint8_t> blocked(W * H, 0);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (keepSea[y * W + x])
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (y + dy >= 0 && y + dy < H)
                                blocked[(y + dy) * W + wrapX(x + dx)] = 1;
        for (size_t b = 0; b < bodySize.size(); ++b) {
            // Continents stay whole round their bays; islands are mended.
            if (bodySize[b] < 40 || bodySize[b] >= kContinent) continue;
            std::vector<uint8_t> piece(W * H, 0);
            for (int i = 0; i < W * H; ++i) piece[i] = land[i] && body[i] == int(b);
            Components pieces = components(piece);
            if (pieces.sizes.size() < 2) continue;
            const int main = int(std::max_element(pieces.sizes.begin(), pieces.sizes.end()) -
                                 pieces.sizes.begin());
            std::vector<uint8_t> joined(W * H, 0), others(W * H, 0), fence(blocked);
            std::vector<int> cost(W * H, 4);
            for (int i = 0; i < W * H; ++i) {
                joined[i] = pieces.label[i] == main;
                others[i] = pieces.label[i] >= 0 && pieces.label[i] != main &&
                            pieces.sizes[pieces.label[i]] >= 3;
                if (body[i] == int(b)) cost[i] = 1;
                if (body[i] >= 0 && body[i] != int(b)) fence[i] = 1;
            }
            for (;;) {
                const std::vector<int> path = cheapestPath(joined, others, fence, cost);
                if (path.empty()) break;
                for (int i : path) {
                    const int x = i % W, y = i / W;
                    for (int dy = -2; dy <= 2; ++dy)
                        for (int dx = -2; dx <= 2; ++dx) {
                            if (y + dy < 0 || y + dy >= H || dx * dx + dy * dy > 4) continue;
                            const int j = (y + dy) * W + wrapX(x + dx);
                            if (!blocked[j]) land[j] = 1, bridge[j] = 1;
                        }
                }
                // The piece reached is joined now, with what the bridge
                // touches.
                const Components now = components(land);
                const int id = now.label[path.back()];
                for (int i = 0; i < W * H; ++i)
                    if (now.label[i] == id) joined[i] = 1, others[i] = 0;
            }
        }
    }

    // Round the cut shores: a majority vote near the cuts, never on the
    // squares that must stay sea nor on a bridge.
    std::vector<uint8_t> nearCut(W * H, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (cut[y * W + x])
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx)
                        if (y + dy >= 0 && y + dy < H) nearCut[(y + dy) * W + wrapX(x + dx)] = 1;
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<uint8_t> smooth(land);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int i = y * W + x;
                if (!nearCut[i] || keepSea[i] || bridge[i]) continue;
                int sum = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int yy = std::clamp(y + dy, 0, H - 1);
                        sum += land[yy * W + wrapX(x + dx)], ++n;
                    }
                // Islands keep what the cut left of them, growing back into
                // a notch rather than wearing away.
                const bool island = mass(i) > 0 && mass(i) < kContinent;
                smooth[i] = island ? (land[i] ? sum >= 3 : sum >= 6) : 2 * sum > n;
            }
        land = smooth;
    }
    for (int i = 0; i < W * H; ++i)
        if (keepSea[i]) land[i] = 0;

    // A cut that makes a lake is opened to the nearest open sea, across a
    // bridge only if there is no other way.
    std::vector<uint8_t> sea(W * H);
    for (int i = 0; i < W * H; ++i) sea[i] = !land[i];
    const Components waters = components(sea);
    int ocean = 0;
    for (size_t k = 1; k < waters.sizes.size(); ++k)
        if (waters.sizes[k] > waters.sizes[size_t(ocean)]) ocean = int(k);
    std::vector<uint8_t> opened(waters.sizes.size(), 0), none(W * H, 0), toOcean(W * H, 0);
    std::vector<int> cost(W * H);
    for (int i = 0; i < W * H; ++i) {
        toOcean[i] = waters.label[i] == ocean;
        cost[i] = bridge[i] ? 50 : land[i] ? 2 : 1;
    }
    opened[size_t(ocean)] = 1;
    for (int start = 0; start < W * H; ++start) {
        const int w = waters.label[start];
        if (w < 0 || opened[size_t(w)] || !cut[start]) continue;
        opened[size_t(w)] = 1;
        std::vector<uint8_t> lake(W * H, 0);
        for (int i = 0; i < W * H; ++i) lake[i] = waters.label[i] == w;
        for (int i : cheapestPath(lake, toOcean, none, cost)) {
            const int x = i % W, y = i / W;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (y + dy >= 0 && y + dy < H && dx * dx + dy * dy <= 1)
                        land[(y + dy) * W + wrapX(x + dx)] = 0;
        }
    }

    shapeCoasts(land, original, keepSea);

    // Crumbs of a continent left between cuts go under water.
    const Components after = components(land);
    for (int i = 0; i < W * H; ++i)
        if (land[i] && after.sizes[after.label[i]] < 6 && mass(i) >= 24) land[i] = 0;
    mended = bridge;
    return land;
}

// Ordered dither over a set of palette entries: the nearest entry to the
// colour nudged by a 4x4 Bayer threshold of the given strength.
const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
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

// The sea's six tones, and every other entry of the table that suits a
// painted landscape (earth, foliage, rock, snow; no pure primaries).
const std::vector<uint8_t>& seaSet() {
    static const std::vector<uint8_t> s = {
        art::nearestIndex(qRgb(14, 36, 82)),   art::nearestIndex(qRgb(20, 54, 108)),
        art::nearestIndex(qRgb(30, 74, 136)),  art::nearestIndex(qRgb(44, 98, 162)),
        art::nearestIndex(qRgb(66, 124, 186)), art::nearestIndex(qRgb(104, 156, 206))};
    return s;
}
const std::vector<uint8_t>& landSet() {
    static const std::vector<uint8_t> s = [] {
        std::vector<uint8_t> out;
        const auto& t = art::colourTable();
        for (int i = 10; i < 246; ++i) {
            if (std::find(seaSet().begin(), seaSet().end(), uint8_t(i)) != seaSet().end()) continue;
            const int r = qRed(t[i]), g = qGreen(t[i]), b = qBlue(t[i]);
            const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
            // Earthy: blue never leads unless the colour is a near-grey, and
            // the colour is not too vivid.
            const bool grey = hi - lo <= 20;
            if (grey || (b <= std::max(r, g) && hi - lo <= 110 && !(r > 160 && g < 90)))
                out.push_back(uint8_t(i));
        }
        return out;
    }();
    return s;
}

}  // namespace

QImage worldMap() {
    const std::vector<double> cover = landCoverage();
    std::vector<uint8_t> land(W * H);
    for (int i = 0; i < W * H; ++i) land[i] = cover[i] >= 0.5;
    // Islands smaller than the half pixel keep one pixel: the one they cover
    // most.
    for (const QPolygonF& ring : art::landRings()) {
        QPolygonF m;
        for (QPointF q : ring) m << art::mapPoint(q.x(), q.y());
        const QRectF b = m.boundingRect();
        if (b.width() > 3 || b.height() > 3) continue;
        int best = -1;
        for (int y = std::max(0, int(b.top())); y <= std::min(H - 1, int(b.bottom())); ++y)
            for (int x = int(std::floor(b.left())); x <= int(std::floor(b.right())); ++x) {
                const int i = y * W + wrapX(x);
                if (best < 0 || cover[i] > cover[best]) best = i;
            }
        if (best >= 0 && cover[best] > 0.01) land[best] = 1;
    }
    std::vector<uint8_t> mended;
    land = carveSeaCells(land, mended);

    // Which water is a lake (not joined to the oceans).
    std::vector<uint8_t> water(W * H);
    for (int i = 0; i < W * H; ++i) water[i] = !land[i];
    const Components waters = components(water);
    int ocean = 0;
    for (size_t k = 1; k < waters.sizes.size(); ++k)
        if (waters.sizes[k] > waters.sizes[size_t(ocean)]) ocean = int(k);

    // Height: mountain ranges, rising a little inland, with fractal texture.
    const std::vector<double> inland = distanceTo(water, 12);
    std::vector<double> height(W * H, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!land[y * W + x]) continue;
            const double lon = art::lonAt(x + 0.5), lat = art::latAt(y + 0.5);
            const QPointF p(lon, lat);
            double h =
                std::max(0.1 * std::min(inland[y * W + x], 8.0) / 8.0,
                         uplandHeight(lon, lat) * (0.75 + 0.5 * fractal(x * 1.5, y * 1.5 + 80)));
            for (const Range& r : ranges()) {
                const double d = lineDistance(p, r.line) / (1.6 * r.width);
                if (d > 3) continue;
                // Ridged texture: crests and valleys across the range.
                const double ridge = 1 - std::abs(2 * fractal(x * 2.6 + 50, y * 2.6) - 1);
                h = std::max(h, r.height * std::exp(-d * d * 1.5) * (0.55 + 0.6 * ridge));
            }
            // Land that mends an island round a cut carries the island's
            // hills, so that it reads as the island and not as a causeway.
            if (mended[y * W + x]) {
                const double ridge = 1 - std::abs(2 * fractal(x * 2.6 + 50, y * 2.6) - 1);
                h = std::max(h,
                             (0.3 + 0.15 * std::min(inland[y * W + x], 2.0)) * (0.6 + 0.6 * ridge));
            }
            h += 0.06 * (fractal(x, y) - 0.5) + 0.08 * (fractal(x * 3.0, y * 3.0) - 0.5) * h;
            height[y * W + x] = std::clamp(h, 0.0, 1.0);
        }

    // Rivers, drawn thin over the land.
    QImage riverMask(W, H, QImage::Format_Grayscale8);
    riverMask.fill(0);
    {
        QPainter p(&riverMask);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::white, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const Line& river : rivers()) {
            QPolygonF m;
            for (QPointF q : river) m << art::mapPoint(q.x(), q.y());
            p.drawPolyline(m);
        }
    }

    std::vector<uint8_t> coastMask(W * H);
    for (int i = 0; i < W * H; ++i) coastMask[i] = land[i] || waters.label[i] != ocean;
    const std::vector<double> offshore = distanceTo(coastMask, 12);

    const uint8_t riverIndex = art::nearestIndex(qRgb(51, 102, 153));
    QImage out = art::indexedImage(W, H, 0);
    for (int y = 0; y < H; ++y) {
        uchar* line = out.scanLine(y);
        for (int x = 0; x < W; ++x) {
            const int i = y * W + x;
            const double lon = art::lonAt(x + 0.5), lat = art::latAt(y + 0.5);
            const QPointF p(lon, lat);
            if (!land[i]) {
                if (waters.label[i] != ocean) {
                    // Lakes and inland seas: a calm, even blue.
                    line[x] = pick(qRgb(56, 110, 172), seaSet(), x, y, 10);
                    continue;
                }
                // The open ocean, lighter over the ridges and darker in the
                // trenches; a band of shallow water along the coasts, wide on
                // the shelves; a faint line of surf.
                double ridge = 0, trench = 0;
                for (const Line& r : ridges())
                    ridge = std::max(ridge, std::exp(-std::pow(lineDistance(p, r) / 4.0, 2)));
                for (const Line& t : trenches())
                    trench = std::max(trench, std::exp(-std::pow(lineDistance(p, t) / 1.6, 2)));
                const double swell = fractal(x * 0.5 + 100, y * 0.5) - 0.5;
                QRgb c = qRgb(22, 56, 112);
                c = mix(c, qRgb(34, 80, 142), 0.75 * ridge + 0.3 * swell);
                c = mix(c, qRgb(12, 32, 76), trench + std::max(0.0, -swell) * 0.4);
                const double band =
                    1.0 + 6.5 * shelf(lon, lat) + 1.8 * fractal(x * 1.3, y * 1.3 + 40);
                const double d = offshore[i];
                if (d < band) c = mix(c, qRgb(52, 108, 170), std::pow(1 - d / band, 0.8));
                if (d <= 1.0) c = mix(c, qRgb(90, 146, 198), 0.6);
                line[x] = pick(c, seaSet(), x, y, 12);
                // A faint dotted graticule: every 30 degrees of latitude and
                // 90 of longitude, on the open sea only.
                const bool grid =
                    (x % 160 == 0 || std::abs(std::fmod(lat + 300, 30.0)) < 0.28) && d > 3;
                if (grid && (x + y) % 2 == 0) line[x] = seaSet()[2];
                continue;
            }
            // Tints: the climate's colour of the lowland, then browns, rock
            // and snow with height; ice caps over Greenland and the Arctic
            // islands.
            const double e = height[i];
            // Climate zones meet along ragged edges, not along the boxes.
            const double ragged = fractal(x * 1.7 + 300, y * 1.7) - 0.5;
            const double dry = std::clamp(dryness(lon, lat) + 0.45 * ragged, 0.0, 1.0);
            const double wood = std::clamp(forest(lon, lat) - 0.5 * ragged, 0.0, 1.0);
            const double alat = std::abs(lat);
            const double tropics = std::clamp((30 - alat) / 12, 0.0, 1.0);
            QRgb low = qRgb(96, 132, 64);                                               // temperate
            low = mix(low, qRgb(150, 150, 88), std::clamp((dry - 0.2) * 2, 0.0, 1.0));  // steppe
            low = mix(low, lon > 110 && lat < -10 ? qRgb(206, 150, 92) : qRgb(222, 194, 138),
                      std::clamp((dry - 0.55) * 2.5, 0.0, 1.0));  // desert
            low = mix(low, tropics > 0.5 ? qRgb(50, 104, 46) : qRgb(60, 100, 58),
                      0.85 * wood * (1 - dry));                                          // forest
            low = mix(low, qRgb(136, 136, 108), std::clamp((alat - 60) / 8, 0.0, 1.0));  // tundra
            const double tex = fractal(x * 2.0 + 7, y * 2.0 + 3) - 0.5;
            low = mix(low, tex > 0 ? qRgb(160, 150, 96) : qRgb(60, 96, 52), std::abs(tex) * 0.35);
            const bool desertHigh = dry > 0.6;
            QRgb c = mix(low, desertHigh ? qRgb(186, 136, 92) : qRgb(170, 146, 100),
                         std::clamp((e - 0.22) * 3.5, 0.0, 1.0));
            c = mix(c, desertHigh ? qRgb(142, 96, 66) : qRgb(128, 104, 80),
                    std::clamp((e - 0.45) * 4, 0.0, 1.0));
            c = mix(c, qRgb(150, 146, 140), std::clamp((e - 0.68) * 5, 0.0, 1.0));
            const double snowLine = 0.86 - 0.5 * std::clamp((alat - 40) / 30, 0.0, 1.0);
            c = mix(c, qRgb(240, 242, 246), std::clamp((e - snowLine) * 6, 0.0, 1.0));
            // Greenland (not Baffin Island, not Iceland) and the far north.
            const bool iceland = lon > -25 && lon < -12 && lat < 67;
            const bool ice = (lat > 59.5 && lon < -11 && !iceland &&
                              lon > -57 - std::max(0.0, lat - 70) * 2.5) ||
                             lat > 73.5;
            if (ice) c = mix(c, qRgb(236, 240, 246), 0.92);

            // Hill shading, lit from the north-west.
            auto h = [&](int xx, int yy) {
                xx = wrapX(xx);
                yy = std::clamp(yy, 0, H - 1);
                return land[yy * W + xx] ? height[yy * W + xx] : 0.0;
            };
            const double gx = (h(x + 1, y - 1) + 2 * h(x + 1, y) + h(x + 1, y + 1)) -
                              (h(x - 1, y - 1) + 2 * h(x - 1, y) + h(x - 1, y + 1));
            const double gy = (h(x - 1, y + 1) + 2 * h(x, y + 1) + h(x + 1, y + 1)) -
                              (h(x - 1, y - 1) + 2 * h(x, y - 1) + h(x + 1, y - 1));
            const double k = ice ? 1.0 : 1.5;
            const double nx = -gx * k, ny = -gy * k, nz = 1;
            const double lit =
                (-nx * 0.6 - ny * 0.6 + nz * 0.55) / std::sqrt(nx * nx + ny * ny + nz * nz) / 0.55;
            c = scale(c, std::clamp(0.4 + 0.6 * lit, 0.62, 1.2));

            // The coast: a thin shadow on the shores that face away from the
            // light, a glint on those that face it.
            const bool seaSE = !land[std::min(H - 1, y + 1) * W + x] || !land[y * W + wrapX(x + 1)];
            const bool seaNW = !land[std::max(0, y - 1) * W + x] || !land[y * W + wrapX(x - 1)];
            if (seaSE)
                c = scale(c, 0.72);
            else if (seaNW)
                c = scale(c, 1.12);

            const int river = riverMask.constScanLine(y)[x];
            if (river > 110 && !seaSE && !seaNW && !ice) {
                line[x] = riverIndex;
                continue;
            }
            line[x] = pick(c, landSet(), x, y, 10);
        }
    }
    return out;
}

}  // namespace bitmaps
