/*
 * Sets up and checks the view tests. ViewTest::SetUp installs the test host, resets the game
 * state, loads the graphics and blanks the main window, and TearDown undoes the host and graphics,
 * so each test starts from the same surfaces. All checks compare pixels as palette indices.
 * sameBlock is the primitive, and readNumber and readSmallNumber use it through readGlyph to
 * recognise glyphs cut from the parts bitmap. expectGolden stores indices as 8-bit grayscale PNGs
 * and turns them into colours through the game palette only for pictures meant to be looked at.
 */
#include "view_support.h"

#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "core/scenario.h"
#include "view/city_list.h"
#include "view/palette.h"
#include "view/raster.h"

// The main surface is filled black after the graphics load, so tests that expect black regions see
// only what paintWindow draws there.
void ViewTest::SetUp() {
    setHost(&host);
    resetGameState();
    loadGraphics();
    Surface& main = windowSurface(WindowId::Main);
    fillRect(main, 0, 0, main.width, main.height, kBlack);
}

// Undoes SetUp in reverse order, releasing the graphics while the host is still set.
void ViewTest::TearDown() {
    releaseGraphics();
    setHost(nullptr);
}

// Each palette index is looked up in the game palette and forced opaque. QImage::scaled by default
// neither smooths nor keeps the aspect ratio, so scale 2 makes each pixel a 2 x 2 block. The
// result is whether the save succeeded.
bool writeScreenshot(const Surface& s, const std::string& path, int scale) {
    QImage image(s.width, s.height, QImage::Format_RGB32);
    const auto& palette = gamePaletteColours();
    for (int y = 0; y < s.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < s.width; ++x) line[x] = 0xff000000u | palette[s.at(x, y)];
    }
    if (scale > 1) image = image.scaled(s.width * scale, s.height * scale);
    return image.save(QString::fromStdString(path));
}

// Read once from the environment before any test runs; only a value whose first character is '1'
// turns it on.
bool updateGolden = [] {
    const char* update = std::getenv("KORVANE_UPDATE_GOLDEN");
    return update && *update == '1';
}();

namespace {

// Where a golden comparison leaves its pictures: the build folder, never the sources.
std::filesystem::path testOutput(const std::string& file) {
    // The folder comes from a build-time macro and is created on every call, which is harmless
    // when it already exists.
    const std::filesystem::path folder = KORVANE_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(folder);
    return folder / file;
}

// Palette indices as a picture through the game palette.
QImage coloured(const QImage& indices) {
    // The grayscale bytes of `indices` are palette indices, as expectGolden stores them, not
    // brightness.
    QImage image(indices.width(), indices.height(), QImage::Format_RGB32);
    const auto& palette = gamePaletteColours();
    for (int y = 0; y < indices.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < indices.width(); ++x)
            line[x] = 0xff000000u | palette[indices.constScanLine(y)[x]];
    }
    return image;
}

// The actual picture dimmed, with every pixel that differs from the expected one in red.
QImage difference(const QImage& expected, const QImage& actual) {
    // Shifting the whole colour right by 2 and masking each byte with 0x3f quarters every channel
    // without bits leaking from the next channel, e.g. panel grey 0xcccccc becomes 0x333333;
    // differing pixels become opaque pure red.
    QImage diff = coloured(actual);
    for (int y = 0; y < diff.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(diff.scanLine(y));
        for (int x = 0; x < diff.width(); ++x)
            line[x] = expected.constScanLine(y)[x] != actual.constScanLine(y)[x]
                          ? 0xffff0000u
                          : 0xff000000u | ((line[x] >> 2) & 0x3f3f3fu);
    }
    return diff;
}

}  // namespace

