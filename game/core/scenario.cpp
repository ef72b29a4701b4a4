/*
 * Builds the starting world and defines the sea grid that isSeaCell reads. loadScenario copies the
 * embedded big-endian city table into game.cities, and swapCityTable turns its 16-bit fields into
 * native order. resetGameState value-initializes every global but the random seed, then loads the
 * scenario and sets the nation names, the turn order and the options.
 */
#include "core/scenario.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <utility>

#include "core/city_layout.h"
#include "core/text.h"
#include "resources/embedded.h"
#include "resources/strings.h"

// Fifteen rows of forty cells, one R line per row; R appends the comma after each row so that the
// rows join into one initializer of kSeaCells entries.
const uint8_t SeaGrid[kSeaCells] = {
#define R(...) __VA_ARGS__,
    // clang-format off
    R(1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,0,0,1,1,1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,1,1,1)
    R(1,1,0,0,0,0,0,0,0,0,1,1,1,1,0,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0)
    R(1,1,1,1,1,0,0,0,0,0,0,0,0,0,1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,1,1)
    R(1,1,1,1,1,1,0,0,0,0,0,0,0,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1)
    R(1,1,1,1,1,1,1,0,0,0,0,0,1,1,1,1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,1,1,1,1,1,1)
    R(1,1,1,1,1,1,1,0,0,1,1,1,1,1,1,1,1,1,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,1,1,1,1,1,1,1)
    R(1,1,1,1,1,1,1,1,0,0,0,1,1,1,1,1,1,1,0,0,0,0,0,0,1,0,1,1,0,1,0,0,1,1,1,1,1,1,1,1)
    R(1,1,1,1,1,1,1,1,1,1,1,0,0,1,1,1,1,1,0,0,0,0,0,0,0,1,1,1,0,1,1,1,1,1,1,1,1,1,1,1)
    R(1,1,1,1,1,1,1,1,1,1,1,0,0,0,0,1,1,1,1,1,1,0,0,0,0,1,1,1,1,1,1,1,0,1,1,1,1,1,1,1)
    R(1,1,1,1,1,1,1,1,1,1,1,0,0,0,0,0,1,1,1,1,1,0,0,0,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1)
    R(1,1,1,1,1,1,1,1,1,1,1,1,0,0,0,0,1,1,1,1,1,0,0,0,1,0,1,1,1,1,1,1,1,1,0,0,1,1,1,1)
    R(1,1,1,1,1,1,1,1,1,1,1,1,0,0,0,1,1,1,1,1,1,0,0,0,1,1,1,1,1,1,1,1,1,0,0,0,0,1,1,1)
    R(1,1,1,1,1,1,1,1,1,1,1,1,0,0,1,1,1,1,1,1,1,1,0,0,1,1,1,1,1,1,1,1,1,0,1,0,0,1,1,1)
    R(1,1,1,1,1,1,1,1,1,1,1,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1)
    R(1,1,1,1,1,1,1,1,1,1,1,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1)
// clang-format on
#undef R
};

namespace {
constexpr int kScenarioResource = 136;

// Reverses the two bytes of one 16-bit field in place, so applying it twice gives the original
// bytes back.
void swap16(unsigned char* p) {
    std::swap(p[0], p[1]);
}
}  // namespace

void loadScenario() {
    // Always convert a fresh copy of the resource, never the converted table.
    auto data = resourceData(kScenarioResource, ".bin");
    // A resource of any other size leaves game.cities as it was.
    if (data.size() != sizeof(CityTable)) return;
    std::memcpy(game.cities.data(), data.data(), sizeof(CityTable));
    // The conversion toggles the byte order, so converting an already converted table would turn
    // it back to big-endian; that is why each call starts from the resource's bytes.
    swapCityTable(game.cities);
}

void swapCityTable(CityTable& table) {
    // On a big-endian machine the stored layout already is the native one, so both directions do
    // nothing.
    if constexpr (std::endian::native == std::endian::big) return;
    for (CityRecord& city : table) {
        auto* bytes = reinterpret_cast<unsigned char*>(&city);
        // Only fields with width 2 are swapped, pairwise over their count elements; a field at
        // offset 18 with count 5, for example, has its bytes 18..27 swapped two by two. Byte
        // fields stay as they are.
        for (const CityField& f : kCityFields)
            if (f.width == 2)
                for (int k = 0; k < f.count; ++k) swap16(bytes + f.offset + 2 * k);
    }
}

void resetGameState() {
    // The seed is kept aside before the whole state is reset and is restored after it.
    const uint32_t seed = game.randomSeed;
    game = GameState{};
    game.randomSeed = seed;
    game.year = 2010;
    game.month = 1;
    // The scenario is loaded after the reset, so its cities replace the zeroed table.
    loadScenario();
    for (int n = 0; n < 4; ++n)
        copyText(game.nationNames[n], loadString(StringId::NationNames, n), kNameSize);
    // Turns start in city order, city 0 first and city 34 last.
    for (int c = 0; c < kCityCount; ++c) game.turnOrder[c] = int16_t(c);
    game.dirty = 1;
    game.musicOn = game.soundOn = 1;
    game.tenKeyShown = game.cityListShown = game.marketShown = 1;
    game.waitSetting = 3;
}
