// The pictures of the game that are drawn rather than laid out: the battle
// picture, the nine report pictures, title, endings, about box and the 35
// city pictures (and the English title). Each is drawn in RGB and turned into the shared colour
// table.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace pictures {

struct Picture {
    int id;
    QString name;  // file name after the id: "113-mushroom-cloud.bmp"
    QImage image;  // 8-bit over art::colourTable()
};

std::vector<Picture> reportPictures();
std::vector<Picture> scenePictures();
std::vector<Picture> cityPictures();
// The English versions of the pictures that carry text.
std::vector<Picture> englishPictures();

}  // namespace pictures
