// The code page 932 table (used where iconv has no CP932, as in the browser)
// against the C library's CP932, which the desktop game uses: a save file's
// name must come out as the same bytes and be read back as the same text on
// both.
#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>
#include <vector>

#include "core/cp932.h"

namespace {

class Iconv {
  public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok()) iconv_close(cd_);
    }
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    std::optional<std::string> operator()(std::string_view in) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out(in.size() * 4 + 8, '\0');
        char* src = const_cast<char*>(in.data());
        char* dst = out.data();
        std::size_t srcLeft = in.size(), dstLeft = out.size();
        if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == std::size_t(-1) || srcLeft != 0)
            return std::nullopt;
        if (iconv(cd_, nullptr, nullptr, &dst, &dstLeft) == std::size_t(-1)) return std::nullopt;
        out.resize(out.size() - dstLeft);
        return out;
    }

  private:
    iconv_t cd_;
};

std::string utf8(char32_t ch) {
    std::string s;
    if (ch < 0x80) {
        s += static_cast<char>(ch);
    } else if (ch < 0x800) {
        s += static_cast<char>(0xC0 | ch >> 6);
        s += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        s += static_cast<char>(0xE0 | ch >> 12);
        s += static_cast<char>(0x80 | (ch >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | ch >> 18);
        s += static_cast<char>(0x80 | (ch >> 12 & 0x3F));
        s += static_cast<char>(0x80 | (ch >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return s;
}

TEST(Cp932Table, ReadsEveryOneAndTwoByteSequenceAsTheCLibraryDoes) {
    Iconv toUtf8("UTF-8", "CP932");
    ASSERT_TRUE(toUtf8.ok());
    int accepted = 0;
    for (unsigned code = 0; code <= 0xFFFF; ++code) {
        std::string bytes;
        if (code >= 0x100) bytes += static_cast<char>(code >> 8);
        bytes += static_cast<char>(code & 0xFF);
        const auto expected = toUtf8(bytes);
        ASSERT_EQ(cp932ToUtf8(bytes), expected) << std::hex << code;
        accepted += expected.has_value();
    }
    EXPECT_GT(accepted, 9000);
    // Whole texts, and a text cut inside a two-byte character.
    EXPECT_EQ(cp932ToUtf8("\x82\xa0\x5c\x7e\x81\x60\x87\x40"), "あ\\~～①");
    EXPECT_EQ(cp932ToUtf8("\x82\xa0\x82"), std::nullopt);
}

TEST(Cp932Table, WritesEveryCharacterAsTheCLibraryDoes) {
    Iconv fromUtf8("CP932", "UTF-8");
    ASSERT_TRUE(fromUtf8.ok());
    for (char32_t ch = 0; ch <= 0x10FFFF; ++ch) {
        if (ch >= 0xD800 && ch <= 0xDFFF) continue;
        const std::string s = utf8(ch);
        ASSERT_EQ(utf8CharToCp932(s), fromUtf8(s)) << std::hex << uint32_t(ch);
    }
}

TEST(Cp932Table, RefusesWhatIsNoCharacterAsTheCLibraryDoes) {
    Iconv fromUtf8("CP932", "UTF-8");
    const std::vector<std::string> malformed = {
        "\xC0\x80",          // an overlong zero
        "\xC1\xBF",          // an overlong ASCII letter
        "\xE0\x80\xAF",      // an overlong slash
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\xF8\x88\x80\x80",  // five-byte lead
        "\x80",              // a lone continuation byte
        "\xE3\x81",          // a character cut short
        "\xFF",
    };
    for (const std::string& s : malformed) {
        EXPECT_EQ(fromUtf8(s), std::nullopt);
        EXPECT_EQ(utf8CharToCp932(s), std::nullopt);
    }
}

}  // namespace
