/*
 * Holds a fixed 256-colour palette and the tools built on it: nearest-colour lookup, conversion of
 * true-colour images to 8-bit indexed images with optional error diffusion, and writing
 * uncompressed 8-bit or 1-bit BMP files. The table is built once on first use, and every function
 * here reads that same copy. toIndexed calls nearestIndex for each pixel, and writeBmp8 stores the
 * table as the file's palette, so indices written by toIndexed keep their colours.
 */
#include "palette.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <vector>

namespace art {

namespace {

std::array<QRgb, 256> buildTable() {
    std::array<QRgb, 256> t{};
    const QRgb low[10] = {qRgb(0, 0, 0),      qRgb(128, 0, 0),     qRgb(0, 128, 0),
                          qRgb(128, 128, 0),  qRgb(0, 0, 128),     qRgb(128, 0, 128),
                          qRgb(0, 128, 128),  qRgb(192, 192, 192), qRgb(192, 220, 192),
                          qRgb(166, 202, 240)};
    const QRgb high[10] = {qRgb(255, 251, 240), qRgb(160, 160, 164), qRgb(128, 128, 128),
                           qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(255, 255, 0),
                           qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255),
                           qRgb(255, 255, 255)};
    // Entries 0–9 and 246–255 take the colours of these two lists in order.
    for (int i = 0; i < 10; ++i) {
        t[i] = low[i];
        t[246 + i] = high[i];
    }
    // A cube of 216 colours with levels 0, 51, ..., 255 on each channel; cubeIndex decides which
    // entry each one takes.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) t[cubeIndex(r, g, b)] = qRgb(51 * r, 51 * g, 51 * b);
    // Extra tones: greys between the cube's steps for bevels and shading, six
    // sea depths for the map, seven land tones for its relief.
    const QRgb extra[20] = {
        qRgb(85, 85, 85),    qRgb(119, 119, 119), qRgb(136, 136, 136), qRgb(170, 170, 170),
        qRgb(187, 187, 187), qRgb(221, 221, 221), qRgb(238, 238, 238), qRgb(14, 36, 82),
        qRgb(20, 54, 108),   qRgb(30, 74, 136),   qRgb(44, 98, 162),   qRgb(66, 124, 186),
        qRgb(104, 156, 206), qRgb(60, 96, 48),    qRgb(92, 124, 60),   qRgb(130, 150, 84),
        qRgb(176, 164, 112), qRgb(204, 184, 136), qRgb(128, 96, 64),   qRgb(88, 64, 44)};
    // The first six extras fill entries 10–15 and the other fourteen fill 232–245, so extra[6],
    // the grey 238, lands at 232.
    for (int i = 0; i < 6; ++i) t[10 + i] = extra[i];
    for (int i = 6; i < 20; ++i) t[232 + i - 6] = extra[i];
    return t;
}

int distance(QRgb a, QRgb b) {
    int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    // Squared distance weighted 3:4:2, so green differences count most and blue least; red 10
    // against black gives 3 * 100 = 300. The largest result, 9 * 255², fits in an int.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

QVector<QRgb> qtTable() {
    const auto& t = colourTable();
    return QVector<QRgb>(t.begin(), t.end());
}

}  // namespace

const std::array<QRgb, 256>& colourTable() {
    static const std::array<QRgb, 256> table = buildTable();
    return table;
}

// Scans all 256 entries; the strict comparison keeps the lowest index when two entries are equally
// close.
uint8_t nearestIndex(QRgb c) {
    const auto& t = colourTable();
    int best = 0, bestD = distance(c, t[0]);
    for (int i = 1; i < 256; ++i) {
        int d = distance(c, t[i]);
        if (d < bestD) best = i, bestD = d;
    }
    return uint8_t(best);
}

QImage indexedImage(int width, int height, uint8_t fill) {
    QImage img(width, height, QImage::Format_Indexed8);
    img.setColorTable(qtTable());
    img.fill(fill);
    return img;
}

QImage toIndexed(const QImage& source, bool dither) {
    QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    QImage out = indexedImage(w, h, 0);
    const auto& t = colourTable();
    // Each row holds w + 2 pixels with pixel x at slot x + 1, so spreading error to x - 1 and x +
    // 1 needs no edge checks; the two rows swap roles by the parity of y.
    std::vector<int> err((w + 2) * 2 * 3, 0);  // two rows of r,g,b error, 1/16 units
    for (int y = 0; y < h; ++y) {
        int* cur = &err[(y % 2) * (w + 2) * 3];
        int* next = &err[((y + 1) % 2) * (w + 2) * 3];
        // The row below must start from zero, since it still holds the error of two rows up.
        std::fill(next, next + (w + 2) * 3, 0);
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* o = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            if (dither) {
                // Stored error is in sixteenths and integer division truncates toward zero, so a
                // total of -14 adds nothing; clamping keeps the channel within 0–255.
                r = std::clamp(r + cur[(x + 1) * 3] / 16, 0, 255);
                g = std::clamp(g + cur[(x + 1) * 3 + 1] / 16, 0, 255);
                b = std::clamp(b + cur[(x + 1) * 3 + 2] / 16, 0, 255);
            }
            uint8_t idx = nearestIndex(qRgb(r, g, b));
            o[x] = idx;
            if (!dither) continue;
            // Floyd–Steinberg weights: 7/16 right, 3/16 below left, 5/16 below and 1/16 below
            // right; a red error of -2 puts -14 on the right neighbour.
            int e[3] = {r - qRed(t[idx]), g - qGreen(t[idx]), b - qBlue(t[idx])};
            for (int c = 0; c < 3; ++c) {
                cur[(x + 2) * 3 + c] += e[c] * 7;
                next[x * 3 + c] += e[c] * 3;
                next[(x + 1) * 3 + c] += e[c] * 5;
                next[(x + 2) * 3 + c] += e[c] * 1;
            }
        }
    }
    return out;
}

