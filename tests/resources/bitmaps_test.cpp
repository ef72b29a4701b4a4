// The interface and map bitmaps against what the drawing code relies on:
// sizes, depths, the shared colour table, the layouts it copies from, and
// that the generator reproduces the committed files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <set>

#include "core/scenario.h"
#include "core/state.h"
#include "land.h"
#include "palette.h"
#include "view/menu_table.h"

namespace {

// Root of the committed artwork. Every file name in the tables below is appended to it directly,
// so it has to end with a slash.
const QString kArt = QStringLiteral(KORVANE_SOURCE_DIR "/game/resources/art/");

// One committed bitmap, given by its path under kArt, with the width, height and bits per pixel
// its header must state.
struct Expected {
    const char* file;
    int width, height, bits;
};
// Both the header test and the generator test walk this list. A file added here must exist in the
// committed art and must also be written by the generator.
const Expected kBitmaps[] = {
    {"101-world-map.bmp", 640, 240, 8},
    {"102-play-panel.bmp", 640, 202, 8},
    {"103-parts.bmp", 540, 352, 8},
    {"104-city-names.bmp", 128, 560, 8},
    {"105-label-masks.bmp", 136, 420, 1},
    {"106-battle-panel.bmp", 640, 202, 8},
    {"108-ten-key.bmp", 91, 275, 8},
    {"109-icons.bmp", 356, 16, 8},
    {"110-icon-masks.bmp", 356, 16, 1},
    {"111-date-window.bmp", 176, 48, 8},
    {"112-report-window.bmp", 320, 112, 8},
    {"158-hatch.bmp", 8, 8, 1},
    {"173-market-chart.bmp", 232, 165, 8},
    {"174-opening-panel.bmp", 640, 202, 8},
    // The English versions of those that carry text.
    {"en/102-play-panel.bmp", 640, 202, 8},
    {"en/103-parts.bmp", 540, 352, 8},
    {"en/104-city-names.bmp", 128, 560, 8},
    {"en/105-label-masks.bmp", 136, 420, 1},
    {"en/106-battle-panel.bmp", 640, 202, 8},
    {"en/111-date-window.bmp", 176, 48, 8},
    {"en/173-market-chart.bmp", 232, 165, 8},
    {"en/174-opening-panel.bmp", 640, 202, 8},
};

// Returns the whole file, or an empty array if it cannot be opened. Callers then fail a size check
// or a byte comparison instead of crashing on the open.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads an unsigned little-endian field of `size` bytes, from the highest byte down. Example:
// bytes 80 02 00 00 at offset 18 give ((0*256+0)*256+2)*256+128 = 640.
int le(const QByteArray& b, int at, int size) {
    int v = 0;
    for (int i = size - 1; i >= 0; --i) v = v * 256 + uchar(b[at + i]);
    return v;
}

// Palette indices of a committed 8-bit bitmap, row 0 at the top.
QImage load(const char* file) {
    // Relies on art::readBmp keeping the stored palette indices, so pixelIndex can be compared
    // with colour-table positions.
    return art::readBmp(kArt + file);
}

// The bits of a committed 1-bit bitmap as stored (1 = set), row 0 at the top.
class Mask {
  public:
    // Reads the standard BMP header fields: pixel-data offset at byte 10, width at 18 and height
    // at 22. The height is taken as positive, meaning the rows are stored bottom-up.
    explicit Mask(const char* file) : bytes_(fileBytes(kArt + file)) {
        width_ = le(bytes_, 18, 4);
        height_ = le(bytes_, 22, 4);
        offset_ = le(bytes_, 10, 4);
        // Each 1-bit row is padded to a multiple of four bytes. Width 136 gives (136+31)/32*4 = 20
        // bytes; width 356 gives 48; width 8 gives 4.
        stride_ = (width_ + 31) / 32 * 4;
    }
    int pixelIndex(int x, int y) const {
        // Stored rows run bottom-up, so top row y sits at stored row height-1-y. Pixel x is in
        // byte x/8 with the most significant bit first. For x=10 that is byte 1, shifted right by
        // 5.
        const uchar b = uchar(bytes_[offset_ + (height_ - 1 - y) * stride_ + x / 8]);
        return (b >> (7 - x % 8)) & 1;
    }

