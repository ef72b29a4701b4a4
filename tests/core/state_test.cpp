/*
 * Checks that the city table's size matches the file layout.
 */
#include <gtest/gtest.h>

#include "core/state.h"

TEST(CityRecord, HasTheFileLayout) {
    EXPECT_EQ(sizeof(CityTable), 2660u);
}
