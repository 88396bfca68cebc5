// The icon file format: directory, bitmap header, bottom-up colour rows with
// alpha, and the AND mask of the transparent pixels.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "ui/pictures/icon_file.h"

namespace mv::ui {
namespace {

std::uint32_t LittleEndianAt(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

TEST(IconFileTest, TwoImagesWithTheirColoursAndMasks) {
    // 2 x 2: top row red and clear, bottom row green and blue.
    forms::Picture small{2, 2, {forms::Rgb(255, 0, 0), forms::Rgb(9, 9, 9), forms::Rgb(0, 255, 0), forms::Rgb(0, 0, 255)},
                         {false, true, false, false}};
    forms::Picture single{1, 1, {forms::Rgb(1, 2, 3)}, {false}};
    const std::string bytes = IconFileBytes({small, single});

    EXPECT_EQ(LittleEndianAt(bytes, 2, 2), 1u);  // an icon
    EXPECT_EQ(LittleEndianAt(bytes, 4, 2), 2u);  // two images
    const std::size_t smallSize = 40 + 4 * 4 + 2 * 4;
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[6]), 2);          // width
    EXPECT_EQ(LittleEndianAt(bytes, 6 + 8, 4), smallSize);       // bytes of the first image
    EXPECT_EQ(LittleEndianAt(bytes, 6 + 12, 4), 6u + 2 * 16);    // where it starts
    EXPECT_EQ(LittleEndianAt(bytes, 22 + 12, 4), 6u + 2 * 16 + smallSize);
    ASSERT_EQ(bytes.size(), 6u + 2 * 16 + smallSize + 40 + 4 + 4);

    const std::size_t image = 38;
    EXPECT_EQ(LittleEndianAt(bytes, image + 8, 4), 4u);  // height of colour and mask together
    EXPECT_EQ(LittleEndianAt(bytes, image + 14, 2), 32u);
    // Bottom row first, as blue, green, red, alpha.
    const std::string colours = bytes.substr(image + 40, 16);
    EXPECT_EQ(colours, std::string("\x00\xFF\x00\xFF" "\xFF\x00\x00\xFF" "\x00\x00\xFF\xFF" "\x09\x09\x09\x00", 16));
    // Mask rows, bottom row first, padded to four bytes: only the clear pixel is set.
    EXPECT_EQ(bytes.substr(image + 56, 8), std::string("\x00\x00\x00\x00" "\x40\x00\x00\x00", 8));
}

TEST(IconFileTest, RefusesWhatAnIconCannotHold) {
    EXPECT_THROW(IconFileBytes({}), std::invalid_argument);
    EXPECT_THROW(IconFileBytes({forms::Picture{2, 1, {forms::kNavy, forms::kNavy}, {}}}), std::invalid_argument);
    EXPECT_THROW(IconFileBytes({forms::Picture{257, 257, std::vector<forms::Color>(257 * 257), {}}}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace mv::ui
