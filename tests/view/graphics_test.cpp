// The bitmap reader, the palette and the raster operations.
#include <vector>

#include "view/bmp.h"
#include "view/main_window.h"
#include "view/palette.h"
#include "view/raster.h"
#include "view/title_screen.h"
#include "view_support.h"

namespace {

// A BMP file with the given colour table and rows as stored (bottom-up when
// height is positive).
std::vector<unsigned char> bmpFile(int width, int height, int bits, std::vector<uint32_t> colours,
                                   std::vector<std::vector<unsigned char>> rows) {
    std::vector<unsigned char> b;
    auto put16 = [&](uint32_t v) { b.push_back(v & 0xff), b.push_back((v >> 8) & 0xff); };
    auto put32 = [&](uint32_t v) { put16(v & 0xffff), put16(v >> 16); };
    const uint32_t offset = 14 + 40 + 4 * uint32_t(colours.size());
    b.push_back('B'), b.push_back('M');
    put32(0), put32(0), put32(offset);
    put32(40), put32(uint32_t(width)), put32(uint32_t(height)), put16(1), put16(uint32_t(bits));
    put32(0), put32(0), put32(0), put32(0), put32(uint32_t(colours.size())), put32(0);
    for (uint32_t c : colours) put32(c);
    for (auto& r : rows) b.insert(b.end(), r.begin(), r.end());
    return b;
}

}  // namespace

TEST(Bmp, EightBitRowsAreTurnedTopDown) {
    // 3 x 2, rows padded to 4 bytes, stored bottom row first.
    auto file = bmpFile(3, 2, 8, {0x000000, 0xff0000, 0x00ff00}, {{4, 5, 6, 0}, {1, 2, 3, 0}});
    Bitmap b = readBmp(file);
    ASSERT_EQ(b.pixels.width, 3);
    ASSERT_EQ(b.pixels.height, 2);
    EXPECT_EQ(b.pixels.pixels, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(b.colours[1], 0xff0000u);
}

TEST(Bmp, MaskPixelsAreOneWhereTheColourIsWhite) {
    // 10 x 1: bits 1010000011 over two bytes; once with black first, once white first.
    auto blackFirst = bmpFile(10, 1, 1, {0x000000, 0xffffff}, {{0xa0, 0xc0, 0, 0}});
    auto whiteFirst = bmpFile(10, 1, 1, {0xffffff, 0x000000}, {{0xa0, 0xc0, 0, 0}});
    const std::vector<uint8_t> bits{1, 0, 1, 0, 0, 0, 0, 0, 1, 1};
    EXPECT_EQ(readBmp(blackFirst).pixels.pixels, bits);
    std::vector<uint8_t> inverted;
    for (uint8_t v : bits) inverted.push_back(1 - v);
    EXPECT_EQ(readBmp(whiteFirst).pixels.pixels, inverted);
}

TEST(Bmp, DamagedFilesGiveNothing) {
    auto good = bmpFile(3, 2, 8, {0}, {{1, 2, 3, 0}, {4, 5, 6, 0}});
    const std::vector<unsigned char> truncated(good.begin(), good.end() - 3);
    auto compressed = good;
    compressed[14 + 16] = 1;
    auto fourBit = good;
    fourBit[14 + 14] = 4;
    for (const auto& file : {truncated, compressed, fourBit, std::vector<unsigned char>{'B', 'M'}})
        EXPECT_TRUE(readBmp(file).pixels.empty());
    EXPECT_TRUE(loadBitmapResource(9999).pixels.empty());
}

TEST_F(ViewTest, PaletteKeepsStaticColoursComplementaryAndTakesTheMapsColours) {
    const auto& p = gamePaletteColours();
    // The dark static colours and their partners light up opposite channels.
    auto channels = [](uint32_t c) {
        return (c & 0xff0000 ? 0xff0000u : 0) | (c & 0xff00 ? 0xff00u : 0) | (c & 0xff ? 0xffu : 0);
    };
    for (int i = 0; i < 7; ++i) EXPECT_EQ(channels(p[i]) ^ channels(p[255 - i]), 0xffffffu) << i;
    EXPECT_EQ(p[0], 0x000000u);
    EXPECT_EQ(p[255], 0xffffffu);
    Bitmap map = loadBitmapResource(kWorldMapBitmap);
    ASSERT_FALSE(map.colours.empty());
    for (int i = 10; i < 246; ++i) EXPECT_EQ(p[i], map.colours[i]) << i;
    EXPECT_EQ(host.palette[100], p[100]);  // handed to the host
    // A text colour given as RGB becomes a static colour: dark cyan, whose
    // complement is red.
    EXPECT_EQ(nearestStaticIndex(rgb(0, 160, 160)), 6);
    EXPECT_EQ(p[255 - 6], rgb(255, 0, 0));
    EXPECT_EQ(nearestPaletteIndex(rgb(204, 204, 204)), 188);
}

TEST(Raster, OperationsWorkOnIndices) {
    struct Case {
        Rop rop;
        uint8_t src, dst, expected;
    };
    const Case cases[] = {{Rop::Copy, 0x5a, 0x0f, 0x5a},
                          {Rop::And, 0x5a, 0x0f, 0x0a},
                          {Rop::Paint, 0x5a, 0x0f, 0x5f},
                          {Rop::MergePaint, 0x5a, 0x0f, 0xaf}};
    for (const Case& c : cases) {
        Surface src(1, 1, c.src), dst(1, 1, c.dst);
        blit(dst, 0, 0, src, 0, 0, 1, 1, c.rop);
        EXPECT_EQ(dst.at(0, 0), c.expected) << int(c.rop);
    }
}

TEST(Raster, MaskTakesTextColourForClearAndBackgroundForSetPixels) {
    Surface mask(2, 1);
    mask.row(0)[1] = 1;
    Surface dst(2, 1, 0x3c);
    blitMask(dst, 0, 0, mask, 0, 0, 2, 1, Rop::And);  // black text, white background
    EXPECT_EQ(dst.at(0, 0), 0);
    EXPECT_EQ(dst.at(1, 0), 0x3c);
    blitMask(dst, 0, 0, mask, 0, 0, 2, 1, Rop::MergePaint, 6);
    EXPECT_EQ(dst.at(0, 0), 249);
    EXPECT_EQ(dst.at(1, 0), 0x3c);
}

TEST(Raster, ClippedCopiesSaveAndRestoreTheSameBlock) {
    // A 16 x 16 square two pixels above the top edge, as a submarine in the
    // first sea row stands: saving it and putting it back must round-trip.
    Surface screen(64, 32), store(32, 32, 0xee);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) screen.row(y)[x] = uint8_t(x + 7 * y);
    const Surface before = screen;
    blit(store, 0, 8, screen, 60, -2, 16, 16);
    fillRect(screen, 60, -2, 16, 16, 1);
    blit(screen, 60, -2, store, 0, 8, 16, 16);
    EXPECT_EQ(screen.pixels, before.pixels);
    EXPECT_EQ(store.at(0, 8), 0xee);  // the rows above the screen were not taken
    EXPECT_EQ(store.at(0, 10), before.at(60, 0));
}

