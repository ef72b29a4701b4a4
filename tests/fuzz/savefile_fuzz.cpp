// Save files from anywhere: the reader must refuse or accept any bytes
// without reading out of bounds, and a file it accepts must be playable.
// Every accepted file is loaded through korvane-sim and played for a few
// months; afterwards every figure must still be in the ranges a save file
// may hold.
//
// The mutator keeps a mutated file at a valid length for its version and
// fixes its checksum, so that mutations reach the checks behind the
// checksum and the rules behind the checks. Besides libFuzzer's own
// mutations it writes values on and around the bounds the reader checks
// into whole 16-bit fields.
//
// KORVANE_FUZZ_DECODE_ONLY=1 skips the play, for long runs of the reader
// alone.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <string>

#include "core/savefile.h"
#include "core/state.h"
#include "headless/sim.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}

namespace {

std::size_t lengthFor(const uint8_t* data, std::size_t size) {
    const int version = size >= 2 ? int16_t(uint16_t(data[0] << 8 | data[1])) : kSaveVersion;
    return version == 256 ? kSaveSize256 : kSaveSize;
}

void fixChecksum(uint8_t* data, std::size_t size) {
    unsigned sum = 0;
    for (std::size_t i = 0; i + 1 < size; ++i) sum += data[i];
    data[size - 1] = uint8_t((sum & 0xFF) ^ 0x55);
}

// Values on both sides of the bounds the reader checks, and the ends of the
// 16-bit range.
constexpr int16_t kEdges[] = {
    -32768, -501, -1,   0,     1,     2,     3,     4,     5,     6,     7,     8,   9,   10,
    11,     12,   13,   14,    15,    20,    24,    25,    26,    34,    35,    39,  40,  44,
    45,     46,   68,   69,    100,   149,   150,   200,   232,   233,   239,   240, 250, 255,
    256,    257,  258,  259,   300,   500,   599,   600,   601,   632,   633,   639, 640, 2009,
    2010,   9998, 9999, 10000, 10008, 10009, 10010, 16383, 20000, 32766, 32767,
};

void writeEdge(uint8_t* data, std::size_t size, std::mt19937& random) {
    // A whole field: int16 fields sit at even offsets throughout the file
    // but for the bytes of the submarines and flags.
    std::size_t at = random() % (size - 2);
    if (random() % 4 != 0) at &= ~std::size_t(1);
    const int16_t v = random() % 8 == 0 ? int16_t(random())
                                        : kEdges[random() % (sizeof kEdges / sizeof kEdges[0])];
    if (random() % 3 == 0) {
        data[at] = uint8_t(v);  // a byte field
    } else {
        data[at] = uint8_t(uint16_t(v) >> 8);
        data[at + 1] = uint8_t(v);
    }
}

// One file in a folder of its own, both gone when the run ends.
char scratchFolder[] = "/tmp/korvane-savefile-fuzz-XXXXXX";
std::string scratchFile() {
    if (!mkdtemp(scratchFolder)) std::abort();
    std::atexit([] {
        std::remove((std::string(scratchFolder) + "/game.kvd").c_str());
        rmdir(scratchFolder);
    });
    return std::string(scratchFolder) + "/game.kvd";
}

void play(const uint8_t* data, std::size_t size) {
    static const std::string path = scratchFile();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0) std::abort();
    std::ostringstream out, err;
    // The seed varies with the file, so the same file is not always played
    // the same way.
    const int code =
        runSim({"--load", path, "--seed", std::to_string(data[size - 1] + 256 * data[size / 2]),
                "--months", "3"},
               out, err);
    // What the reader accepts, the game loads and plays.
    if (code != 0) {
        std::fprintf(stderr, "korvane-sim ended with %d: %s%s", code, out.str().c_str(),
                     err.str().c_str());
        std::abort();
    }
    if (!gameWithinSaveRanges()) {
        std::fprintf(stderr, "a figure left its range: %s", out.str().c_str());
        std::abort();
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    std::mt19937 random(seed);
    if (size < kSaveSize256 || random() % 2 == 0) size = LLVMFuzzerMutate(data, size, maxSize);
    std::size_t length = lengthFor(data, size);
    if (length > maxSize) return size;
    if (size < length) std::memset(data + size, 0, length - size);
    size = length;
    const int edges = random() % 4;
    for (int k = 0; k < edges; ++k) writeEdge(data, size, random);
    // Now and then the checksum is left as the mutation made it.
    if (random() % 16 != 0) fixChecksum(data, size);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto image = decodeSaveFile({data, size});
    if (!image) return 0;
    bool seen[kCityCount] = {};
    for (int16_t c : image->turnOrder) {
        if (c < 0 || c >= kCityCount || seen[c]) std::abort();
        seen[c] = true;
    }
    static const bool decodeOnly = [] {
        const char* v = std::getenv("KORVANE_FUZZ_DECODE_ONLY");
        return v && std::strcmp(v, "1") == 0;
    }();
    if (!decodeOnly) play(data, size);
    return 0;
}
