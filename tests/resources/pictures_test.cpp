// The drawn pictures (battle, reports, title, endings, about box, cities)
// against what the game relies on: the sizes it draws them at, the shared
// colour table whose indices it copies, one distinct full picture per city, and
// that the generator reproduces the committed files.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <map>

#include "palette.h"

namespace {

const QString kArt = QStringLiteral(KORVANE_SOURCE_DIR "/game/resources/art/");

struct Expected {
    const char* file;
    int width, height;
};
const Expected kPictures[] = {
    {"107-battle.bmp", 190, 93},
    {"113-mushroom-cloud.bmp", 96, 96},
    {"114-missile-in-flight.bmp", 96, 96},
    {"115-tank.bmp", 96, 96},
    {"116-soldiers-with-flag.bmp", 96, 96},
    {"117-explosion-flash.bmp", 96, 96},
    {"118-surfaced-submarine.bmp", 96, 96},
    {"119-missile-from-sea.bmp", 96, 96},
    {"120-conference.bmp", 96, 96},
    {"121-handshake.bmp", 96, 96},
    {"122-title.bmp", 400, 180},
    {"123-unification.bmp", 222, 224},
    {"124-destruction.bmp", 224, 224},
    {"125-about.bmp", 288, 140},
};

// The city picture of city c (resource 201 + c), found by its id prefix.
QString cityFile(int city) {
    const QStringList found =
        QDir(kArt).entryList({QString("%1-*.bmp").arg(201 + city)}, QDir::Files);
    return found.size() == 1 ? found[0] : QString();
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void expectIndexedPicture(const QString& file, int width, int height) {
    SCOPED_TRACE(file.toStdString());
    const QImage img = art::readBmp(kArt + file);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), width);
    EXPECT_EQ(img.height(), height);
    ASSERT_EQ(img.format(), QImage::Format_Indexed8);
    const auto& table = art::colourTable();
    ASSERT_EQ(img.colorTable().size(), 256);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(img.colorTable()[i], table[size_t(i)]) << "entry " << i;
}

TEST(Pictures, SizesDepthAndTheSharedColourTable) {
    for (const Expected& e : kPictures) expectIndexedPicture(e.file, e.width, e.height);
    for (int c = 0; c < 35; ++c) {
        const QString file = cityFile(c);
        ASSERT_FALSE(file.isEmpty()) << "no picture for city " << c;
        expectIndexedPicture(file, 70, 70);
    }
}

// Every city has its own picture, not one template, and a full one: no
// colour covers much of it (a picture that is mostly sky or sea is nearly
// empty), and no two pictures share much of their pixels.
TEST(Pictures, EachCityHasItsOwnFullPicture) {
    std::vector<QByteArray> pixels;
    for (int c = 0; c < 35; ++c) {
        const QImage img = art::readBmp(kArt + cityFile(c));
        ASSERT_EQ(img.format(), QImage::Format_Indexed8) << "city " << c;
        QByteArray bytes;
        for (int y = 0; y < img.height(); ++y)
            bytes.append(reinterpret_cast<const char*>(img.constScanLine(y)), img.width());
        std::map<char, int> counts;
        for (char b : bytes) ++counts[b];
        int most = 0;
        for (const auto& [index, n] : counts) most = std::max(most, n);
        EXPECT_LT(most * 10, bytes.size() * 4) << "city " << c << " is mostly one colour";
        EXPECT_GE(counts.size(), 24u) << "city " << c;
        pixels.push_back(bytes);
    }
    for (int a = 0; a < 35; ++a)
        for (int b = a + 1; b < 35; ++b) {
            int same = 0;
            for (int i = 0; i < pixels[size_t(a)].size(); ++i)
                same += pixels[size_t(a)][i] == pixels[size_t(b)][i];
            EXPECT_LT(same * 2, pixels[size_t(a)].size()) << "cities " << a << " and " << b;
        }
}

TEST(Pictures, GeneratorReproducesTheCommittedFiles) {
    const QString tool = QStringLiteral(KORVANE_BINARY_DIR "/tools/art/pictures/make-pictures");
    if (!QFile::exists(tool)) GTEST_SKIP() << "make-pictures is not built";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess run;
    run.start(tool, {dir.path()});
    ASSERT_TRUE(run.waitForFinished(120000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    QStringList files;
    for (const Expected& e : kPictures) files << e.file;
    for (int c = 0; c < 35; ++c) files << cityFile(c);
    files << "en/122-title.bmp"
          << "en/125-about.bmp";
    int made = 0;
    for (QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();
         it.next())
        ++made;
    EXPECT_EQ(made, files.size());
    for (const QString& f : files)
        EXPECT_TRUE(fileBytes(dir.filePath(f)) == fileBytes(kArt + f))
            << f.toStdString() << " differs";
}

}  // namespace