// The part is first copied into its own surface, then row by row into a grayscale image, so each
// byte is the palette index itself.
void expectGolden(const std::string& name, const Surface& s, int x, int y, int w, int h) {
    Surface part(w, h);
    blit(part, 0, 0, s, x, y, w, h);
    QImage actual(w, h, QImage::Format_Grayscale8);
    for (int row = 0; row < h; ++row) std::copy_n(part.row(row), w, actual.scanLine(row));
    const std::string path =
        std::string(KORVANE_SOURCE_DIR) + "/tests/view/golden/" + name + ".png";
    // In update mode the golden file in the source tree is overwritten and nothing is compared.
    if (updateGolden) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(actual.save(QString::fromStdString(path)));
        const QImage shot = coloured(actual);
        shot.scaled(w * 2, h * 2).save(QString::fromStdString(testOutput(name + ".png")));
        return;
    }
    QImage golden(QString::fromStdString(path));
    // A missing golden is a fatal failure, which returns from this function before anything is
    // written.
    ASSERT_FALSE(golden.isNull()) << "no golden image " << path;
    // Converting to Grayscale8 lets a golden saved in another PNG format compare by value.
    golden = golden.convertToFormat(QImage::Format_Grayscale8);
    int differing = 0, firstX = -1, firstY = -1;
    // On a size mismatch no pixels are counted, differing stays 0, and the code falls through to
    // report the sizes instead of returning.
    if (golden.size() == actual.size()) {
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col)
                if (golden.constScanLine(row)[col] != actual.constScanLine(row)[col] &&
                    differing++ == 0)
                    firstX = col, firstY = row;
        if (differing == 0) return;
    }
    const auto actualPath = testOutput(name + ".actual.png");
    const auto expectedPath = testOutput(name + ".expected.png");
    const auto diffPath = testOutput(name + ".diff.png");
    coloured(actual).save(QString::fromStdString(actualPath));
    coloured(golden).save(QString::fromStdString(expectedPath));
    std::string pictures =
        "\n  actual:   " + actualPath.string() + "\n  expected: " + expectedPath.string();
    // The diff picture is made only for equal sizes, because difference indexes both images with
    // the same coordinates.
    if (golden.size() == actual.size()) {
        difference(golden, actual).save(QString::fromStdString(diffPath));
        pictures += "\n  diff:     " + diffPath.string();
    }
    ADD_FAILURE() << name << ": "
                  << (golden.size() == actual.size()
                          ? std::to_string(differing) + " pixels differ, the first at (" +
                                std::to_string(firstX) + "," + std::to_string(firstY) + ")"
                          : "golden image is " + std::to_string(golden.width()) + " x " +
                                std::to_string(golden.height()) + ", the part " +
                                std::to_string(w) + " x " + std::to_string(h))
                  << pictures << "\n  (view_tests --update-golden rewrites " << path << ")";
}

// A pixel counts when it is non-black and inside none of the rectangles; an empty list counts
// every non-black pixel of the surface.
int litPixelsOutside(const Surface& s, std::initializer_list<ScreenRect> shown) {
    int lit = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            bool inside = false;
            for (const ScreenRect& r : shown) inside = inside || r.contains(x, y);
            if (!inside && s.at(x, y) != kBlack) ++lit;
        }
    return lit;
}

// Stops at the first differing pixel; a block of zero width or height compares equal.
bool sameBlock(const Surface& a, int ax, int ay, const Surface& b, int bx, int by, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (a.at(ax + x, ay + y) != b.at(bx + x, by + y)) return false;
    return true;
}

namespace {

// Tries the ten digits, laid side by side w pixels apart from (digitX, digitY), then the asterisk,
// then the blank; the first match wins.
char readGlyph(const Surface& s, int x, int y, int w, int h, int digitX, int digitY, int asteriskX,
               int asteriskY, int blankX, int blankY) {
    const Surface& parts = graphics.partsBitmap;
    for (int d = 0; d < 10; ++d)
        if (sameBlock(s, x, y, parts, digitX + w * d, digitY, w, h)) return char('0' + d);
    if (sameBlock(s, x, y, parts, asteriskX, asteriskY, w, h)) return '*';
    if (sameBlock(s, x, y, parts, blankX, blankY, w, h)) return ' ';
    return '?';
}

}  // namespace

// Large glyphs are 8 x 16 and stand 8 pixels apart. The digits start at (216, 296), so the
// asterisk at (296, 296) is right after the tenth digit (216 + 10 * 8). The blank is at (296,
// 312).
std::string readNumber(const Surface& s, int x, int y, int digits) {
    std::string text;
    for (int i = 0; i < digits; ++i)
        text += readGlyph(s, x + 8 * i, y, 8, 16, 216, 296, 296, 296, 296, 312);
    return text;
}

// Reads four 7 x 14 glyphs, i counting down from 3 with gx = x + 21 - 7i. When decimals > 0,
// digits with i >= decimals move 3 pixels left to leave room for the 3-pixel point after digit i
// == decimals. With decimals 1 the digits start at x-3, x+4, x+11 and x+21, and the point is
// checked at x+18.
std::string readSmallNumber(const Surface& s, int x, int y, int decimals) {
    std::string text;
    for (int i = 3; i >= 0; --i) {
        int gx = x + 21 - 7 * i;
        if (decimals > 0 && i >= decimals) gx -= 3;
        text += readGlyph(s, gx, y, 7, 14, 216, 312, 289, 312, 296, 312);
        if (i == decimals && decimals > 0)
            text += sameBlock(s, x + 25 - 7 * decimals, y, graphics.partsBitmap, 286, 312, 3, 14)
                        ? '.'
                        : '?';
    }
    return text;
}
