// make-bitmaps OUTDIR: draws the interface and map bitmaps into OUTDIR, and
// the English versions of those that carry text into OUTDIR/en.
// make-bitmaps --contact-sheet ARTDIR: the contact sheets of every bitmap there
// and of the English ones in ARTDIR/en.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <functional>

#include "bitmaps.h"
#include "contact_sheet.h"
#include "palette.h"
#include "resources/strings.h"

namespace {

// One bitmap to produce: the file name it gets inside the output directory and the function that
// draws it.
struct Output {
    const char* file;
    std::function<QImage()> draw;
    // Set for masks, which are written as 1-bit BMPs; the rest go out as 8-bit indexed BMPs.
    bool mask;
    bool text;  // carries text: drawn again in English
};

// Drawn in this order for each language; only entries whose last field is true are drawn again for
// English (102 is, 101 and 108 are not).
const Output kOutputs[] = {
    {"101-world-map.bmp", bitmaps::worldMap, false, false},
    {"102-play-panel.bmp", bitmaps::playPanel, false, true},
    {"103-parts.bmp", bitmaps::partsBitmap, false, true},
    {"104-city-names.bmp", bitmaps::cityNameStrip, false, true},
    {"105-label-masks.bmp", bitmaps::labelMasks, true, true},
    {"106-battle-panel.bmp", bitmaps::battlePanel, false, true},
    {"108-ten-key.bmp", bitmaps::tenKeyPad, false, false},
    {"109-icons.bmp", bitmaps::icons, false, false},
    {"110-icon-masks.bmp", bitmaps::iconMasks, true, false},
    {"111-date-window.bmp", bitmaps::dateWindow, false, true},
    {"112-report-window.bmp", bitmaps::reportWindow, false, false},
    {"158-hatch.bmp", bitmaps::hatch, true, false},
    {"173-market-chart.bmp", bitmaps::marketChart, false, true},
    {"174-opening-panel.bmp", bitmaps::openingPanel, false, true},
};

}  // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication is built, so painting and fonts work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked before the argument count, so "--contact-sheet ARTDIR" (argc 3) is not rejected as a
    // usage error.
    if (argc == 3 && QString(argv[1]) == "--contact-sheet")
        return contactSheet(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-bitmaps OUTDIR | --contact-sheet ARTDIR\n");
        return 2;
    }
    const QDir japanese(QString::fromLocal8Bit(argv[1]));
    const QDir english(japanese.filePath(QStringLiteral("en")));
    // mkpath also creates OUTDIR itself; failure exits with 1 and no message.
    if (!QDir().mkpath(english.path())) return 1;
    for (const Language language : {Language::Japanese, Language::English})
        for (const Output& o : kOutputs) {
            if (language == Language::English && !o.text) continue;
            // Set before every draw because the drawing code reads currentLanguage(), and
            // drawDigit switches it and puts it back.
            setLanguage(language);
            const QImage img = o.draw();
            const QDir& dir = language == Language::English ? english : japanese;
            const QString path = dir.filePath(o.file);
            // An image already in Format_Indexed8 is written unchanged; any other format is first
            // converted by art::toIndexed.
            const bool ok = o.mask ? art::writeBmp1(path, img)
                                   : art::writeBmp8(path, img.format() == QImage::Format_Indexed8
                                                              ? img
                                                              : art::toIndexed(img, false));
            // The first failed write ends the run; files written before it stay on disk.
            if (!ok) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    return 0;
}
