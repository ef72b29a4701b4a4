/*
 * Builds PNG contact sheets of the BMP files in an art folder. writeSheet reads every bitmap,
 * orders them by resource number and places them in rows, then paints each with its caption.
 * contactSheet runs it on the folder and, if present, its en subfolder. No sheet is written unless
 * every bitmap reads.
 */
#include "contact_sheet.h"

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "draw.h"
#include "palette.h"

namespace {

// The sheet of every bitmap in `dir`, captioned with `prefix` and the file
// name, written to `path`.
bool writeSheet(const QDir& dir, const QString& prefix, const QString& path) {
    // Files sort by the number before the first '-', e.g. 103-x.bmp as 103, then by name. A name
    // without a number parses as 0 and sorts first.
    QStringList files = dir.entryList({QStringLiteral("*.bmp")}, QDir::Files);
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        const int na = a.section('-', 0, 0).toInt(), nb = b.section('-', 0, 0).toInt();
        return na != nb ? na < nb : a < b;
    });
    struct Item {
        QString name;
        QImage image;
    };
    std::vector<Item> items;
    for (const QString& f : files) {
        QImage img = art::readBmp(dir.filePath(f));
        // One unreadable file fails the whole sheet before anything is painted.
        if (img.isNull()) return false;
        items.push_back({f, img.convertToFormat(QImage::Format_RGB32)});
    }
    // Shelf layout: each item is the picture at 1:1 beside it at 2:1, under a
    // caption line; rows of items up to the sheet's width.
    constexpr int kWidth = 2000, kGap = 12, kCaption = 16;
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const Item& it : items) {
        // The width is the 1:1 and 2:1 copies side by side plus a gap; the height is the 2:1 copy
        // under the caption.
        const int w = it.image.width() * 3 + kGap, h = it.image.height() * 2 + kCaption;
        // A row wraps only if it already holds an item, so an item wider than the sheet gets a row
        // of its own instead of wrapping forever.
        if (x + w > kWidth - kGap && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        // Each place takes at least 130 pixels of width, however narrow its picture.
        x += std::max(w, 130) + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    // The sheet's height is only known once the last row's height is.
    QImage sheet(kWidth, y + rowHeight + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(96, 96, 112));
    QPainter p(&sheet);
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        const Place& pl = places[i];
        bitmaps::text(p, QRect(pl.x, pl.y, 400, 14), prefix + it.name, Qt::white, 12,
                      Qt::AlignLeft | Qt::AlignVCenter);
        p.drawImage(pl.x, pl.y + kCaption, it.image);
        p.drawImage(QRect(pl.x + it.image.width() + kGap / 2, pl.y + kCaption, it.image.width() * 2,
                          it.image.height() * 2),
                    it.image);
    }
    p.end();
    return sheet.save(path, "PNG", 9);
}

}  // namespace

bool contactSheet(const QString& artDir) {
    const QDir dir(artDir);
    if (!writeSheet(dir, QString(), dir.filePath(QStringLiteral("contact-sheet.png"))))
        return false;
    const QString english = QStringLiteral("en");
    // A missing en folder counts as success; only a failed English sheet makes the result false.
    return !dir.exists(english) || writeSheet(QDir(dir.filePath(english)), english + '/',
                                              dir.filePath(QStringLiteral("contact-sheet-en.png")));
}
