#include "shell/support/text_raster.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>

namespace {

// Fonts need a GUI application. The windowed game makes its own; the
// headless host and the tests get an offscreen one on first use.
void ensureGuiApplication() {
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only our own offscreen application: its start-up chatter is not the
    // game's to print.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    });
    static int argc = 1;
    static char name[] = "korvane";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

QFont gameFont(int pixelHeight) {
    ensureGuiApplication();
    // The fixed-pitch IPAGothic gives full-width characters exactly the
    // pixel height in width, as the layouts expect.
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(pixelHeight);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace

void rasterizeText(uint8_t* pixels, int width, int height, int stride, int x, int y,
                   const std::string& utf8, int pixelHeight, uint8_t index) {
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    if (text.isEmpty()) return;
    const QFont font = gameFont(pixelHeight);
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(text) + 2, h = metrics.height() + 2;
    QImage mask(w, h, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(0, metrics.ascent(), text);
    }
    for (int my = 0; my < h; ++my) {
        const int ty = y + my;
        if (ty < 0 || ty >= height) continue;
        const uchar* line = mask.constScanLine(my);
        for (int mx = 0; mx < w; ++mx) {
            const int tx = x + mx;
            if (tx >= 0 && tx < width && line[mx] >= 128) pixels[ty * stride + tx] = index;
        }
    }
}

int measureText(const std::string& utf8, int pixelHeight) {
    const QFontMetrics metrics(gameFont(pixelHeight));
    return metrics.horizontalAdvance(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}