  private:
    QByteArray bytes_;
    // Cached from the header by the constructor; pixelIndex uses them for every lookup.
    int width_, height_, offset_, stride_;
};

// Checks each committed file's header against kBitmaps. For 8-bit files it also checks that the
// palette is exactly the shared table that drawing code indexes into.
TEST(Bitmaps, SizesDepthsAndTheSharedColourTable) {
    const auto& table = art::colourTable();
    for (const Expected& e : kBitmaps) {
        SCOPED_TRACE(e.file);
        const QByteArray b = fileBytes(kArt + e.file);
        // 54 bytes is the 14-byte file header plus the 40-byte info header. Anything shorter
        // cannot hold the fields read below.
        ASSERT_GT(b.size(), 54);
        EXPECT_EQ(b.left(2), QByteArray("BM"));
        EXPECT_EQ(le(b, 18, 4), e.width);
        EXPECT_EQ(le(b, 22, 4), e.height);  // positive: bottom-up rows
        EXPECT_EQ(le(b, 28, 2), e.bits);
        EXPECT_EQ(le(b, 30, 4), 0);  // uncompressed
        // 1-bit masks carry no 256-entry palette and are not compared with the table.
        if (e.bits != 8) continue;
        // The colours-used field must say 256, so that all table entries are stored.
        const int colours = le(b, 46, 4);
        ASSERT_EQ(colours, 256);
        for (int i = 0; i < 256; ++i) {
            // Palette entries follow the 54 header bytes at four bytes each: blue, green, red,
            // then a reserved byte. Entry 1 occupies bytes 58..61, with its red at byte 60.
            const QRgb c =
                qRgb(uchar(b[54 + 4 * i + 2]), uchar(b[54 + 4 * i + 1]), uchar(b[54 + 4 * i]));
            ASSERT_EQ(c, table[i]) << "entry " << i;
        }
    }
}

// Pins the table entries that drawing code names by index, and requires the five nation colours to
// be present somewhere in it.
TEST(ColourTable, StaticEntriesPanelGreyAndNationColours) {
    const auto& t = art::colourTable();
    const QRgb statics[20] = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),     qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128),   qRgb(192, 192, 192),
        qRgb(192, 220, 192), qRgb(166, 202, 240), qRgb(255, 251, 240), qRgb(160, 160, 164),
        qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255),   qRgb(255, 255, 255)};
    // The twenty fixed colours are split: the first ten sit at indices 0..9 and the last ten at
    // 246..255.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(t[i], statics[i]) << i;
        EXPECT_EQ(t[246 + i], statics[10 + i]) << 246 + i;
    }
    // Index 188 is the panel grey; the parts test expects it at pixel (0,0).
    EXPECT_EQ(t[188], qRgb(204, 204, 204));
    // Only presence is checked, so the nation colours may sit at any index.
    for (QRgb nation : {qRgb(255, 0, 0), qRgb(204, 255, 0), qRgb(0, 255, 102), qRgb(0, 102, 255),
                        qRgb(204, 0, 255)})
        EXPECT_NE(std::find(t.begin(), t.end(), nation), t.end());
}

