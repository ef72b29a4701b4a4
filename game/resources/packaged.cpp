#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resources/embedded.h"

const EmbeddedFile* packagedFiles(std::string_view folder, const char* const* names) {
    // Never freed: the table stands in for arrays compiled into the program.
    auto* bytes = new std::vector<std::vector<unsigned char>>;
    auto* table = new std::vector<EmbeddedFile>;
    std::vector<const char*> found;
    for (; *names; ++names) {
        std::ifstream in(std::string(folder) + "/" + *names, std::ios::binary);
        std::vector<unsigned char> data{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
        if (!in.is_open() || in.bad()) continue;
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
