#include "view/screen_font.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "resources/embedded.h"
#include "resources/strings.h"

namespace {

struct Glyph {
    char32_t code;
    uint8_t advance;
    int8_t left, top;
    uint8_t width, height;
    std::size_t bits;  // offset of its first bit in the file's bit area
};

struct Face {
    int pixelHeight = 0, ascent = 0, cellHeight = 0;
    std::vector<Glyph> glyphs;  // sorted by code
};

struct Font {
    std::vector<Face> faces;
    std::span<const unsigned char> bits;
};

// Reads a glyph file; a damaged file gives a font without glyphs rather than
// reading out of bounds.
Font readFont(std::span<const unsigned char> d) {
    Font f;
    if (d.size() < 6 || !std::equal(d.begin(), d.begin() + 4, "KVGL")) return f;
    const std::size_t count = d[5];
    std::size_t pos = 6, index = 6 + 8 * count;
    if (index > d.size()) return f;
    auto u32 = [&](std::size_t at, int bytes) {
        uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | d[at + std::size_t(i)];
        return v;
    };
    std::size_t bitCount = 0;
    for (std::size_t s = 0; s < count; ++s, pos += 8) {
        Face face;
        face.pixelHeight = d[pos];
        face.ascent = d[pos + 1];
        face.cellHeight = d[pos + 2];
        const std::size_t glyphs = u32(pos + 4, 4);
        if (index + 8 * glyphs > d.size()) return Font{};
        for (std::size_t g = 0; g < glyphs; ++g, index += 8) {
            Glyph glyph{u32(index, 3),
                        d[index + 3],
                        int8_t(d[index + 4]),
                        int8_t(d[index + 5]),
                        d[index + 6],
                        d[index + 7],
                        bitCount};
            bitCount += (std::size_t(glyph.width) * glyph.height + 7) / 8 * 8;
            face.glyphs.push_back(glyph);
        }
        f.faces.push_back(std::move(face));
    }
    if (index + bitCount / 8 > d.size()) return Font{};
    f.bits = d.subspan(index);
    return f;
}

// The screen font, and the Latin face English draws its Latin text in, each
// read once.
const Font& screenFont() {
    static const Font font = readFont(embeddedFile("glyphs.bin"));
    return font;
}

const Font& latinFont() {
    static const Font font = readFont(embeddedFile("en/glyphs.bin"));
    return font;
}

const Face* faceFor(int pixelHeight, const Font& font = screenFont()) {
    for (const Face& face : font.faces)
        if (face.pixelHeight == pixelHeight) return &face;
    return nullptr;
}

const Glyph* glyphFor(const Face& face, char32_t code) {
    auto it = std::lower_bound(face.glyphs.begin(), face.glyphs.end(), code,
                               [](const Glyph& g, char32_t c) { return g.code < c; });
    return it != face.glyphs.end() && it->code == code ? &*it : nullptr;
}

// A glyph and the bits it points into.
struct Found {
    const Glyph* glyph;
    std::span<const unsigned char> bits;
};

// The glyph of `c` in the screen font's `face`; in English a Latin character
// comes from the Latin face of the same height.
Found findGlyph(const Face& face, char32_t c) {
    if (currentLanguage() == Language::English)
        if (const Face* latin = faceFor(face.pixelHeight, latinFont()))
            if (const Glyph* g = glyphFor(*latin, c)) return {g, latinFont().bits};
    return {glyphFor(face, c), screenFont().bits};
}

// The next character of UTF-8 text; a malformed sequence gives U+FFFD and
// skips one byte.
char32_t nextChar(const std::string& s, std::size_t& i) {
    const uint8_t b = uint8_t(s[i]);
    const int extra = b < 0x80             ? 0
                      : (b & 0xE0) == 0xC0 ? 1
                      : (b & 0xF0) == 0xE0 ? 2
                      : (b & 0xF8) == 0xF0 ? 3
                                           : -1;
    if (extra == 0) {
        ++i;
        return b;
    }
    if (extra < 0 || i + std::size_t(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = char32_t(b & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        const uint8_t next = uint8_t(s[i + std::size_t(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = c << 6 | (next & 0x3F);
    }
    i += std::size_t(extra) + 1;
    return c;
}

// What a character the font lacks advances: nothing for a control
// character, a full-width cell for anything beyond Latin, half of it
// otherwise.
int missingAdvance(const Face& face, char32_t c) {
    if (c < 0x20) return 0;
    return c < 0x2000 ? face.pixelHeight / 2 : face.pixelHeight;
}

}  // namespace

void drawScreenText(Surface& dc, const ScreenRect& box, int x, int y, const std::string& utf8,
                    int pixelHeight, uint8_t index) {
    const Face* face = faceFor(pixelHeight);
    if (!face || utf8.empty()) return;
    // The text is clipped to its own cell, as one picture of the whole line
    // would be: the advance plus a pixel of overhang on each side.
    const int cellRight = x + screenTextWidth(utf8, pixelHeight) + 2;
    const int cellBottom = y + face->cellHeight;
    const int clipLeft = std::max({0, x, box.left}), clipTop = std::max({0, y, box.top});
    const int clipRight = std::min({dc.width, cellRight, box.right});
    const int clipBottom = std::min({dc.height, cellBottom, box.bottom});
    int pen = x;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = nextChar(utf8, i);
        const auto [g, bits] = findGlyph(*face, c);
        if (!g) {
            pen += missingAdvance(*face, c);
            continue;
        }
        const int gx = pen + g->left, gy = y + g->top;
        for (int row = 0; row < g->height; ++row) {
            const int ty = gy + row;
            if (ty < clipTop || ty >= clipBottom) continue;
            for (int col = 0; col < g->width; ++col) {
                const int tx = gx + col;
                if (tx < clipLeft || tx >= clipRight) continue;
                const std::size_t bit = g->bits + std::size_t(row) * g->width + std::size_t(col);
                if (bits[bit / 8] & (0x80 >> (bit % 8))) dc.row(ty)[tx] = index;
            }
        }
        pen += g->advance;
    }
    dc.markChanged(clipLeft, clipTop, clipRight - clipLeft, clipBottom - clipTop);
}

namespace {

// Japanese line breaking: what may not begin a line, and what may not end one.
bool mayNotStartLine(char32_t c) {
    static constexpr std::u32string_view closing =
        U"、。，．・：；？！ー―‐…‥」』）］｝〕〉》】〙〗’”゛゜ヽヾゝゞ々〻"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
        U"）］｝，．：；？！｡｣､･ｰﾞﾟｧｨｩｪｫｯｬｭｮ"
        U",.:;?!)]}%";
    return closing.find(c) != std::u32string_view::npos;
}

bool mayNotEndLine(char32_t c) {
    static constexpr std::u32string_view opening = U"「『（［｛〔〈《【〘〖‘“｢([{";
    return opening.find(c) != std::u32string_view::npos;
}

}  // namespace

std::vector<std::string> wrapScreenText(const std::string& utf8, int width, int pixelHeight,
                                        bool atBlanks) {
    // Every character: where it starts and what it is.
    std::vector<std::pair<std::size_t, char32_t>> chars;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t at = i;
        chars.emplace_back(at, nextChar(utf8, i));
    }
    auto bytesOf = [&](std::size_t from, std::size_t to) {
        const std::size_t begin = chars[from].first;
        const std::size_t end = to < chars.size() ? chars[to].first : utf8.size();
        return utf8.substr(begin, end - begin);
    };
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < chars.size()) {
        // The most characters the line holds.
        std::size_t end = start + 1;
        while (end < chars.size() && screenTextWidth(bytesOf(start, end + 1), pixelHeight) <= width)
            ++end;
        if (end < chars.size() && atBlanks) {
            std::size_t b = end;
            while (b > start && chars[b].second != U' ') --b;
            if (b > start) {
                lines.push_back(bytesOf(start, b));
                start = b + 1;
                continue;
            }
        }
        if (end < chars.size()) {
            // Move the break back over what may not start the next line or
            // end this one, keeping at least one character on this line.
            std::size_t b = end;
            while (b > start + 1 &&
                   (mayNotStartLine(chars[b].second) || mayNotEndLine(chars[b - 1].second)))
                --b;
            if (b > start + 1 || !mayNotStartLine(chars[b].second)) end = b;
        }
        lines.push_back(bytesOf(start, end));
        start = end;
    }
    return lines;
}

int screenTextWidth(const std::string& utf8, int pixelHeight) {
    const Face* face = faceFor(pixelHeight);
    if (!face) return 0;
    int w = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = nextChar(utf8, i);
        const Glyph* g = findGlyph(*face, c).glyph;
        w += g ? g->advance : missingAdvance(*face, c);
    }
    return w;
}
