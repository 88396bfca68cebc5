#include "ui/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace mv::ui {
namespace {

struct PictureCase {
    const char* name;
    forms::Picture (*make)();
    int width;
    int height;
    bool glyph;  // drawn on a transparent background
};

const PictureCase kPictures[] = {
    {"MainBackground", MainBackground, 162, 294, false},
    {"TitleMark", TitleMark, 7, 5, true},
    {"TitleMarkBlink", TitleMarkBlink, 7, 5, true},
    {"PlusGlyph", PlusGlyph, 8, 8, true},
    {"HideGlyph", HideGlyph, 8, 8, true},
    {"CloseGlyph", CloseGlyph, 8, 8, true},
    {"DecryptGlyph", DecryptGlyph, 12, 13, true},
    {"CancelGlyph", CancelGlyph, 12, 12, true},
    {"ControlGlyph", ControlGlyph, 13, 11, true},
    {"HelpGlyph", HelpGlyph, 8, 12, true},
    {"QuitGlyph", QuitGlyph, 13, 12, true},
    {"ProgramIcon", ProgramIcon, 32, 32, true},
    {"SmallProgramIcon", SmallProgramIcon, 16, 16, true},
    {"OkGlyph", OkGlyph, 12, 12, true},
    {"ReturnGlyph", ReturnGlyph, 12, 12, true},
    {"ClipboardGlyph", ClipboardGlyph, 12, 12, true},
    {"SaveGlyph", SaveGlyph, 12, 12, true},
    {"PrintGlyph", PrintGlyph, 12, 12, true},
    {"WrapGlyph", WrapGlyph, 12, 12, true},
    {"WarningSign", WarningSign, 35, 35, true},
};

TEST(PicturesTest, EachHasItsSizeAFullMaskAndSomethingToSee) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        const forms::Picture picture = c.make();
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        const std::size_t area = static_cast<std::size_t>(c.width) * c.height;
        ASSERT_EQ(picture.pixels.size(), area);
        ASSERT_EQ(picture.transparent.size(), area);
        const auto clear = std::count(picture.transparent.begin(), picture.transparent.end(), true);
        if (c.glyph) {
            EXPECT_GT(clear, 0) << "no background shows through";
            EXPECT_LT(clear, static_cast<long>(area)) << "blank";
        } else {
            EXPECT_EQ(clear, 0);
        }
    }
}

TEST(PicturesTest, TheBackgroundIsParchmentWithinItsRim) {
    const forms::Picture background = MainBackground();
    const forms::Color parchment = forms::kWindowBackground;
    for (int y = 2; y < background.height - 2; ++y) {
        for (int x = 2; x < background.width - 2; ++x) {
            const forms::Color pixel = background.pixels[y * background.width + x];
            ASSERT_LE(std::abs(pixel.red - parchment.red), 8) << x << "," << y;
            ASSERT_LE(std::abs(pixel.green - parchment.green), 8) << x << "," << y;
            ASSERT_LE(std::abs(pixel.blue - parchment.blue), 8) << x << "," << y;
        }
    }
}

TEST(PicturesTest, TheBlinkingAlertIsNotTheRestingMark) {
    EXPECT_NE(TitleMark().pixels, TitleMarkBlink().pixels);
}

}  // namespace
}  // namespace mv::ui
