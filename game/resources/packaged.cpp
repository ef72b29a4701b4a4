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

PackagedFiles::PackagedFiles(std::string_view folder, const char* const* names) {
    std::vector<const char*> found;
    for (; *names; ++names) {
        std::vector<unsigned char> data;
        if (!readWhole(std::string(folder) + "/" + *names, data)) continue;
        // A zero after the bytes, as the compiled arrays have.
        data.push_back(0);
        bytes_.push_back(std::move(data));
        found.push_back(*names);
    }
    // Moving the byte vectors while they were gathered kept their buffers:
    // the table points into them only now that all are read.
    for (std::size_t i = 0; i < found.size(); ++i)
        table_.push_back({found[i], bytes_[i].data(), bytes_[i].size() - 1});
    table_.push_back({nullptr, nullptr, 0});
}
