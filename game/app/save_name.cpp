#include "app/save_name.h"

#include <filesystem>
#include <string_view>

std::string proposedSavePath(const std::string& folder, const std::string& nationName) {
    std::string name = nationName;
    // Characters Windows refuses in names, the separators of every platform
    // and control characters. Multi-byte UTF-8 never contains these bytes.
    for (char& ch : name)
        if (static_cast<unsigned char>(ch) < 0x20 ||
            std::string_view("\\/:*?\"<>|").find(ch) != std::string_view::npos)
            ch = '_';
    return (std::filesystem::path(folder) / (name + ".kvd")).string();
}
