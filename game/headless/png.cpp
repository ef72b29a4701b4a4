#include "headless/png.h"

#include <QImage>
#include <QString>

bool writeIndexedPng(const std::string& path, int width, int height, const uint8_t* pixels,
                     const uint32_t (&palette)[256]) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) line[x] = 0xFF000000u | palette[pixels[y * width + x]];
    }
    return image.save(QString::fromStdString(path), "PNG");
}
