#include "view_support.h"

#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "core/scenario.h"
#include "view/palette.h"
#include "view/raster.h"

void ViewTest::SetUp() {
    setHost(&host);
    resetGameState();
    loadGraphics();
    Surface& main = windowSurface(WindowId::Main);
    fillRect(main, 0, 0, main.width, main.height, kBlack);
}

void ViewTest::TearDown() {
    releaseGraphics();
    setHost(nullptr);
}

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

void expectGolden(const std::string& name, const Surface& s, int x, int y, int w, int h) {
    Surface part(w, h);
    blit(part, 0, 0, s, x, y, w, h);
    const std::string path =
        std::string(KORVANE_SOURCE_DIR) + "/tests/view/golden/" + name + ".png";
    const char* update = std::getenv("KORVANE_UPDATE_GOLDEN");
    if (update && *update == '1') {
        QImage image(w, h, QImage::Format_Grayscale8);
        for (int row = 0; row < h; ++row) std::copy_n(part.row(row), w, image.scanLine(row));
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(image.save(QString::fromStdString(path)));
        writeScreenshot(part, std::filesystem::temp_directory_path() / ("view-" + name + ".png"),
                        2);
        return;
    }
    QImage golden(QString::fromStdString(path));
    ASSERT_FALSE(golden.isNull()) << "no golden image " << path;
    golden = golden.convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(golden.width(), w) << name;
    ASSERT_EQ(golden.height(), h) << name;
    int differing = 0, firstX = -1, firstY = -1;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            if (golden.constScanLine(row)[col] != part.at(col, row)) {
                if (differing++ == 0) firstX = col, firstY = row;
            }
    EXPECT_EQ(differing, 0) << name << ": first difference at (" << firstX << "," << firstY << ")";
}

bool sameBlock(const Surface& a, int ax, int ay, const Surface& b, int bx, int by, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (a.at(ax + x, ay + y) != b.at(bx + x, by + y)) return false;
    return true;
}

namespace {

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

std::string readNumber(const Surface& s, int x, int y, int digits) {
    std::string text;
    for (int i = 0; i < digits; ++i)
        text += readGlyph(s, x + 8 * i, y, 8, 16, 216, 296, 296, 296, 296, 312);
    return text;
}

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
