/*
 * Checks pictures as raw pixel data: a table of ready-made ones, text drawn from the bitmap font,
 * and a snapshot taken of a tree of panels. A picture stores its colours and its transparency mask
 * row by row, so the pixel at x, y sits at y * width + x in both. The table test establishes sizes
 * and masks, while the others look at colours, ink or position. No expected images are kept on
 * disk; expectations are sizes, tolerances and single pixels.
 */
#include "ui/pictures/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "forms/controls.h"
#include "ui/pictures/bitmap_font.h"
#include "ui/pictures/form_snapshot.h"
#include "ui/pictures/help_pictures.h"

namespace mv::ui {
namespace {

// Holds the maker as a function pointer, so a picture is built when the test reaches its row and
// not during static initialisation.
struct PictureCase {
    const char* name;
    forms::Picture (*make)();
    int width;
    int height;
    bool glyph;  // drawn on a transparent background
};

// A picture gets the size and mask checks only if it has a row here.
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
    {"PassphraseGridPicture", PassphraseGridPicture, 301, 51, false},
    {"BannerPicture", BannerPicture, 381, 105, false},
};

TEST(PicturesTest, EachHasItsSizeAFullMaskAndSomethingToSee) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        const forms::Picture picture = c.make();
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        const std::size_t area = static_cast<std::size_t>(c.width) * c.height;
        // The mask count below means nothing if the vectors have the wrong length, so this stops
        // the test, including the rows still to come.
        ASSERT_EQ(picture.pixels.size(), area);
        ASSERT_EQ(picture.transparent.size(), area);
        // For a 7 by 5 glyph the area is 35, so 1 to 34 clear pixels pass: 0 would be a solid
        // block and 35 an empty picture.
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
    // Two pixels are left out on each side as the rim, so at 162 by 294 the loops cover x 2 to 159
    // and y 2 to 291.
    for (int y = 2; y < background.height - 2; ++y) {
        for (int x = 2; x < background.width - 2; ++x) {
            const forms::Color pixel = background.pixels[y * background.width + x];
            // Each channel may stray by 8 either way, which leaves room for texture. A failure
            // ends the test at the first bad pixel instead of reporting thousands.
            ASSERT_LE(std::abs(pixel.red - parchment.red), 8) << x << "," << y;
            ASSERT_LE(std::abs(pixel.green - parchment.green), 8) << x << "," << y;
            ASSERT_LE(std::abs(pixel.blue - parchment.blue), 8) << x << "," << y;
        }
    }
}

TEST(PicturesTest, TheBlinkingAlertIsNotTheRestingMark) {
    EXPECT_NE(TitleMark().pixels, TitleMarkBlink().pixels);
}

// at() throws past the end of the vector, but an x beyond the width is not caught: it lands in the
// next row.
forms::Color PixelAt(const forms::Picture& picture, int x, int y) { return picture.pixels.at(y * picture.width + x); }

TEST(PicturesTest, TextPicturesDrawKnownCharactersOnlyAndCapitaliseSmallLetters) {
    const forms::Picture text = TextPicture("aZ ~", forms::kNavy);
    EXPECT_EQ(text.width, 4 * kGlyphAdvance);
    EXPECT_EQ(text.height, kGlyphHeight);
    // Comparing masks compares the letter shapes, whatever the ink colour.
    EXPECT_EQ(TextPicture("A", forms::kNavy).transparent, TextPicture("a", forms::kNavy).transparent);
    // Per character: how many pixels are ink.
    std::vector<int> ink(4, 0);
    for (int y = 0; y < text.height; ++y)
        for (int x = 0; x < text.width; ++x)
            if (!text.transparent[y * text.width + x]) {
                // Dividing the column by the advance gives the character's index, 0 to 3 at the
                // width checked above.
                ++ink[x / kGlyphAdvance];
                EXPECT_EQ(PixelAt(text, x, y), forms::kNavy);
            }
    EXPECT_GT(ink[0], 0);
    EXPECT_GT(ink[1], 0);
    EXPECT_EQ(ink[2], 0);  // the blank
    EXPECT_EQ(ink[3], 0);  // no glyph
}

TEST(PicturesTest, ASnapshotDrawsVisibleControlsAtTheirPlaceInTheirParent) {
    const forms::Color outer = forms::Rgb(10, 20, 30);
    const forms::Color inner = forms::Rgb(200, 0, 0);
    const forms::Color hidden = forms::Rgb(0, 200, 0);
    // No parent makes this the root. It is declared before its children and therefore destroyed
    // after them.
    forms::Panel window(nullptr, "Window");
    window.SetBounds({500, 500, 40, 30});  // where the window is on the screen does not matter
    window.SetColor(outer);
    forms::Panel box(&window, "Box");
    // Bounds are relative to the parent: the box covers x 10 to 29 and y 5 to 24 of the window,
    // the child x 14 to 19 and y 9 to 14, the grandchild x 15 to 16 and y 10 to 11.
    box.SetBounds({10, 5, 20, 20});
    box.SetColor(forms::kWindowBackground);
    forms::Panel child(&box, "Child");
    child.SetBounds({4, 4, 6, 6});
    child.SetColor(inner);
    const forms::Color innermost = forms::Rgb(0, 0, 200);
    forms::Panel grandchild(&child, "Grandchild");
    grandchild.SetBounds({1, 1, 2, 2});
    grandchild.SetColor(innermost);
    forms::Panel invisible(&window, "Invisible");
    // Covers the window's top left corner, so pixel 0, 0 would turn green if hidden panels were
    // drawn.
    invisible.SetBounds({0, 0, 5, 5});
    invisible.SetColor(hidden);
    invisible.Hide();

    const forms::Picture picture = Snapshot(window);
    EXPECT_EQ(picture.width, 40);
    EXPECT_EQ(picture.height, 30);
    EXPECT_EQ(PixelAt(picture, 0, 0), outer);  // under the hidden panel
    EXPECT_EQ(PixelAt(picture, 11, 6), forms::kWindowBackground);
    EXPECT_EQ(PixelAt(picture, 14, 9), inner);  // 10 + 4, 5 + 4
    EXPECT_EQ(PixelAt(picture, 15, 10), innermost);  // 10 + 4 + 1, 5 + 4 + 1
    // One step diagonally past the grandchild's last pixel, so its size is respected too.
    EXPECT_EQ(PixelAt(picture, 17, 12), inner);
    // The child's last pixel; the next check, one step further, must already be the box.
    EXPECT_EQ(PixelAt(picture, 19, 14), inner);
    EXPECT_EQ(PixelAt(picture, 20, 15), forms::kWindowBackground);
    EXPECT_EQ(PixelAt(picture, 35, 28), outer);
}

}  // namespace
}  // namespace mv::ui
