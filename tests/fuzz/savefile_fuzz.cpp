// Feeds arbitrary bytes to the save-file reader: it must reject or accept
// them without ever reading out of bounds, and what it accepts must obey the
// invariants the game relies on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/savefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto image = decodeSaveFile({data, size});
    if (!image) return 0;
    bool seen[kCityCount] = {};
    for (int16_t c : image->turnOrder) {
        if (c < 0 || c >= kCityCount || seen[c]) std::abort();
        seen[c] = true;
    }
    for (const CityRecord& c : image->cities) {
        if (c.owner < 0 || c.owner >= kNationCount) std::abort();
        for (int k = 0; k < c.neighborCount; ++k)
            if (c.neighbors[k] < 0 || c.neighbors[k] >= kCityCount) std::abort();
    }
    return 0;
}