// Checks the regions of the parts bitmap that drawing code copies from by fixed coordinates, in
// both languages.
TEST(Bitmaps, PartsBitmapLayout) {
    for (const char* file : {"103-parts.bmp", "en/103-parts.bmp"}) {
        SCOPED_TRACE(file);
        const QImage parts = load(file);
        const auto& t = art::colourTable();
        EXPECT_EQ(parts.pixelIndex(0, 0), 188) << "the panel colour is taken from pixel (0,0)";

        // Nation squares: black outline, the nation colour inside.
        const QRgb nations[5] = {qRgb(255, 0, 0), qRgb(204, 255, 0), qRgb(0, 255, 102),
                                 qRgb(0, 102, 255), qRgb(204, 0, 255)};
        // Five 8x8 squares start at (432,296), one per nation. Square 2, for example, spans x
        // 448..455.
        for (int n = 0; n < 5; ++n)
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    const QRgb c = t[parts.pixelIndex(432 + 8 * n + x, 296 + y)];
                    const bool edge = x == 0 || y == 0 || x == 7 || y == 7;
                    ASSERT_EQ(c, edge ? qRgb(0, 0, 0) : nations[n])
                        << "nation " << n << " at " << x << "," << y;
                }

        // Digit cells: each glyph has ink, stays on the panel colour, and the ten
        // digits, the asterisk and the blank are told apart.
        auto cell = [&](int x, int y, int w, int h) {
            // Collects a rectangle's palette indices row by row, so two cells can be compared, or
            // stored in a set, by their content.
            QByteArray bytes;
            for (int yy = 0; yy < h; ++yy)
                for (int xx = 0; xx < w; ++xx) bytes.append(char(parts.pixelIndex(x + xx, y + yy)));
            return bytes;
        };
        // A cell has ink when at least one pixel differs from the panel index 188.
        auto ink = [](const QByteArray& c) { return c.count(char(188)) < c.size(); };
        std::set<QByteArray> large, small;
        // Large digits are 8x16 cells at y 296 and small digits 7x14 cells at y 312. Large 9 spans
        // x 288..295 and small 9 spans x 279..285.
        for (int d = 0; d < 10; ++d) {
            const QByteArray l = cell(216 + 8 * d, 296, 8, 16), s = cell(216 + 7 * d, 312, 7, 14);
            EXPECT_TRUE(ink(l) && ink(s)) << d;
            large.insert(l);
            small.insert(s);
        }
        // The asterisk follows each digit row: the large one at x 296, the small one at x 289. The
        // 3-pixel decimal point at 286..288 sits between small 9 and the small asterisk.
        large.insert(cell(296, 296, 8, 16));
        small.insert(cell(289, 312, 7, 14));
        // Identical cells collapse in the set, so 11 entries means all ten digits and the asterisk
        // are distinct.
        EXPECT_EQ(large.size(), 11u);
        EXPECT_EQ(small.size(), 11u);
        EXPECT_FALSE(ink(cell(296, 312, 8, 16))) << "the blank is empty";
        EXPECT_TRUE(ink(cell(286, 312, 3, 14))) << "the decimal point";
        // The amount display is cleared to the panel colour inside its frame.
        EXPECT_FALSE(ink(cell(108 + 16, 296 + 8, 76, 16)));

        // Every menu image is a framed tile exactly at its rectangle, with a
        // caption or picture inside, in the normal, pressed and (where used)
        // dimmed rows.
        for (int e = 0; e < kMenuEntryCount; ++e) {
            // The rectangle's right and bottom are exclusive; the frame is read at right-1 and
            // bottom-1.
            const MenuRect r = menuTable[e].imageRect;
            // Entry 0 is only skipped after its rectangle has been read.
            if (e == 0) continue;  // the whole bar: its five categories are checked one by one
            // The pressed copy of each tile lies kMenuPressedShift rows below the normal one.
            std::vector<int> shifts = {0, kMenuPressedShift};
            // Only entries 1..4 and 11..15 have a dimmed copy to check.
            if (e <= 4 || (e >= 11 && e <= 15)) shifts.push_back(kMenuDimmedShift);
            for (int shift : shifts) {
                SCOPED_TRACE(testing::Message() << "entry " << e << " shift " << shift);
                for (int x = r.left; x < r.right; ++x) {
                    // Index 0, black in the table, must run along all four edges of the tile.
                    ASSERT_EQ(parts.pixelIndex(x, r.top + shift), 0);
                    ASSERT_EQ(parts.pixelIndex(x, r.bottom - 1 + shift), 0);
                }
                for (int y = r.top; y < r.bottom; ++y) {
                    ASSERT_EQ(parts.pixelIndex(r.left, y + shift), 0);
                    ASSERT_EQ(parts.pixelIndex(r.right - 1, y + shift), 0);
                }
                // The face is inset 3 pixels on every side. At least two distinct indices there
                // means it is not a flat fill.
                const QByteArray inside =
                    cell(r.left + 3, r.top + 3 + shift, r.right - r.left - 6, r.bottom - r.top - 6);
                std::set<char> colours(inside.begin(), inside.end());
                EXPECT_GE(colours.size(), 2u) << "a caption or picture on the face";
            }
        }
    }
    // The digits, seasons and squares are the same in either language.
    const QImage japanese = load("103-parts.bmp"), english = load("en/103-parts.bmp");
    // The strip 216..539 by 296..327 reaches the image's right edge. It holds the digits and the
    // squares, which must not differ between the two files.
    EXPECT_EQ(japanese.copy(216, 296, 324, 32), english.copy(216, 296, 324, 32));
}

