#include "headless/png.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <png.h>
#endif

namespace {

std::vector<uint8_t> toRgb(int width, int height, const uint8_t* pixels,
                           const uint32_t (&palette)[256]) {
    std::vector<uint8_t> rgb(std::size_t(width) * height * 3);
    for (std::size_t i = 0, n = std::size_t(width) * height; i < n; ++i) {
        const uint32_t c = palette[pixels[i]];
        rgb[3 * i] = uint8_t(c >> 16);
        rgb[3 * i + 1] = uint8_t(c >> 8);
        rgb[3 * i + 2] = uint8_t(c);
    }
    return rgb;
}

#ifdef __EMSCRIPTEN__
// Under Node.js there is no libpng: Node's zlib compresses the rows and the
// chunks are put together here. Returns the PNG's length, 0 on failure; the
// bytes go to `out` when it has room for them (a second call fetches them).
// clang-format off
EM_JS(int, nodeEncodePng, (int width, int height, const uint8_t* rgb, uint8_t* out, int room), {
    if (typeof require !== 'function') return 0;
    const zlib = require('zlib');
    const rowBytes = width * 3;
    const raw = Buffer.alloc((rowBytes + 1) * height);
    for (let y = 0; y < height; ++y)
        raw.set(HEAPU8.subarray(rgb + y * rowBytes, rgb + (y + 1) * rowBytes), y * (rowBytes + 1) + 1);
    let table = Module.crcTable;
    if (!table) {
        table = Module.crcTable = new Int32Array(256);
        for (let n = 0; n < 256; ++n) {
            let c = n;
            for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
            table[n] = c;
        }
    }
    const chunk = (type, data) => {
        const b = Buffer.alloc(12 + data.length);
        b.writeUInt32BE(data.length, 0);
        b.write(type, 4, 'latin1');
        data.copy(b, 8);
        let c = -1;
        for (let i = 4; i < 8 + data.length; ++i) c = table[(c ^ b[i]) & 0xFF] ^ (c >>> 8);
        b.writeInt32BE(c ^ -1, 8 + data.length);
        return b;
    };
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header[8] = 8;  // bits per sample
    header[9] = 2;  // RGB
    const png = Buffer.concat([Buffer.from([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]),
                               chunk('IHDR', header), chunk('IDAT', zlib.deflateSync(raw)),
                               chunk('IEND', Buffer.alloc(0))]);
    if (png.length <= room) HEAPU8.set(png, out);
    return png.length;
});
// clang-format on
#endif

}  // namespace

std::optional<std::vector<uint8_t>> encodeIndexedPng(int width, int height, const uint8_t* pixels,
                                                     const uint32_t (&palette)[256]) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const std::vector<uint8_t> rgb = toRgb(width, height, pixels, palette);
#ifdef __EMSCRIPTEN__
    const int size = nodeEncodePng(width, height, rgb.data(), nullptr, 0);
    if (size <= 0) return std::nullopt;
    std::vector<uint8_t> bytes(size);
    if (nodeEncodePng(width, height, rgb.data(), bytes.data(), size) != size) return std::nullopt;
    return bytes;
#else
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    std::optional<std::vector<uint8_t>> bytes;
    if (png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr)) {
        bytes.emplace(size);
        if (!png_image_write_to_memory(&image, bytes->data(), &size, 0, rgb.data(), 0, nullptr))
            bytes.reset();
        else
            bytes->resize(size);
    }
    png_image_free(&image);
    return bytes;
#endif
}
