/*
 * Pins down how PixelScale turns logical pixels into device pixels at dpi / 96 and back. Single
 * values round to the nearest pixel, halves away from zero. A span is scaled by its two edges
 * rather than by its length, so neighbours that touch keep touching.
 */
#include "common/pixel_scale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace mv {
namespace {

constexpr int kDisplayDpis[] = {96, 120, 144, 168, 192, 240, 288};

TEST(PixelScale, RoundsHalvesAwayFromZeroOnBothSidesOfTheOrigin) {
    // 144 dpi is 1.5 device pixels per logical one: 7 gives 10.5 and so 11, and -7 gives -11.
    const struct {
        int dpi;
        int logical;
        int device;
    } cases[] = {
        {96, 321, 321},  {144, 162, 243}, {144, 294, 441}, {144, 1, 2},   {144, -1, -2},
        {144, 7, 11},    {144, -7, -11},  {120, 2, 3},     {120, -2, -3}, {120, 1, 1},
        {168, 13, 23},   {192, -5, -10},  {72, 2, 2},      {72, 3, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PixelScale(c.dpi).ToDevice(c.logical), c.device) << c.dpi << " dpi, " << c.logical;
    }
}

TEST(PixelScale, LogicalPixelsComeBackUnchangedFromTheDeviceAtEveryDisplayDpi) {
    // This can hold from 96 dpi up, where neighbouring values stay apart. At 72 dpi it could not:
    // 2 and 3 both become 2.
    for (const int dpi : kDisplayDpis) {
        const PixelScale scale(dpi);
        for (int logical = -3000; logical <= 3000; ++logical)
            ASSERT_EQ(scale.ToLogical(scale.ToDevice(logical)), logical) << dpi << " dpi";
    }
}

// The main window's Decrypt button (top 21, height 19) sits on its Cancel
// button (top 40): at 150 % both halves round up, and lengths scaled alone
// would overlap by a pixel.
TEST(PixelScale, SpansThatMeetStillMeetAndKeepTheirLengthWithinAPixel) {
    const PixelScale scale(144);
    const PixelSpan decrypt = scale.ToDevice(PixelSpan{21, 19});
    const PixelSpan cancel = scale.ToDevice(PixelSpan{40, 18});
    EXPECT_EQ(decrypt.start, 32);
    EXPECT_EQ(decrypt.start + decrypt.length, cancel.start);
    // Edge 21 becomes 31.5, so 32, and edge 40 becomes 60, which leaves a length of 28; 19 scaled
    // alone gives 28.5, so 29.
    EXPECT_EQ(decrypt.length, scale.ToDevice(19) - 1);

    for (const int dpi : kDisplayDpis) {
        const PixelScale display(dpi);
        for (int start = -40; start <= 40; ++start) {
            for (int length = 0; length <= 40; ++length) {
                const PixelSpan span = display.ToDevice(PixelSpan{start, length});
                ASSERT_EQ(span.start, display.ToDevice(start));
                ASSERT_LE(std::abs(span.length - display.ToDevice(length)), 1) << dpi << " dpi " << start << "+" << length;
            }
        }
    }
}

TEST(PixelScale, RefusesADisplayWithoutDpi) {
    EXPECT_THROW(PixelScale(0), std::invalid_argument);
    EXPECT_THROW(PixelScale(-96), std::invalid_argument);
}

}  // namespace
}  // namespace mv