// Checks the menu tree's structure against the command phases and the caption tables.
TEST(MenuTable, TreeAndCommandsAgree) {
    // Children are consecutive and name their parent; the 23 leaves start
    // the 23 command phases 6..28, each once; every entry from 8 on has a
    // caption for its image.
    std::set<int> phases;
    for (int e = 0; e < kMenuEntryCount; ++e) {
        const MenuEntry& m = menuTable[e];
        // With childCount 0 this range is empty, so a leaf checks nothing here.
        for (int c = m.firstChild; c < m.firstChild + m.childCount; ++c)
            EXPECT_EQ(menuTable[c].parent, e) << c;
        // Entries below 11 never count as leaves, even when they have no children.
        const bool leaf = e >= 11 && m.childCount == 0;
        EXPECT_EQ(menuCommandPhase(e).has_value(), leaf) << e;
        // Repeated phases collapse in the set. 23 distinct values with minimum 6 and maximum 28
        // can only be 6..28.
        if (leaf) phases.insert(phaseIndex(*menuCommandPhase(e)));
        if (e >= 8) {
            EXPECT_STRNE(menuCaptions[e], "") << e;
            EXPECT_STRNE(englishMenuCaptions[e], "") << e;
        }
    }
    EXPECT_EQ(phases.size(), 23u);
    EXPECT_EQ(*phases.begin(), 6);
    EXPECT_EQ(*phases.rbegin(), 28);
    // The root alone has no parent.
    EXPECT_EQ(menuTable[0].parent, -1);
}

// A Japanese label fills its label rectangle; an English one is as wide as
// its name, up to 68 pixels, from the left edge of its image.
TEST(Bitmaps, CityNamesAndMapLabels) {
    // The empty folder is the Japanese art and "en/" the English.
    for (const QString folder : {"", "en/"}) {
        SCOPED_TRACE(folder.toStdString());
        const bool english = !folder.isEmpty();
        const QImage names = load(qPrintable(folder + "104-city-names.bmp"));
        const Mask labels(qPrintable(folder + "105-label-masks.bmp"));
        // Fills game.cities, whose label and marker rectangles are read below.
        loadScenario();
        std::set<QByteArray> seen;
        for (int c = 0; c < kCityCount; ++c) {
            SCOPED_TRACE(testing::Message() << "city " << c);
            QByteArray name;
            // Each city's name is a 128x16 strip, with city c starting at row 16c.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 128; ++x) name.append(char(names.pixelIndex(x, 16 * c + y)));
            // Black is index 0. Requiring more than 20 such pixels rejects a blank strip.
            EXPECT_GT(name.count(char(0)), 20) << "black letters";
            seen.insert(name);

            const MapRect r = game.cities[c].labelRect;
            // English labels are checked against the full 68 columns. Japanese labels are checked
            // against their own rectangle's width.
            const int w = english ? 68 : r.right - r.left;
            // Mask rows are 12 per city, so each label rectangle must be exactly 12 tall.
            ASSERT_EQ(r.bottom - r.top, 12);
            int letters = 0, silhouette = 0, leftmost = 68, rightmost = -1;
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 68; ++x) {
                    // Each mask row has two 68-wide halves. In the left half, 1 marks a letter; in
                    // the right half, 0 marks the silhouette.
                    const bool letter = labels.pixelIndex(x, 12 * c + y) == 1;
                    const bool inside = labels.pixelIndex(68 + x, 12 * c + y) == 0;
                    if (letter) {
                        ++letters;
                        EXPECT_TRUE(inside)
                            << "a letter outside its silhouette at " << x << "," << y;
                    }
                    if (inside)
                        ++silhouette, leftmost = std::min(leftmost, x),
                                      rightmost = std::max(rightmost, x);
                    // For English w is 68, so this check never fires there.
                    if (x >= w) {
                        EXPECT_FALSE(inside || letter) << "beyond the label's width at " << x;
                    }
                }
            // Every label must have some letters, and more silhouette than letters.
            EXPECT_GT(letters, 15);
            EXPECT_GT(silhouette, letters);
            // A Japanese label of width 40 must have silhouette reaching column 32 or beyond.
            if (english)
                EXPECT_EQ(leftmost, 0) << "the label starts at its image's left edge";
            else
                EXPECT_GE(rightmost, w - 8) << "the label fills its width";
        }
        // Identical name strips collapse in the set, so its size proves that every city's strip is
        // distinct.
        EXPECT_EQ(seen.size(), size_t(kCityCount));
    }
}

