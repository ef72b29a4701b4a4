// make-pictures DATA_DIR OUT_DIR: draws every picture into OUT_DIR as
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-pictures DATA_DIR OUT_DIR\n");
        return 2;
    }
    const QString dataDir = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "make-pictures: cannot create %s\n", argv[2]);
        return 1;
    }
    auto cities = pictures::cityPictures(dataDir);
    if (cities.size() != 35) {
        std::fprintf(stderr, "make-pictures: city data missing in %s\n", argv[1]);
        return 1;
    }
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
