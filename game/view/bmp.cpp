/*
 * Decodes an in-memory BMP into a Bitmap. It checks the file and info headers, copies the colour
 * table as 0xRRGGBB, then turns each stored row into a top-down row of one byte per pixel. A
 * failed check of the signature, format or sizes returns an empty Bitmap.
 */
#include "view/bmp.h"

#include "resources/embedded.h"

namespace {

uint32_t le16(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}
uint32_t le32(const unsigned char* p) {
    // Little-endian: bytes 01 02 03 04 give 0x04030201.
    return le16(p) | le16(p + 2) << 16;
}

}  // namespace

Bitmap readBmp(std::span<const unsigned char> bytes) {
    constexpr std::size_t kFileHeader = 14, kInfoHeader = 40;
    // The 14-byte file header and 40-byte info header must both fit before any field is read.
    if (bytes.size() < kFileHeader + kInfoHeader || bytes[0] != 'B' || bytes[1] != 'M') return {};
    const unsigned char* info = bytes.data() + kFileHeader;
    const uint32_t infoSize = le32(info);
    const int32_t width = int32_t(le32(info + 4));
    const int32_t rawHeight = int32_t(le32(info + 8));
    const int bits = int(le16(info + 14));
    const uint32_t compression = le32(info + 16);
    uint32_t colourCount = le32(info + 32);
    const uint32_t pixelOffset = le32(bytes.data() + 10);
    if (infoSize < kInfoHeader || compression != 0 || (bits != 1 && bits != 8)) return {};
    if (width <= 0 || width > 16384 || rawHeight == 0 || rawHeight < -16384 || rawHeight > 16384)
        return {};
    const bool bottomUp = rawHeight > 0;
    const int height = bottomUp ? rawHeight : -rawHeight;
    // A count of 0, or one beyond what the bit depth can index, becomes the full table: 256 for 8
    // bits, 2 for 1 bit.
    if (colourCount == 0 || colourCount > (1u << bits)) colourCount = 1u << bits;

    const std::size_t tableStart = kFileHeader + infoSize;
    // Each stored row is padded to a multiple of 4 bytes. Width 13 at 1 bit gives 4 bytes; at 8
    // bits it gives 16.
    const std::size_t stride = ((std::size_t(width) * bits + 31) / 32) * 4;
    if (tableStart + 4 * std::size_t(colourCount) > bytes.size() ||
        pixelOffset + stride * height > bytes.size())
        return {};

    Bitmap bmp;
    bmp.bitsPerPixel = bits;
    for (uint32_t i = 0; i < colourCount; ++i) {
        const unsigned char* c = bytes.data() + tableStart + 4 * i;
        bmp.colours.push_back(uint32_t(c[2]) << 16 | uint32_t(c[1]) << 8 | c[0]);
    }
    // A mask's pixels are 1 where its colour is light, whatever the order of
    // its two colours: a monochrome bitmap takes white as its set pixels.
    uint8_t bitValue[2] = {0, 1};
    if (bits == 1) {
        for (int i = 0; i < 2; ++i) {
            // When the file lists fewer than two colours, the missing entries count as black for 0
            // and white for 1.
            const uint32_t c = i < int(colourCount) ? bmp.colours[i] : uint32_t(i ? 0xffffff : 0);
            const int light = int((c >> 16) & 0xff) + int((c >> 8) & 0xff) + int(c & 0xff);
            // The threshold is a channel sum of 384: grey 128,128,128 is exactly 384 and counts as
            // light.
            bitValue[i] = light >= 3 * 128 ? 1 : 0;
        }
    }
    bmp.pixels = Surface(width, height);
    for (int y = 0; y < height; ++y) {
        const unsigned char* src =
            bytes.data() + pixelOffset + stride * (bottomUp ? height - 1 - y : y);
        uint8_t* dst = bmp.pixels.row(y);
        for (int x = 0; x < width; ++x)
            dst[x] = bits == 8 ? src[x] : bitValue[(src[x / 8] >> (7 - x % 8)) & 1];
    }
    return bmp;
}

Bitmap loadBitmapResource(int id) {
    return readBmp(resourceData(id, ".bmp"));
}