// Checks that the mask covers every icon pixel, that every slot is used, and which way two missile
// images point.
TEST(Bitmaps, IconMasksCoverTheirIcons) {
    const QImage icons = load("109-icons.bmp");
    const Mask masks("110-icon-masks.bmp");
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 356; ++x)
            if (icons.pixelIndex(x, y) != 0) {
                ASSERT_EQ(masks.pixelIndex(x, y), 0) << x << "," << y;
            }
    // Every slot holds an icon: 12 missile directions, 6 explosion frames,
    // the two submarines, the pip, the two list marks and the star.
    struct Slot {
        int x, y, w, h;
    };
    std::vector<Slot> iconPlaces;
    // Twenty 16x16 slots fill x 0..319. The pip (8x16 at 320), two stacked 12x8 marks at 328 and
    // the star (16x16 at 340) end exactly at width 356.
    for (int k = 0; k < 20; ++k) iconPlaces.push_back({16 * k, 0, 16, 16});
    iconPlaces.insert(iconPlaces.end(),
                      {{320, 0, 8, 16}, {328, 0, 12, 8}, {328, 8, 12, 8}, {340, 0, 16, 16}});
    for (const Slot& s : iconPlaces) {
        int covered = 0;
        for (int y = s.y; y < s.y + s.h; ++y)
            for (int x = s.x; x < s.x + s.w; ++x) covered += masks.pixelIndex(x, y) == 0;
        // More than 6 covered pixels counts as an icon being present.
        EXPECT_GT(covered, 6) << "slot at " << s.x << "," << s.y;
    }
    // Image 0 points up, image 3 right: the nose (red) is in the top half of
    // image 0 and the right half of image 3.
    auto redAt = [&](int k, bool (*where)(int, int)) {
        int n = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (art::colourTable()[icons.pixelIndex(16 * k + x, y)] == qRgb(255, 0, 0) &&
                    where(x, y))
                    ++n;
        return n;
    };
    EXPECT_GT(redAt(0, [](int, int y) { return y < 8; }), 0);
    EXPECT_EQ(redAt(0, [](int, int y) { return y >= 8; }), 0);
    EXPECT_GT(redAt(3, [](int x, int) { return x >= 8; }), 0);
    EXPECT_EQ(redAt(3, [](int x, int) { return x < 8; }), 0);
}

// A pixel is set where x+y is even, so (0,0) is set.
TEST(Bitmaps, HatchIsACheckerboardStartingSet) {
    const Mask hatch("158-hatch.bmp");
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(hatch.pixelIndex(x, y), (x + y) % 2 == 0 ? 1 : 0) << x << "," << y;
}

