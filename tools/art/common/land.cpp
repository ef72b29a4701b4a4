/*
 * Loads the outlines of land from a text data file and turns them into map geometry. readRings
 * parses the file once, landRings caches the result for the rest of the program, and worldMapLand
 * projects it through mapPoint into world-map pixels.
 */
#include "land.h"

#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

namespace art {

namespace {

std::vector<QPolygonF> readRings() {
    std::vector<QPolygonF> rings;
    QFile f(QStringLiteral(KORVANE_ART_DATA_DIR "/land.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", KORVANE_ART_DATA_DIR "/land.txt");
        // Without the data no map can be drawn, so a missing file ends the tool at once instead of
        // yielding an empty map.
        std::exit(1);
    }
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Each remaining line is one ring of space-separated "x,y" integer pairs.
        if (line.isEmpty() || line.startsWith('#')) continue;
        QPolygonF ring;
        for (const QString& point : line.split(' ', Qt::SkipEmptyParts)) {
            const int comma = point.indexOf(',');
            // Values are in hundredths of a degree, so the pair "1234,-567" becomes (12.34,
            // -5.67).
            ring << QPointF(point.left(comma).toInt() / 100.0,
                            point.mid(comma + 1).toInt() / 100.0);
        }
        rings.push_back(ring);
    }
    return rings;
}

}  // namespace

const std::vector<QPolygonF>& landRings() {
    // A function-local static is initialised once on first call, so the file is read only once
    // however many maps ask for it.
    static const std::vector<QPolygonF> rings = readRings();
    return rings;
}

QPainterPath worldMapLand() {
    return landPath([](double lon, double lat) { return mapPoint(lon, lat); });
}

}  // namespace art
