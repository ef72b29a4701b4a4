# Writes a C++ file holding every file of FILES as a byte array, named by its
# file name; a file in a folder named after a language ("en") keeps that
# folder in its name ("en/102-play-panel.bmp"), as that language's version.
# With FOLDER, only the names go into the program, whose files are read from
# that folder when first looked up (a data package unpacked there).
include(${CMAKE_CURRENT_LIST_DIR}/EmbedResources.cmake)
set(body "#include \"resources/embedded.h\"\n\n")
set(table "")
set(i 0)
if(DEFINED FOLDER)
  foreach(f IN LISTS FILES)
    korvane_embedded_name(name ${f})
    string(APPEND table "        \"${name}\",\n")
  endforeach()
  string(APPEND body "const EmbeddedFile* embeddedFiles() {\n"
                     "    static const char* const names[] = {\n${table}        nullptr};\n"
                     "    static const PackagedFiles files(\"${FOLDER}\", names);\n"
                     "    return files.table();\n}\n")
else()
  string(APPEND body "namespace {\n")
  foreach(f IN LISTS FILES)
    file(READ ${f} hex HEX)
    string(LENGTH "${hex}" hexlen)
    math(EXPR size "${hexlen} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
    korvane_embedded_name(name ${f})
    string(APPEND body "const unsigned char data${i}[] = {\n${bytes}0};\n")
    string(APPEND table "    {\"${name}\", data${i}, ${size}},\n")
    math(EXPR i "${i} + 1")
  endforeach()
  string(APPEND body "const EmbeddedFile files[] = {\n${table}    {nullptr, nullptr, 0}};\n}  // namespace\n\n")
  string(APPEND body "const EmbeddedFile* embeddedFiles() { return files; }\n")
endif()
file(WRITE ${OUT}.tmp "${body}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
