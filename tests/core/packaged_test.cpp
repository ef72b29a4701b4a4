// The table read from a data package (the browser page's files) against the
// table compiled into the program: the same names in the same order, the
// same bytes, so that every lookup finds what it finds in the program.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "resources/embedded.h"

namespace {

namespace fs = std::filesystem;

// Makes a fresh folder for each test, named from the run's random seed and the test name. It
// removes the folder and everything inside when it is destroyed.
struct TempFolder {
    fs::path path =
        fs::temp_directory_path() /
        ("korvane-packaged-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() { fs::remove_all(path); }
};

void write(const fs::path& file, std::span<const unsigned char> bytes) {
    // Creating parent folders lets names with a subfolder, such as en/7-a.bmp, be written.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST(PackagedFilesTest, EqualsTheEmbeddedTableWhenUnpackedToAFolder) {
    TempFolder folder;
    std::vector<const char*> names;
    // The embedded table ends with an entry whose name is null.
    for (const EmbeddedFile* f = embeddedFiles(); f->name; ++f) {
        write(folder.path / f->name, {f->data, f->size});
        names.push_back(f->name);
    }
    ASSERT_GT(names.size(), 50u);
    // The name list given to PackagedFiles is null-terminated, like the table it builds.
    names.push_back(nullptr);

    const PackagedFiles files(folder.path.string(), names.data());
    const EmbeddedFile* packaged = files.table();
    const EmbeddedFile* embedded = embeddedFiles();
    // Walks both tables in step. The packaged table must end exactly where the embedded one ends.
    for (; embedded->name; ++embedded, ++packaged) {
        SCOPED_TRACE(embedded->name);
        ASSERT_NE(packaged->name, nullptr);
        EXPECT_STREQ(packaged->name, embedded->name);
        ASSERT_EQ(packaged->size, embedded->size);
        EXPECT_EQ(std::memcmp(packaged->data, embedded->data, embedded->size), 0);
        // A zero follows the bytes, as after each compiled array.
        EXPECT_EQ(packaged->data[packaged->size], 0);
    }
    EXPECT_EQ(packaged->name, nullptr);
}

TEST(PackagedFilesTest, LeavesOutWhatCannotBeReadAndKeepsEmptyFiles) {
    TempFolder folder;
    const unsigned char bytes[] = {1, 2, 3};
    write(folder.path / "en" / "7-a.bmp", bytes);
    write(folder.path / "8-empty.bin", {});
    fs::create_directories(folder.path / "9-folder.bin");
    // The missing file and the folder are dropped. The empty file stays, and the remaining names
    // keep their order.
    const char* names[] = {"6-missing.bmp", "en/7-a.bmp", "9-folder.bin", "8-empty.bin", nullptr};

    const PackagedFiles files(folder.path.string(), names);
    const EmbeddedFile* table = files.table();
    ASSERT_STREQ(table[0].name, "en/7-a.bmp");
    EXPECT_EQ(std::vector<unsigned char>(table[0].data, table[0].data + table[0].size),
              std::vector<unsigned char>({1, 2, 3}));
    ASSERT_STREQ(table[1].name, "8-empty.bin");
    EXPECT_EQ(table[1].size, 0u);
    // Two entries remain, so the null terminator sits at index 2.
    EXPECT_EQ(table[2].name, nullptr);
}

}  // namespace
