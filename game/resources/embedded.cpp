#include "resources/embedded.h"

#include <charconv>

std::span<const unsigned char> embeddedFile(std::string_view name) {
    for (const EmbeddedFile* f = embeddedFiles(); f->name; ++f)
        if (name == f->name) return {f->data, f->size};
    return {};
}

std::span<const unsigned char> resourceData(int id, std::string_view extension) {
    for (const EmbeddedFile* f = embeddedFiles(); f->name; ++f) {
        std::string_view name = f->name;
        int value = -1;
        auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
        if (ec != std::errc() || value != id || end == name.data() + name.size() || *end != '-')
            continue;
        if (name.ends_with(extension)) return {f->data, f->size};
    }
    return {};
}
