/*
 * Looks up files in the table from embeddedFiles(), walking it until the entry with a null name.
 * embeddedFile matches a whole name. resourceData matches a resource number and extension; in
 * English it tries names under "en/" first and falls back to the plain names.
 */
#include "resources/embedded.h"

#include <charconv>

namespace {

// The file "<prefix><id>-...<extension>", of which there is at most one.
std::span<const unsigned char> find(std::string_view prefix, int id, std::string_view extension) {
    for (const EmbeddedFile* f = embeddedFiles(); f->name; ++f) {
        std::string_view name = f->name;
        if (!name.starts_with(prefix)) continue;
        name.remove_prefix(prefix.size());
        int value = -1;
        // The number must equal id and be followed by '-': with id 101, "101-world-map.bmp"
        // matches, while "1010-..." and "101.bmp" do not. When the prefix is empty, an "en/" name
        // fails to parse and is skipped.
        auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
        if (ec != std::errc() || value != id || end == name.data() + name.size() || *end != '-')
            continue;
        if (name.ends_with(extension)) return {f->data, f->size};
    }
    return {};
}

}  // namespace

std::span<const unsigned char> embeddedFile(std::string_view name) {
    // A linear scan with an exact comparison of the whole name.
    for (const EmbeddedFile* f = embeddedFiles(); f->name; ++f)
        if (name == f->name) return {f->data, f->size};
    return {};
}

std::span<const unsigned char> resourceData(Language language, int id, std::string_view extension) {
    if (language == Language::English)
        if (const auto english = find("en/", id, extension); !english.empty()) return english;
    return find("", id, extension);
}

std::span<const unsigned char> resourceData(int id, std::string_view extension) {
    return resourceData(currentLanguage(), id, extension);
}