TEST(Bitmaps, TenKeyPadHasThreeStatesOfFramedKeys) {
    const QImage pad = load("108-ten-key.bmp");
    // Each key is given as {left, top, right, bottom}, with exclusive right and bottom, inside a
    // 91x91 block.
    const int keys[15][4] = {{0, 69, 23, 91},  {0, 46, 23, 69},  {23, 46, 46, 69}, {46, 46, 69, 69},
                             {0, 23, 23, 46},  {23, 23, 46, 46}, {46, 23, 69, 46}, {0, 0, 23, 23},
                             {23, 0, 46, 23},  {46, 0, 69, 23},  {23, 69, 46, 91}, {69, 0, 91, 23},
                             {69, 23, 91, 46}, {69, 46, 91, 69}, {46, 69, 91, 91}};
    for (int state = 0; state < 3; ++state)
        for (const auto& k : keys) {
            // The three states are stacked 92 rows apart; 92*2+91 = 275 matches the file's height.
            const int top = k[1] + 92 * state;
            // Only the top-left and bottom-right corners of each key are checked for index 0.
            EXPECT_EQ(pad.pixelIndex(k[0], top), 0);
            EXPECT_EQ(pad.pixelIndex(k[2] - 1, top + k[3] - k[1] - 1), 0);
        }
    // Returns one whole 91x91 state block, so the states can be compared with each other.
    auto state = [&](int s) {
        QByteArray b;
        for (int y = 0; y < 91; ++y)
            for (int x = 0; x < 91; ++x) b.append(char(pad.pixelIndex(x, 92 * s + y)));
        return b;
    };
    EXPECT_NE(state(0), state(1));
    EXPECT_NE(state(0), state(2));
    EXPECT_NE(state(1), state(2));
}

// Checks the world map against the game's sea grid: sea cells must show sea colours, and land
// cells mostly land.
TEST(Bitmaps, EverySeaCellsMarkerSquareLiesOnSea) {
    const QImage map = load("101-world-map.bmp");
    std::set<int> sea;
    // The six sea blues are mapped to their nearest table indices. If two map to the same index,
    // the set keeps only one.
    for (QRgb c : {qRgb(14, 36, 82), qRgb(20, 54, 108), qRgb(30, 74, 136), qRgb(44, 98, 162),
                   qRgb(66, 124, 186), qRgb(104, 156, 206)})
        sea.insert(art::nearestIndex(c));
    int seaCells = 0;
    for (int row = 0; row < kSeaRows; ++row)
        for (int col = 0; col < kSeaCols; ++col) {
            if (!isSeaCell(row, col)) continue;
            ++seaCells;
            // The marker square is the inner 8x8 of each 16x16 cell. Row 2, column 5 gives y
            // 36..43 and x 84..91.
            for (int y = row * 16 + 4; y < row * 16 + 12; ++y)
                for (int x = col * 16 + 4; x < col * 16 + 12; ++x)
                    ASSERT_TRUE(sea.count(map.pixelIndex(x, y)))
                        << "cell " << row << "," << col << " pixel " << x << "," << y;
        }
    EXPECT_GT(seaCells, 300);
    // The land is there too: most land cells are mostly land.
    int landish = 0, landCells = 0;
    for (int row = 0; row < kSeaRows; ++row)
        for (int col = 0; col < kSeaCols; ++col) {
            if (isSeaCell(row, col)) continue;
            ++landCells;
            int n = 0;
            for (int y = row * 16; y < row * 16 + 16; ++y)
                for (int x = col * 16; x < col * 16 + 16; ++x)
                    n += !sea.count(map.pixelIndex(x, y));
            // A land cell counts when more than half of its 256 pixels are not sea indices.
            landish += n > 128;
        }
    // More than 70% of land cells must count. With 100 land cells, at least 71 must.
    EXPECT_GT(landish * 10, landCells * 7);
}

