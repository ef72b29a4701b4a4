#include "headless/png.h"

#include <png.h>

#include <vector>

#include "posix/files.h"

bool writeIndexedPng(const std::string& path, int width, int height, const uint8_t* pixels,
                     const uint32_t (&palette)[256]) {
    if (width <= 0 || height <= 0) return false;
    std::vector<uint8_t> rgb(std::size_t(width) * height * 3);
    for (std::size_t i = 0, n = std::size_t(width) * height; i < n; ++i) {
        const uint32_t c = palette[pixels[i]];
        rgb[3 * i] = uint8_t(c >> 16);
        rgb[3 * i + 1] = uint8_t(c >> 8);
        rgb[3 * i + 2] = uint8_t(c);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    // Made in memory and written as a save is: a path that is no plain
    // file (a pipe, a device) is refused, never opened.
    png_alloc_size_t size = 0;
    if (png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    std::vector<uint8_t> bytes(size);
    const bool made =
        png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    bytes.resize(size);
    return made && writeFileSafely(path.c_str(), bytes, NamedBy::Player);
}
