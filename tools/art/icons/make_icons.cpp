// Draws the program icon (a globe in a gold ring), the save-file icon, the
// launcher's emblem and the hand pointer shown over clickable places:
//   make-icons <game icons folder> <launcher icons folder>
// Icons are drawn anew at each size (thicker strokes, fewer details when
// small) and written as PNGs and as Windows icon files holding every size.
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Each drawing is rendered once per size here, giving one PNG and one entry of the .ico per size.
// The 256 entry is stored as 0 in the icon directory, as iconFile shows.
const int kSizes[] = {16, 32, 48, 256};

using Draw = std::function<void(QPainter&, double size)>;

// The canvas starts fully transparent, so an icon's corners show whatever lies behind it. The
// drawing gets the pixel size as a double, so every length can scale with it.
QImage render(const Draw& draw, int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, size);
    return img;
}

// Continents in the unit square of the globe's face (centre 0.5, 0.5), loosely
// the Atlantic side of the world: the Americas on the left, Europe and
// Africa on the right.
QPainterPath continents(double s) {
    // Each point of the unit square is scaled by `s`. The first point starts the subpath, the rest
    // join it with straight edges, and the shape is then closed, so each list becomes one filled
    // polygon.
    auto poly = [s](std::initializer_list<QPointF> pts) {
        QPainterPath path;
        bool first = true;
        for (QPointF pt : pts) {
            if (first)
                path.moveTo(pt * s);
            else
                path.lineTo(pt * s);
            first = false;
        }
        path.closeSubpath();
        return path;
    };
    // All five land masses go into one path, so a single drawPath call fills and outlines them
    // with the same brush and pen.
    QPainterPath land;
    land.addPath(poly({{0.14, 0.30},
                       {0.24, 0.20},
                       {0.36, 0.18},
                       {0.40, 0.26},
                       {0.34, 0.34},
                       {0.30, 0.44},
                       {0.26, 0.46},
                       {0.20, 0.40},
                       {0.14, 0.38}}));
    land.addPath(poly({{0.28, 0.50},
                       {0.36, 0.52},
                       {0.42, 0.60},
                       {0.38, 0.72},
                       {0.33, 0.84},
                       {0.30, 0.78},
                       {0.28, 0.64},
                       {0.25, 0.56}}));
    land.addPath(poly({{0.52, 0.22},
                       {0.62, 0.16},
                       {0.78, 0.18},
                       {0.88, 0.28},
                       {0.80, 0.34},
                       {0.70, 0.34},
                       {0.62, 0.38},
                       {0.54, 0.36},
                       {0.50, 0.30}}));
    land.addPath(poly({{0.52, 0.42},
                       {0.64, 0.40},
                       {0.72, 0.46},
                       {0.72, 0.56},
                       {0.66, 0.68},
                       {0.62, 0.78},
                       {0.58, 0.76},
                       {0.56, 0.62},
                       {0.50, 0.54}}));
    land.addPath(poly({{0.78, 0.62}, {0.86, 0.60}, {0.88, 0.68}, {0.82, 0.72}}));
    return land;
}

