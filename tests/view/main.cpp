// The drawing tests' main: `view_tests --update-golden` rewrites the golden
// images from what the code draws now, for a person to look at in the diff.
#include <gtest/gtest.h>

#include <cstring>

#include "view_support.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--update-golden") == 0) updateGolden = true;
    return RUN_ALL_TESTS();
}
