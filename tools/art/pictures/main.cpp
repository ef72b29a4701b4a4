// make-pictures OUT_DIR: draws every picture into OUT_DIR as
// "<id>-<name>.bmp", and the English versions of those that carry text into
// OUT_DIR/en. The same input always gives the same bytes.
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
    const QDir english(out.filePath(QStringLiteral("en")));
    if (!QDir().mkpath(english.path())) {
        std::fprintf(stderr, "make-pictures: cannot create %s\n", qPrintable(english.path()));
        return 1;
    }
    for (const auto& [dir, pictures] :
         {std::pair{out, all}, std::pair{english, pictures::englishPictures()}})
        for (const auto& p : pictures) {
            const QString path = dir.filePath(QString("%1-%2.bmp").arg(p.id).arg(p.name));
            if (!art::writeBmp8(path, p.image)) {
                std::fprintf(stderr, "make-pictures: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    return 0;
}