// The globe itself within the circle of radius `r` around `c`.
void drawGlobe(QPainter& p, QPointF c, double r, double size) {
    // The gradient's centre sits up and to the left of the disc's centre and reaches 1.5 r, so the
    // lower right rim gets the darkest blue.
    QRadialGradient sea(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
    sea.setColorAt(0, QColor(120, 190, 255));
    sea.setColorAt(0.55, QColor(30, 100, 200));
    sea.setColorAt(1, QColor(8, 36, 100));
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    // The save is needed because the clip set below must end before the rim is drawn. The restore
    // further down undoes the clip together with the pen and brush.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawPath(disc);
    // From here until the restore, the continents, the grid lines and the shine are clipped to the
    // disc, so land drawn over the edge is cut off at the rim.
    p.setClipPath(disc);

    // continents(2 r) fills a square of side 2 r from the origin. Moving it by c − (r, r) lays
    // that square over the disc's bounding box, so the face's centre (0.5, 0.5) lands on `c`.
    QPainterPath land = continents(2 * r).translated(c - QPointF(r, r));
    QRadialGradient green(c - QPointF(r * 0.3, r * 0.35), r * 1.4);
    green.setColorAt(0, QColor(150, 220, 110));
    green.setColorAt(1, QColor(30, 110, 40));
    p.setBrush(green);
    // The coast outline thickens with the icon but never drops below 0.6 px: at 256 it is 256 / 96
    // ≈ 2.7 px, and at 16 the floor of 0.6 applies.
    p.setPen(QPen(QColor(20, 70, 30), std::max(0.6, size / 96.0)));
    p.drawPath(land);

    // Parallels and meridians; only the equator and one meridian when small.
    QColor grid(255, 255, 255, size >= 32 ? 90 : 110);
    p.setBrush(Qt::NoBrush);
    // The grid lines are at least 0.8 px wide. At 256 the width is about 2.3 px.
    p.setPen(QPen(grid, std::max(0.8, size / 110.0)));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    if (size >= 32) {
        for (double lat : {-0.5, 0.5}) {
            // `half` is the half-chord of the circle at height lat·r, so each parallel ends
            // exactly on the rim. At lat ±0.5 it spans ±0.866 r.
            double y = c.y() + lat * r, half = r * std::sqrt(1 - lat * lat);
            p.drawLine(QPointF(c.x() - half, y), QPointF(c.x() + half, y));
        }
        // The meridians are ellipses of full height r and horizontal radii 0, 0.45 r and 0.85 r.
        // The one of radius 0 draws as the central vertical line.
        for (double w : {0.0, 0.45, 0.85}) p.drawEllipse(c, r * w, r);
    } else {
        p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    }

    // Light from the upper left.
    QRadialGradient shine(c - QPointF(r * 0.45, r * 0.5), r * 0.7);
    shine.setColorAt(0, QColor(255, 255, 255, 120));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawPath(disc);
    // The rim is drawn after the restore, so it is not clipped and its stroke straddles the disc's
    // edge. This covers the cut edges of land and grid.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(5, 20, 60), std::max(1.0, size / 64.0)));
    p.drawEllipse(c, r, r);
}

// The path has 2·points vertices that alternate between the outer and the inner radius, π / points
// apart. The −π/2 puts vertex 0 straight up when `turn` is 0, and `turn` rotates the whole star.
QPainterPath star(QPointF c, double outer, double inner, int points, double turn) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        double a = turn + M_PI * i / points - M_PI / 2;
        double r = i % 2 ? inner : outer;
        QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// The gradient runs along the diagonal of the size × size square, from pale at the top left to
// dark at the bottom right. Both the ring and the launcher badge use it.
QLinearGradient goldGradient(double size) {
    QLinearGradient gold(0, 0, size, size);
    gold.setColorAt(0, QColor(255, 236, 150));
    gold.setColorAt(0.5, QColor(222, 170, 40));
    gold.setColorAt(1, QColor(140, 90, 10));
    return gold;
}

// KORVANE: the world in a gold ring, a red star of the conqueror above it.
void drawProgramIcon(QPainter& p, double s) {
    QPointF c(s * 0.5, s * 0.5);
    // The ring is 7 % of the size wide, at least 1.5 px. The radius leaves half the stroke plus a
    // margin of at least 0.5 px inside the square. At 32: width 2.24, r = 16 − 1.12 − 0.5 = 14.38.
    double ringWidth = std::max(1.5, s * 0.07);
    double r = s * 0.5 - ringWidth / 2 - std::max(0.5, s / 128.0);
    p.setPen(QPen(QBrush(goldGradient(s)), ringWidth));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    // The globe fills the ring's inner edge, so no gap shows between the two.
    drawGlobe(p, c, r - ringWidth / 2, s);
    // At 16 px the star is left out; at 32 and above it sits at the upper right over the ring.
    if (s >= 32) {
        p.setPen(QPen(QColor(90, 0, 0), std::max(1.0, s / 96.0)));
        p.setBrush(QColor(215, 30, 30));
        p.drawPath(star(QPointF(s * 0.8, s * 0.2), s * 0.17, s * 0.07, 5, 0));
    }
}

// A saved game: a page with a turned corner and the globe on it.
void drawDocumentIcon(QPainter& p, double s) {
    // These are the page's edges as fractions of the size. The page leaves 14 % margins at the
    // sides and 4 % at the top and bottom.
    double left = s * 0.14, right = s * 0.86, top = s * 0.04, bottom = s * 0.96;
    double fold = s * 0.22;
    QPainterPath page;
    page.moveTo(left, top);
    // The outline skips the top right corner by `fold`: it goes along the top to right − fold,
    // then down the diagonal to top + fold.
    page.lineTo(right - fold, top);
    page.lineTo(right, top + fold);
    page.lineTo(right, bottom);
    page.lineTo(left, bottom);
    page.closeSubpath();
    QLinearGradient paper(0, 0, 0, s);
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(220, 226, 236));
    p.setPen(QPen(QColor(80, 88, 100), std::max(1.0, s / 64.0)));
    p.setBrush(paper);
    p.drawPath(page);
    // This triangle fills the cut corner in a darker grey to show the folded-over flap.
    QPainterPath corner;
    corner.moveTo(right - fold, top);
    corner.lineTo(right - fold, top + fold);
    corner.lineTo(right, top + fold);
    corner.closeSubpath();
    p.setBrush(QColor(190, 198, 212));
    p.drawPath(corner);
    // Three text lines are drawn only at 32 and above. Each is 0.08 s below the last, starting
    // 0.14 s below the top.
    if (s >= 32) {
        p.setPen(QPen(QColor(150, 160, 176), std::max(1.0, s / 40.0)));
        for (int i = 0; i < 3; ++i) {
            double y = top + s * (0.14 + 0.08 * i);
            // `(i == 0)` counts as 1 for the first line and 0 for the others, so only the first
            // stops 0.04 s short of the fold.
            p.drawLine(QPointF(left + s * 0.1, y), QPointF(right - fold - s * 0.04 * (i == 0), y));
        }
    }
    // At small sizes the globe is a little larger, so it stays legible in the small icons.
    double r = s * (s >= 32 ? 0.25 : 0.28);
    // The globe's bottom sits 0.07 s above the page's bottom edge.
    drawGlobe(p, QPointF(s * 0.5, bottom - r - s * 0.07), r, s);
}

