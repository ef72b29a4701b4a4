// The game's screen font as a glyph file: every character a save file can
// carry (the whole Shift-JIS repertoire) and every character of the string
// table, rasterized without anti-aliasing from IPAGothic at the four pixel
// heights the game draws text in. The game draws text from this file, so a
// picture never depends on the fonts of the machine it runs on.
//
// A second file, en/glyphs.bin, holds the Latin characters again from
// Liberation Sans, which English draws its Latin text in: crisper and
// narrower at these sizes than IPAGothic's. Its glyphs sit on IPAGothic's
// baseline in IPAGothic's cell, so that either face lines up in the same boxes.
//
// File layout (little-endian):
//   "KVGL", version (1 byte), number of sizes (1 byte)
//   per size: pixel height, ascent, cell height, 0 (4 bytes), glyph count (4 bytes)
//   then per size, glyphs sorted by code point:
//     code point (3 bytes), advance, left, top (signed), width, height (1 byte each)
//   then per size, per glyph, width x height bits, row by row, most significant bit first,
//   rounded up to whole bytes.
// `left` and `top` place the glyph's bitmap against the pen position and the
// top of the text's cell; the cell is `cell height` rows high.
#include <iconv.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "resources/strings.h"

namespace {

const int kHeights[] = {9, 11, 12, 18};
constexpr int kPad = 8;  // room around a glyph for overhangs while measuring its ink

const QString kJapaneseFace = QStringLiteral("IPAGothic");
const QString kLatinFace = QStringLiteral("Liberation Sans");

QFont screenFont(const QString& family, int pixelHeight) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Every character that Shift-JIS (Windows code page 932) can encode: all a
// nation name can hold once it has been through a save file.
std::set<char32_t> shiftJisRepertoire() {
    std::set<char32_t> out;
    iconv_t cd = iconv_open("CP932", "UTF-32LE");
    if (cd == iconv_t(-1)) {
        std::perror("iconv_open");
        std::exit(1);
    }
    for (char32_t c = 0x20; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000) continue;
        char32_t u = c;
        char* in = reinterpret_cast<char*>(&u);
        char bytes[8];
        char* outp = bytes;
        std::size_t inLeft = sizeof u, outLeft = sizeof bytes;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &in, &inLeft, &outp, &outLeft) != std::size_t(-1) && inLeft == 0)
            out.insert(c);
    }
    iconv_close(cd);
    return out;
}

struct Glyph {
    char32_t code;
    int advance, left, top, width, height;
    std::vector<bool> bits;
};

// The glyph of `code` with its baseline `ascent` rows below the top of the cell.
Glyph rasterize(const QFont& font, const QFontMetrics& metrics, int ascent, char32_t code) {
    const QString text = QString::fromUcs4(&code, 1);
    Glyph g{code, metrics.horizontalAdvance(text), 0, 0, 0, 0, {}};
    const int w = g.advance + 2 * kPad + 2, h = std::max(metrics.height(), ascent) + 2 * kPad + 2;
    QImage mask(w, h, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(kPad, kPad + ascent, text);
    }
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (mask.constScanLine(y)[x] >= 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return g;  // no ink: a space
    g.left = x0 - kPad;
    g.top = y0 - kPad;
    g.width = x1 - x0 + 1;
    g.height = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) g.bits.push_back(mask.constScanLine(y)[x] >= 128);
    return g;
}

void put32(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

// Writes the glyph file of `codes` in `family` at every height, in the cells of
// IPAGothic at that height.
bool writeGlyphFile(const std::string& path, const std::set<char32_t>& codes,
                    const QString& family) {
    std::string header = "KVGL", index, bits;
    header.push_back(1);
    header.push_back(char(std::size(kHeights)));
    for (int height : kHeights) {
        const QFont font = screenFont(family, height);
        const QFontMetrics metrics(font), cell(screenFont(kJapaneseFace, height));
        for (const QFont& f : {font, screenFont(kJapaneseFace, height)})
            if (QFontInfo(f).family() != f.family()) {
                std::fprintf(stderr, "make-glyphs: the font %s is not installed\n",
                             qPrintable(f.family()));
                return false;
            }
        header.push_back(char(height));
        header.push_back(char(cell.ascent()));
        header.push_back(char(cell.height() + 2));
        header.push_back(0);
        // A character the font lacks would come from whatever other font the
        // machine has: it is left out and drawn as a blank.
        const QRawFont raw = QRawFont::fromFont(font);
        std::vector<char32_t> present;
        for (char32_t code : codes)
            if (raw.supportsCharacter(uint(code))) present.push_back(code);
        put32(header, uint32_t(present.size()), 4);
        for (char32_t code : present) {
            const Glyph g = rasterize(font, metrics, cell.ascent(), code);
            put32(index, code, 3);
            for (int v : {g.advance, g.left, g.top, g.width, g.height}) index.push_back(char(v));
            uint8_t byte = 0;
            int n = 0;
            for (bool b : g.bits) {
                byte = uint8_t(byte << 1 | (b ? 1 : 0));
                if (++n == 8) {
                    bits.push_back(char(byte));
                    byte = 0;
                    n = 0;
                }
            }
            if (n) bits.push_back(char(byte << (8 - n)));
        }
    }
    std::ofstream out(path, std::ios::binary);
    out << header << index << bits;
    if (!out) {
        std::fprintf(stderr, "make-glyphs: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s: %zu bytes\n", path.c_str(), header.size() + index.size() + bits.size());
    return true;
}

// The characters English text is drawn in from the Latin face: ASCII,
// Latin-1 and Latin Extended-A letters and the typographic punctuation.
std::set<char32_t> latinRepertoire() {
    std::set<char32_t> out;
    for (char32_t c = 0x20; c < 0x7F; ++c) out.insert(c);
    for (char32_t c = 0xA0; c < 0x180; ++c) out.insert(c);
    for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026})
        out.insert(c);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-glyphs OUTPUT-FOLDER\n");
        return 2;
    }
    std::set<char32_t> codes = shiftJisRepertoire();
    for (int id = 0; id < 2000; ++id) {
        const QString s = QString::fromUtf8(loadString(static_cast<StringId>(id)));
        for (char32_t c : s.toUcs4())
            if (c >= 0x20) codes.insert(c);
    }
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder + "/en");
    return writeGlyphFile(folder + "/glyphs.bin", codes, kJapaneseFace) &&
                   writeGlyphFile(folder + "/en/glyphs.bin", latinRepertoire(), kLatinFace)
               ? 0
               : 1;
}