namespace {

void put16(QByteArray& b, int v) {
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}
void put32(QByteArray& b, uint32_t v) {
    put16(b, int(v & 0xffff));
    put16(b, int(v >> 16));
}

bool writeBmp(const QString& path, int w, int h, int bits, const QVector<QRgb>& colours,
              const std::function<int(int, int)>& pixel) {
    // Rows are padded to a multiple of four bytes: 10 pixels take 12 bytes at 8 bits and 4 bytes
    // at 1 bit.
    const int stride = ((w * bits + 31) / 32) * 4;
    // A 14-byte file header and a 40-byte info header, then four bytes per palette entry.
    const uint32_t headerSize = 14 + 40 + 4 * colours.size();
    const uint32_t imageSize = uint32_t(stride * h);
    QByteArray b;
    b.append("BM");
    put32(b, headerSize + imageSize);
    put32(b, 0);
    put32(b, headerSize);
    put32(b, 40);
    put32(b, uint32_t(w));
    // A positive height marks a bottom-up image, which is why rows are written from h - 1 down.
    put32(b, uint32_t(h));
    put16(b, 1);
    put16(b, bits);
    // Compression 0 means the pixels are stored uncompressed.
    put32(b, 0);
    put32(b, imageSize);
    // 2835 pixels per metre, about 72 dpi, on both axes.
    put32(b, 2835);
    put32(b, 2835);
    put32(b, uint32_t(colours.size()));
    put32(b, 0);
    // Palette entries are stored blue, green, red, then a zero byte.
    for (QRgb c : colours) {
        b.append(char(qBlue(c)));
        b.append(char(qGreen(c)));
        b.append(char(qRed(c)));
        b.append(char(0));
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(stride, 0);
        // In 1-bit rows the leftmost pixel is the highest bit of each byte.
        for (int x = 0; x < w; ++x) {
            if (bits == 8)
                row[x] = char(pixel(x, y));
            else if (pixel(x, y))
                row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
        }
        b.append(row);
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // Success needs every byte written, not only an opened file.
    return f.write(b) == b.size();
}

}  // namespace

bool writeBmp8(const QString& path, const QImage& indexed) {
    return writeBmp(path, indexed.width(), indexed.height(), 8, qtTable(),
                    [&](int x, int y) { return int(indexed.constScanLine(y)[x]); });
}

bool writeBmp1(const QString& path, const QImage& mono) {
    // Grey values of 128 and above become index 1, white, and lower values become index 0, black.
    const QImage m = mono.convertToFormat(QImage::Format_Grayscale8);
    return writeBmp(path, m.width(), m.height(), 1, {qRgb(0, 0, 0), qRgb(255, 255, 255)},
                    [&](int x, int y) { return m.constScanLine(y)[x] >= 128 ? 1 : 0; });
}

QImage readBmp(const QString& path) {
    // Decoding is left to Qt's own BMP reader.
    return QImage(path, "BMP");
}

}  // namespace art
