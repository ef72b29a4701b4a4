#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "resources/embedded.h"

namespace {

// The whole file, or false when it cannot be read (missing, a folder).
bool readWhole(const std::string& path, std::vector<unsigned char>& out) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) return false;
    unsigned char buffer[16384];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get()))
        out.insert(out.end(), buffer, buffer + n);
    return !std::ferror(file.get());
}

}  // namespace

const EmbeddedFile* packagedFiles(std::string_view folder, const char* const* names) {
    // Never freed: the table stands in for arrays compiled into the program.
    auto* bytes = new std::vector<std::vector<unsigned char>>;
    auto* table = new std::vector<EmbeddedFile>;
    std::vector<const char*> found;
    for (; *names; ++names) {
        std::vector<unsigned char> data;
        if (!readWhole(std::string(folder) + "/" + *names, data)) continue;
        // A zero after the bytes, as the compiled arrays have.
        data.push_back(0);
        bytes->push_back(std::move(data));
        found.push_back(*names);
    }
    for (std::size_t i = 0; i < found.size(); ++i)
        table->push_back({found[i], (*bytes)[i].data(), (*bytes)[i].size() - 1});
    table->push_back({nullptr, nullptr, 0});
    return table->data();
}
