#include "common/locked_bytes.h"

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

namespace mv {
namespace {

TEST(LockedBytes, StartsZeroedAndMovesItsBytesWithoutACopy) {
    LockedBytes key(32);
    ASSERT_EQ(key.size(), 32u);
    EXPECT_TRUE(std::all_of(key.data(), key.data() + key.size(), [](unsigned char b) { return b == 0; }));
    std::fill(key.data(), key.data() + key.size(), 0xA5);
    const unsigned char* place = key.data();

    LockedBytes moved(std::move(key));
    EXPECT_TRUE(key.empty());
    EXPECT_EQ(key.data(), nullptr);
    EXPECT_EQ(moved.data(), place);

    // Assigning over a held buffer frees it (the sanitizer build sees a leak or a double free).
    LockedBytes other(16);
    other = std::move(moved);
    EXPECT_EQ(other.data(), place);
    EXPECT_EQ(other.bytes()[31], 0xA5);
}

TEST(LockedBytes, AnEmptyBufferHoldsNothing) {
    LockedBytes none(0);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.data(), nullptr);
}

}  // namespace
}  // namespace mv
