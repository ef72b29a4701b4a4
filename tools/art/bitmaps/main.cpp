// make-bitmaps OUTDIR: draws the interface and map bitmaps into OUTDIR.
// make-bitmaps --contact-sheet ARTDIR: the contact sheet of every bitmap there.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <functional>

#include "bitmaps.h"
#include "contact_sheet.h"
#include "palette.h"

namespace {

struct Output {
    const char* file;
    std::function<QImage()> draw;
    bool mask;
};

const Output kOutputs[] = {
    {"101-world-map.bmp", bitmaps::worldMap, false},
    {"102-play-panel.bmp", bitmaps::playPanel, false},
    {"103-parts.bmp", bitmaps::partsBitmap, false},
    {"104-city-names.bmp", bitmaps::cityNameStrip, false},
    {"105-label-masks.bmp", bitmaps::labelMasks, true},
    {"106-battle-panel.bmp", bitmaps::battlePanel, false},
    {"108-ten-key.bmp", bitmaps::tenKeyPad, false},
    {"109-icons.bmp", bitmaps::icons, false},
    {"110-icon-masks.bmp", bitmaps::iconMasks, true},
    {"111-date-window.bmp", bitmaps::dateWindow, false},
    {"112-report-window.bmp", bitmaps::reportWindow, false},
    {"158-hatch.bmp", bitmaps::hatch, true},
    {"173-market-chart.bmp", bitmaps::marketChart, false},
    {"174-opening-panel.bmp", bitmaps::openingPanel, false},
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && QString(argv[1]) == "--contact-sheet")
        return contactSheet(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-bitmaps OUTDIR | --contact-sheet ARTDIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) return 1;
    for (const Output& o : kOutputs) {
        const QImage img = o.draw();
        const QString path = dir.filePath(o.file);
        const bool ok = o.mask ? art::writeBmp1(path, img)
                               : art::writeBmp8(path, img.format() == QImage::Format_Indexed8
                                                          ? img
                                                          : art::toIndexed(img, false));
        if (!ok) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
