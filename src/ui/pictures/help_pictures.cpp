/*
 * Composes two fixed pictures from the canvas primitives, the bitmap font and the program's own
 * artwork. Both begin with a filled background and paint over it in order, so later drawing covers
 * earlier. Sizes and positions follow from the constants at the top.
 */
#include "ui/pictures/help_pictures.h"

#include <array>
#include <string_view>

#include "ui/pictures/bitmap_font.h"
#include "ui/pictures/picture_canvas.h"
#include "ui/pictures/pictures.h"

namespace mv::ui {
namespace {

constexpr int kCellWidth = 149;
constexpr int kRowHeight = 16;
constexpr int kGridLine = 1;
// Lines at the left, between the columns and at the right: 2 * 149 + 3 = 301.
constexpr int kGridWidth = 2 * kCellWidth + 3 * kGridLine;
constexpr int kGridRows = 3;
// Each row has one line below it and there is none above the heading: 3 * 16 + 3 = 51.
constexpr int kGridHeight = kGridRows * kRowHeight + kGridRows * kGridLine;

// The heading row as the setup window fills it, then two identifications
// with passphrases of the kinds that the help text recommends.
constexpr std::array<std::array<std::string_view, 2>, kGridRows> kGridCells{{
    {"Send To Name:", "Passphrase:"},
    {"Alice Archer", "rivets & 42 owls at noon"},
    {"Bob Brennan", "q7#Lm2!vZx9@Rk4+Tp8"},
}};

constexpr int kBannerWidth = 381;
constexpr int kBannerHeight = 105;
constexpr int kIconScale = 3;
constexpr int kNameScale = 4;
constexpr int kMottoScale = 2;

// `text` drawn `scale` times its size, centred on `centre`.
void DrawCentredText(forms::Picture& canvas, std::string_view text, forms::Color ink, int centre, int top,
                     int scale) {
    // The width is scaled before it is halved, since the drawn text takes `scale` times the
    // picture's width.
    const forms::Picture picture = TextPicture(text, ink);
    DrawPictureOnto(canvas, picture, centre - picture.width * scale / 2, top, scale);
}

}  // namespace

forms::Picture PassphraseGridPicture() {
    // The grey is the grid lines themselves: the cells painted next leave it showing at x = 0, 150
    // and 300 and at y = 16, 33 and 50.
    forms::Picture grid = FilledPicture(kGridWidth, kGridHeight, forms::Rgb(128, 128, 128));
    for (int row = 0; row < kGridRows; ++row) {
        const int top = row * (kRowHeight + kGridLine);
        for (int column = 0; column < 2; ++column) {
            const forms::Bounds cell{kGridLine + column * (kCellWidth + kGridLine), top, kCellWidth, kRowHeight};
            const bool heading = row == 0;
            FillArea(grid, cell, heading ? forms::SystemButtonFaceColor() : forms::SystemWindowColor());
            if (heading) DrawBevel(grid, cell, forms::Bevel::Raised);
            DrawPictureOnto(grid, TextPicture(kGridCells[row][column], forms::kBlack), cell.left + 3,
                            cell.top + (kRowHeight - kGlyphHeight) / 2);
        }
    }
    return grid;
}

forms::Picture BannerPicture() {
    forms::Picture banner = Parchment(kBannerWidth, kBannerHeight);
    const forms::Picture icon = ProgramIcon();
    // The 32-pixel icon becomes 96 pixels high, which leaves (105 - 96) / 2 = 4 above it.
    DrawPictureOnto(banner, icon, 8, (kBannerHeight - icon.height * kIconScale) / 2, kIconScale);
    // Halfway between the icon's right edge and the banner's: (8 + 96 + 381) / 2 = 242.
    const int textCentre = (8 + icon.width * kIconScale + kBannerWidth) / 2;
    // The name in navy over a gold shadow.
    DrawCentredText(banner, "Marrowvane", forms::Rgb(214, 170, 52), textCentre + 2, 26 + 2, kNameScale);
    // Has to come after the shadow, which would otherwise cover the letters.
    DrawCentredText(banner, "Marrowvane", forms::kNavy, textCentre, 26, kNameScale);
    DrawCentredText(banner, "e-mail encryption", forms::Rgb(136, 0, 0), textCentre, 66, kMottoScale);
    return banner;
}

}  // namespace mv::ui