// PLAZORA: a gold compass rose on a crimson badge, the gateway to the game.
void drawLauncherIcon(QPainter& p, double s) {
    // The badge is a 0.9 s square inset by 0.05 s. Its corners are rounded with radius 0.16 s.
    QRectF badge(s * 0.05, s * 0.05, s * 0.9, s * 0.9);
    QLinearGradient crimson(0, 0, 0, s);
    crimson.setColorAt(0, QColor(200, 50, 70));
    crimson.setColorAt(1, QColor(100, 10, 30));
    // The gold border uses the same diagonal gradient as the program icon's ring. It is at least
    // 1.5 px wide.
    p.setPen(QPen(QBrush(goldGradient(s)), std::max(1.5, s * 0.04)));
    p.setBrush(crimson);
    p.drawRoundedRect(badge, s * 0.16, s * 0.16);
    QPointF c(s * 0.5, s * 0.5);
    p.setPen(QPen(QColor(255, 230, 150, 150), std::max(1.0, s / 100.0)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, s * 0.3, s * 0.3);
    p.setPen(QPen(QColor(90, 50, 0), std::max(0.8, s / 128.0)));
    p.setBrush(QColor(250, 225, 150));
    // The star is drawn in two layers. The diagonal star is rotated by π/4 and is shorter (0.3 s).
    // The axis star drawn after it is longer (0.4 s) and covers its middle.
    p.drawPath(star(c, s * 0.3, s * 0.07, 4, M_PI / 4));
    p.setBrush(goldGradient(s));
    p.drawPath(star(c, s * 0.4, s * 0.09, 4, 0));
    p.setBrush(QColor(120, 10, 30));
    p.drawEllipse(c, s * 0.045, s * 0.045);
}

// The pointing hand, drawn pixel by pixel: 'X' outline, '.' white, blank
// transparent. The tip of the index finger is the hot spot.
const char* const kHand[] = {
    "     XX",          "    X..X",         "    X..X",         "    X..X",
    "    X..X",         "    X..XXX",       "    X..X..XXX",    "    X..X..X..XX",
    " XX X..X..X..X.X", "X..XX..X..X..X.X", "X...X..........X", " X.............X",
    "  X............X", "  X............X", "   X...........X", "   X..........X",
    "    X.........X",  "    X........X",   "     X.......X",   "     X.......X",
    "     XXXXXXXXX",
};
// The hot spot is column 5 of row 0, the first 'X' of the fingertip in kHand's top row.
const int kHotX = 5, kHotY = 0;

// Each string of kHand is one pixel row from the top, and each character one pixel column.
// Characters other than 'X' and '.' and everything past the 21 rows stay transparent in the 32 ×
// 32 image.
QImage handCursor() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    int y = 0;
    for (const char* row : kHand) {
        for (int x = 0; row[x]; ++x) {
            if (row[x] == 'X') img.setPixel(x, y, qRgba(0, 0, 0, 255));
            if (row[x] == '.') img.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
        ++y;
    }
    return img;
}

// The image is encoded as PNG into memory. The save result is not checked, so a failed encode
// gives an empty array, and that gets written as an empty file.
QByteArray pngBytes(const QImage& img) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// The result is true only if the file opened and every byte was written.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A Windows icon file holding one PNG-compressed image per size.
QByteArray iconFile(const std::vector<QImage>& images) {
    // These helpers write little-endian integers. le32 is built from two le16 calls, low half
    // first.
    auto le16 = [](QByteArray& b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto le32 = [&](QByteArray& b, quint32 v) {
        le16(b, quint16(v & 0xFFFF));
        le16(b, quint16(v >> 16));
    };
    QByteArray head, data;
    // This is the 6-byte icon directory header: reserved 0, type 1 (icon) and the image count.
    le16(head, 0);
    le16(head, 1);  // icon
    le16(head, quint16(images.size()));
    // The image data follows the header and one 16-byte entry per image. With the four sizes the
    // first PNG starts at 6 + 64 = 70.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (const QImage& img : images) {
        QByteArray png = pngBytes(img);
        // The width and height fields hold one byte each, so 256 is written as 0, which the format
        // reads as 256.
        head.append(char(img.width() >= 256 ? 0 : img.width()));
        head.append(char(img.height() >= 256 ? 0 : img.height()));
        // Next come the colour count (0, no palette) and a reserved byte.
        head.append(char(0)).append(char(0));
        // Then one colour plane and 32 bits per pixel.
        le16(head, 1);
        le16(head, 32);
        le32(head, quint32(png.size()));
        // The offset is the start of the data block plus the bytes of the PNGs already appended,
        // so entries point to consecutive PNGs in kSizes order.
        le32(head, offset + quint32(data.size()));
        data += png;
    }
    return head + data;
}

// Writes <stem>-<size>.png for each size and <stem>.ico with all of them.
bool writeIconSet(const QString& dir, const QString& stem, const Draw& draw) {
    // The images are kept in kSizes order so the .ico lists them in the same order as the PNGs.
    std::vector<QImage> images;
    for (int size : kSizes) {
        images.push_back(render(draw, size));
        // The first PNG that fails to write stops the set, and then the .ico is not written
        // either.
        if (!writeFile(QString("%1/%2-%3.png").arg(dir, stem).arg(size), pngBytes(images.back())))
            return false;
    }
    return writeFile(QString("%1/%2.ico").arg(dir, stem), iconFile(images));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-icons <game icons folder> <launcher icons folder>\n");
        return 2;
    }
    // The paths are taken in the local 8-bit encoding of the command line.
    QString game = QString::fromLocal8Bit(argv[1]), launcher = QString::fromLocal8Bit(argv[2]);
    // The results of mkpath are not checked. A folder that cannot be made shows up as a failed
    // write below.
    QDir().mkpath(game);
    QDir().mkpath(launcher);
    // The cursor's hot spot travels in its name: the shell reads it from there.
    QString cursor =
        QString("%1/155-hand-cursor-hotspot-%2-%3.png").arg(game).arg(kHotX).arg(kHotY);
    // The && chain stops at the first failure, so files later in the list are not written once one
    // fails.
    bool ok = writeIconSet(game, "129-korvane", drawProgramIcon) &&
              writeIconSet(game, "kvd-document", drawDocumentIcon) &&
              writeFile(cursor, pngBytes(handCursor())) &&
              writeIconSet(launcher, "128-plazora", drawLauncherIcon);
    // Exit code 1 means a write failed; 2, above, means the arguments were wrong.
    if (!ok) {
        std::fprintf(stderr, "make-icons: cannot write the icons\n");
        return 1;
    }
    return 0;
}
