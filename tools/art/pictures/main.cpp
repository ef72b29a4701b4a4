// make-pictures OUT_DIR: draws every picture into OUT_DIR as
// "<id>-<name>.bmp". The same input always gives the same bytes.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "palette.h"
#include "pictures.h"

int main(int argc, char** argv) {
    // Drawing needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-pictures OUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "make-pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    const auto cities = pictures::cityPictures();
    std::vector<pictures::Picture> all = pictures::reportPictures();
    const auto scenes = pictures::scenePictures();
    all.insert(all.end(), scenes.begin(), scenes.end());
    all.insert(all.end(), cities.begin(), cities.end());
    for (const auto& p : all) {
        const QString path = out.filePath(QString("%1-%2.bmp").arg(p.id).arg(p.name));
        if (!art::writeBmp8(path, p.image)) {
            std::fprintf(stderr, "make-pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
