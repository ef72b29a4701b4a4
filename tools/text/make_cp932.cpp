// Writes the code page 932 table that the save-file boundary uses where the
// C library's iconv has no CP932: every byte sequence the C library's CP932
// decodes, with its character, then every character it encodes, with its
// bytes. Both halves are lists of big-endian pairs (code, character) sorted
// by their first member, each half preceded by its count (32 bits).
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

struct Pair {
    uint16_t first, second;
};

// The one UCS-2 character of `in` through `cd`, or -1.
int decode(iconv_t cd, const unsigned char* in, std::size_t n) {
    char16_t out[4];
    char* src = const_cast<char*>(reinterpret_cast<const char*>(in));
    char* dst = reinterpret_cast<char*>(out);
    std::size_t srcLeft = n, dstLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == std::size_t(-1) || srcLeft != 0) return -1;
    if (sizeof out - dstLeft != 2) return -1;
    return out[0];
}

// The CP932 bytes of one UCS-2 character (as a number), or -1.
int encode(iconv_t cd, char16_t ch) {
    unsigned char out[4];
    char* src = reinterpret_cast<char*>(&ch);
    char* dst = reinterpret_cast<char*>(out);
    std::size_t srcLeft = 2, dstLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == std::size_t(-1) || srcLeft != 0) return -1;
    const std::size_t n = sizeof out - dstLeft;
    if (n == 1) return out[0];
    if (n == 2) return out[0] << 8 | out[1];
    return -1;
}

void put16(std::FILE* f, unsigned v) {
    std::fputc(v >> 8 & 0xFF, f);
    std::fputc(v & 0xFF, f);
}

void writeHalf(std::FILE* f, const std::vector<Pair>& pairs) {
    put16(f, pairs.size() >> 16);
    put16(f, pairs.size() & 0xFFFF);
    for (const Pair& p : pairs) {
        put16(f, p.first);
        put16(f, p.second);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-cp932 OUT.bin\n");
        return 2;
    }
    iconv_t toUcs = iconv_open("UCS-2LE", "CP932");
    iconv_t fromUcs = iconv_open("CP932", "UCS-2LE");
    if (toUcs == reinterpret_cast<iconv_t>(-1) || fromUcs == reinterpret_cast<iconv_t>(-1)) {
        std::fprintf(stderr, "make-cp932: this C library has no CP932\n");
        return 1;
    }
    std::vector<Pair> decoding, encoding;
    for (unsigned code = 0; code <= 0xFFFF; ++code) {
        const unsigned char bytes[2] = {static_cast<unsigned char>(code >> 8),
                                        static_cast<unsigned char>(code & 0xFF)};
        const int ch = code < 0x100 ? decode(toUcs, bytes + 1, 1) : decode(toUcs, bytes, 2);
        if (ch >= 0) decoding.push_back({static_cast<uint16_t>(code), static_cast<uint16_t>(ch)});
    }
    for (unsigned ch = 0; ch <= 0xFFFF; ++ch) {
        if (ch >= 0xD800 && ch <= 0xDFFF) continue;
        const int code = encode(fromUcs, static_cast<char16_t>(ch));
        if (code >= 0) encoding.push_back({static_cast<uint16_t>(ch), static_cast<uint16_t>(code)});
    }
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    writeHalf(f, decoding);
    writeHalf(f, encoding);
    if (std::fclose(f) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::printf("make-cp932: %zu sequences, %zu characters\n", decoding.size(), encoding.size());
    return 0;
}