TEST(Raster, HatchBlackensTheClearPixelsOfThePatternInsideTheRegion) {
    Surface pattern(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pattern.row(y)[x] = (x + y) % 2 == 0;
    Surface s(20, 10, 0x77);
    Region r(20, 10);
    r.add({0, 0, 10, 10});
    r.remove({2, 2, 8, 8});
    hatchRegion(s, r, pattern);
    EXPECT_EQ(s.at(0, 0), 0x77);
    EXPECT_EQ(s.at(1, 0), 0);
    EXPECT_EQ(s.at(0, 1), 0);
    EXPECT_EQ(s.at(3, 2), 0x77);   // removed
    EXPECT_EQ(s.at(11, 0), 0x77);  // outside
}

TEST_F(ViewTest, ArtworkHatchIsTheCheckerboard) {
    const Surface& p = graphics.hatchPattern;
    ASSERT_EQ(p.width, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(p.at(x, y), (x + y) % 2 == 0 ? 1 : 0);
}

TEST_F(ViewTest, MissingArtworkDrawsNothing) {
    releaseGraphics();
    Surface& s = screen();
    s.pixels.assign(s.pixels.size(), 0x42);
    game.phase = Phase::PlayerTurn;
    game.focusCity = game.actingCity = 12;
    game.inputMode = kInputIdle;
    redrawMainWindow(s);
    drawTitleScreen(s);
    EXPECT_EQ(s.at(0, 0), 0);  // the title's black still comes
}
