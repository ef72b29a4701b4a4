// Files compiled into the program (art, sounds, data), looked up by name or
// by the resource number their name starts with ("101-world-map.bmp").
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "resources/strings.h"

struct EmbeddedFile {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

// The table of all embedded files, ended by an entry whose name is null.
const EmbeddedFile* embeddedFiles();

// The files called `names` (ended by a null) read whole from `folder`, for a
// build that ships them beside the program rather than inside it, as a table
// like embeddedFiles() gives. A file that cannot be read is left out.
class PackagedFiles {
  public:
    PackagedFiles(std::string_view folder, const char* const* names);
    // Ended by an entry whose name is null; it lasts as long as this object.
    const EmbeddedFile* table() const { return table_.data(); }

  private:
    std::vector<std::vector<unsigned char>> bytes_;
    std::vector<EmbeddedFile> table_;
};

// The bytes of the embedded file called `name`; empty when there is none.
std::span<const unsigned char> embeddedFile(std::string_view name);

// The bytes of the embedded file whose name starts with "<id>-" and ends with
// `extension` (".bmp", ".wav", ".bin"); empty when there is none. In English
// the English version ("en/<id>-...") of a picture that carries text is
// preferred where there is one.
std::span<const unsigned char> resourceData(int id, std::string_view extension);

// The same in the given language.
std::span<const unsigned char> resourceData(Language language, int id, std::string_view extension);
