// What the coastlines of the city pictures do not show: rivers, lakes,
// mountains, ice caps, canals and walls, in longitude / latitude, and the
// look of the land around each city.
#pragma once

#include <QColor>
#include <vector>

namespace pictures {

struct LonLat {
    double lon, lat;
};

enum class Biome {
    Tropical,
    Temperate,
    Conifer,
    Boreal,
    Tundra,
    Mediterranean,
    Arid,
    Desert,
    Savanna
};

struct Ridge {
    std::vector<LonLat> line;  // one point for a single peak
    double height;             // 1 = high mountains with snow in most climates
    double width;              // in picture pixels
};

struct CityFeatures {
    Biome biome;
    std::vector<Ridge> ridges;
    std::vector<std::vector<LonLat>> rivers;
    std::vector<std::vector<LonLat>> lakes;
    std::vector<std::vector<LonLat>> greenBelts;  // irrigated land in a desert
    std::vector<std::vector<LonLat>> canals;
    std::vector<std::vector<LonLat>> walls;
    std::vector<LonLat> iceCaps;             // glaciers, drawn white
    std::vector<std::vector<LonLat>> reefs;  // shallow lagoons inside a reef
};

const CityFeatures& cityFeatures(int city);

}  // namespace pictures