// Projects each city's real coordinates onto the map and checks that the point lands in its
// marker.
TEST(WorldMapProjection, EveryCityMarkerCoversItsRealPlace) {
    // Latitude and longitude of the 35 cities, in city-id order.
    const double places[kCityCount][2] = {
        {21.31, -157.86}, {-17.54, -149.57}, {61.22, -149.90}, {47.61, -122.33}, {34.05, -118.24},
        {8.98, -79.52},   {-12.05, -77.04},  {40.71, -74.01},  {-34.60, -58.38}, {-22.91, -43.17},
        {64.15, -21.94},  {14.72, -17.47},   {51.51, -0.13},   {6.52, 3.38},     {52.52, 13.40},
        {41.90, 12.50},   {-33.92, 18.42},   {30.04, 31.24},   {55.76, 37.62},   {-1.29, 36.82},
        {-18.88, 47.51},  {35.69, 51.39},    {28.61, 77.21},   {55.01, 82.93},   {1.35, 103.82},
        {22.32, 114.17},  {39.90, 116.41},   {-31.95, 115.86}, {62.03, 129.73},  {35.68, 139.69},
        {-9.44, 147.18},  {59.56, 150.80},   {-33.87, 151.21}, {1.45, 173.00},   {-36.85, 174.76}};
    loadScenario();
    for (int c = 0; c < kCityCount; ++c) {
        const MapRect m = game.cities[c].markerRect;
        // mapPoint takes longitude first, then latitude.
        const QPointF p = art::mapPoint(places[c][1], places[c][0]);
        // Unlike the menu checks, the marker bounds are inclusive on every side.
        EXPECT_TRUE(p.x() >= m.left && p.x() <= m.right && p.y() >= m.top && p.y() <= m.bottom)
            << "city " << c << " drawn at " << p.x() << "," << p.y();
    }
}

// Runs the bitmap generator into a temporary directory and compares its output byte for byte with
// the committed files.
TEST(Bitmaps, GeneratorReproducesTheCommittedFiles) {
    const QString tool = QStringLiteral(KORVANE_BINARY_DIR "/tools/art/bitmaps/make-bitmaps");
    // Without a built tool the test is skipped rather than failed.
    if (!QFile::exists(tool)) GTEST_SKIP() << "make-bitmaps is not built";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess run;
    run.start(tool, {dir.path()});
    // waitForFinished returns false after 60 seconds, failing the test.
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    // A file that was not written reads as empty and so differs. Extra output files are not
    // checked.
    for (const Expected& e : kBitmaps)
        EXPECT_TRUE(fileBytes(dir.filePath(e.file)) == fileBytes(kArt + e.file))
            << e.file << " differs";
}

// The contact sheets show the artwork as committed: drawn again from the
// committed bitmaps they come out the same bytes.
TEST(Bitmaps, ContactSheetsShowTheCommittedArtwork) {
    // Checks that the contact sheets, redrawn from the committed bitmaps, come out byte-identical
    // to the committed sheets.
    const QString tool = QStringLiteral(KORVANE_BINARY_DIR "/tools/art/bitmaps/make-bitmaps");
    if (!QFile::exists(tool)) GTEST_SKIP() << "make-bitmaps is not built";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The tool is given a copy of the root and en/ bitmaps, so the sheets are drawn from exactly
    // the committed artwork.
    for (const QString& sub : {QString(), QStringLiteral("en/")}) {
        // Creates the en/ subfolder before its bitmaps are copied into it.
        ASSERT_TRUE(QDir().mkpath(dir.filePath(sub)));
        for (const QString& f : QDir(kArt + sub).entryList({QStringLiteral("*.bmp")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(kArt + sub + f, dir.filePath(sub + f))) << f.toStdString();
    }
    QProcess run;
    run.start(tool, {QStringLiteral("--contact-sheet"), dir.path()});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    // A differing sheet fails the test, and its message says to regenerate the sheet.
    for (const char* sheet : {"contact-sheet.png", "contact-sheet-en.png"})
        EXPECT_TRUE(fileBytes(dir.filePath(sheet)) == fileBytes(kArt + sheet))
            << sheet << " differs: regenerate it";
}

}  // namespace
