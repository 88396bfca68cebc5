/*
 * Makes the program's glyphs, icons and parchment in code. Most are written out as rows of
 * characters that FromRows turns into pixels through the ink table; the parchment and the warning
 * sign are computed pixel by pixel. Each call builds a new picture, with pixels and transparency
 * flags stored row by row from the top, and nothing is cached between calls.
 */
#include "ui/pictures/pictures.h"

#include <algorithm>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mv::ui {
namespace {

using forms::Color;
using forms::Picture;
using forms::Rgb;

// The inks of the pixel-art rows below; '.' lets the background through.
struct Ink {
    char symbol;
    Color color;
};
// Case matters: 'G' and 'g', and 'Y' and 'y', are different inks. A new letter in the rows needs
// an entry here first.
constexpr Ink kInks[] = {
    {'N', forms::kNavy},
    {'S', Rgb(96, 96, 136)},    // slate: slider tracks
    {'G', Rgb(214, 170, 52)},   // gold
    {'g', Rgb(156, 116, 28)},   // gold in shadow
    {'Y', Rgb(250, 228, 130)},  // gold in light
    {'R', Rgb(136, 0, 0)},      // dark red: shows on the red title panel too
    {'y', forms::kYellow},
};
constexpr char kClear = '.';

// Has no entry for '.', so the caller has to sort out clear pixels before asking. An unknown
// letter throws rather than drawing some default colour.
Color InkColor(char symbol) {
    for (const Ink& ink : kInks)
        if (ink.symbol == symbol) return ink.color;
    throw std::logic_error(std::string("picture row uses an unknown ink '") + symbol + "'");
}

// A picture from its rows, top row first, one character per pixel. Rows of
// unequal length are a mistake in this file, reported as soon as the picture
// is made.
Picture FromRows(std::initializer_list<std::string_view> rows) {
    Picture picture;
    // The first row sets the width that the others must match, so at least one row is required.
    picture.width = static_cast<int>(rows.begin()->size());
    picture.height = static_cast<int>(rows.size());
    for (std::string_view row : rows) {
        if (static_cast<int>(row.size()) != picture.width) throw std::logic_error("picture rows of unequal length");
        for (char symbol : row) {
            const bool clear = symbol == kClear;
            // Under a clear pixel lies the window's own colour, for a
            // surface that draws without the mask.
            picture.pixels.push_back(clear ? forms::kWindowBackground : InkColor(symbol));
            picture.transparent.push_back(clear);
        }
    }
    return picture;
}

// Adds as int and clamps before narrowing, because an 8-bit sum would wrap: 250 + 7 stays at 255
// instead of becoming 1.
std::uint8_t Shade(std::uint8_t channel, int change) {
    return static_cast<std::uint8_t>(std::clamp(int{channel} + change, 0, 255));
}

// A small, fixed, irregular variation per pixel: the grain of the parchment.
int Grain(int x, int y) {
    // Unsigned arithmetic, so the products may overflow and simply wrap. The mixing depends on x
    // and y alone, so the same spot gets the same grain each time a parchment is made.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The remainder is 0 to 4, so the result lies between -2 and 2.
    return static_cast<int>(h % 5) - 2;
}

}  // namespace

// Needs a height of at least 2, since the top-to-bottom shading divides by height - 1. Flags are
// filled in at once as all opaque, while the colours are appended in row order.
Picture Parchment(int width, int height) {
    const Color frame = Rgb(150, 136, 96);
    const Color light = Rgb(248, 243, 214);
    const Color shadow = Rgb(196, 184, 136);

    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.reserve(static_cast<std::size_t>(width) * height);
    picture.transparent.assign(static_cast<std::size_t>(width) * height, false);
    // At a height of 294 the shading is 5 - 0 = 5 in row 2, 5 - 5 = 0 in row 147 and 5 - 9 = -4 in
    // row 291.
    for (int y = 0; y < height; ++y) {
        // A little lighter at the top than at the bottom.
        const int fall = 5 - (10 * y) / (height - 1);
        for (int x = 0; x < width; ++x) {
            // Distance to the nearest border: 0 is the outermost ring, 1 the rim inside it, and
            // from 2 on it is the sheet itself.
            const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
            Color pixel;
            if (edge == 0) {
                pixel = frame;
            } else if (edge == 1) {
                // A raised rim, lit from the top left.
                const bool lit = (x == 1 || y == 1) && x < width - 2 && y < height - 2;
                // Where a lit side meets a shaded one, at the top right and bottom left of the
                // rim, the shadow wins, because the lit test leaves out the last rim column and
                // row.
                pixel = lit ? light : shadow;
            } else {
                // Shading and grain are added to all three channels alike, so the brightness
                // varies by a few steps around the window's background while the tint stays nearly
                // the same.
                const int change = fall + Grain(x, y);
                const Color base = forms::kWindowBackground;
                pixel = Rgb(Shade(base.red, change), Shade(base.green, change), Shade(base.blue, change));
            }
            picture.pixels.push_back(pixel);
        }
    }
    return picture;
}

Picture MainBackground() { return Parchment(162, 294); }

Picture TitleMark() {
    return FromRows({
        "...N...",
        "..NNN..",
        ".NNNNN.",
        "..NNN..",
        "...N...",
    });
}

// Has the same 7 x 5 size as TitleMark, so either can stand in the other's place without moving
// anything.
Picture TitleMarkBlink() {
    return FromRows({
        "RRRRRRR",
        "RyyyyyR",
        ".RyyyR.",
        "..RyR..",
        "...R...",
    });
}

Picture PlusGlyph() {
    return FromRows({
        "...NN...",
        "...NN...",
        "...NN...",
        "NNNNNNNN",
        "NNNNNNNN",
        "...NN...",
        "...NN...",
        "...NN...",
    });
}

// The empty rows are part of the glyph: they keep it 8 x 8 like the plus and close glyphs and hold
// the bar at the bottom, where trimming them would let a button centre the bar instead.
Picture HideGlyph() {
    return FromRows({
        "........",
        "........",
        "........",
        "........",
        "........",
        "........",
        "NNNNNNN.",
        "NNNNNNN.",
    });
}

Picture CloseGlyph() {
    return FromRows({
        "NN....NN",
        "NNN..NNN",
        ".NNNNNN.",
        "..NNNN..",
        "..NNNN..",
        ".NNNNNN.",
        "NNN..NNN",
        "NN....NN",
    });
}

// An open padlock: the shackle's right leg is out of the body.
Picture DecryptGlyph() {
    // The body is lit from above: a light row on top, gold in the middle and a shadow row at the
    // bottom. The other padlocks here are shaded the same way.
    return FromRows({
        "....NNNN....",
        "...N....N...",
        "...N....N...",
        "...N....N...",
        "...N........",
        "...N........",
        ".NNNNNNNNNN.",
        ".NYYYYYYYYN.",
        ".NGGGNNGGGN.",
        ".NGGGNNGGGN.",
        ".NGGGGGGGGN.",
        ".NggggggggN.",
        ".NNNNNNNNNN.",
    });
}

// A ring crossed by a bar that rises from lower left to upper right.
Picture CancelGlyph() {
    return FromRows({
        "....RRRR....",
        "..RRRRRRRR..",
        ".RRR....RRR.",
        ".RR....RRRR.",
        "RR....RRR.RR",
        "RR...RRR..RR",
        "RR..RRR...RR",
        "RR.RRR....RR",
        ".RRRR....RR.",
        ".RRR....RRR.",
        "..RRRRRRRR..",
        "....RRRR....",
    });
}

// Three sliders: the control parameters.
Picture ControlGlyph() {
    // Each knob is three pixels square with a gold centre, set into its track in the middle row.
    // The knobs stand at columns 2, 8 and 5, so that the sliders look set to different values.
    return FromRows({
        "..NNN........",
        "SSNGNSSSSSSSS",
        "..NNN........",
        ".............",
        "........NNN..",
        "SSSSSSSSNGNSS",
        "........NNN..",
        ".............",
        ".....NNN.....",
        "SSSSSNGNSSSSS",
        ".....NNN.....",
    });
}

// The empty tenth row separates the hook from its dot.
Picture HelpGlyph() {
    return FromRows({
        "..NNNN..",
        ".NNNNNN.",
        "NN....NN",
        "NN....NN",
        "......NN",
        ".....NN.",
        "....NN..",
        "...NN...",
        "...NN...",
        "........",
        "...NN...",
        "...NN...",
    });
}

// A door with an arrow leaving through it.
Picture QuitGlyph() {
    // The arrow's shaft starts at column 4, inside the door, and overwrites the door's right edge
    // on its three rows; its tip reaches the last column.
    return FromRows({
        "NNNNNNN......",
        "NGGGGGN......",
        "NGGGGGN..N...",
        "NGGGGGN..NN..",
        "NGGGNNNNNNNN.",
        "NGGGNNNNNNNNN",
        "NGGGNNNNNNNN.",
        "NGGGGGN..NN..",
        "NGGGGGN..N...",
        "NGGGGGN......",
        "NgggggN......",
        "NNNNNNN......",
    });
}

// A feathered arrow on an upright post above a closed padlock, with both legs of the shackle
// running into the body. It is 32 x 32: the icon file accepts only squares, and the banner draws
// it at three times this size.
Picture ProgramIcon() {
    return FromRows({
        "................................",
        "...............NN...............",
        "...............NN...............",
        "..gGGG.........NN......N........",
        "...gGGG........NN......NN.......",
        "....gGGG.......NN......NGN......",
        ".....gGGG......NN......NGGN.....",
        "....NNNNNNNNNNNNNNNNNNNNGGGN....",
        "....NNNNNNNNNNNNNNNNNNNNGGGN....",
        ".....gGGG......NN......NGGN.....",
        "....gGGG.......GG......NGN......",
        "...gGGG.......GYGG.....NN.......",
        "..gGGG........GGGG.....N........",
        "...............gg...............",
        "...............NN...............",
        "...............NN...............",
        "............NNNNNNNN............",
        "...........NNNNNNNNNN...........",
        "..........NNN......NNN..........",
        "..........NN........NN..........",
        "..........NN........NN..........",
        "..........NN........NN..........",
        "..........NN........NN..........",
        ".......NNNNNNNNNNNNNNNNNN.......",
        ".......NYYYYYYYYYYYYYYYYN.......",
        ".......NGGGGGGGGGGGGGGGGN.......",
        ".......NGGGGGGNNNNGGGGGGN.......",
        ".......NGGGGGGNNNNGGGGGGN.......",
        ".......NGGGGGGGNNGGGGGGGN.......",
        ".......NggggggggggggggggN.......",
        ".......NNNNNNNNNNNNNNNNNN.......",
        "................................",
    });
}

// The same motif drawn anew at 16 x 16 instead of being scaled down: the arrow's shaft is one row
// thick here and two in the large icon.
Picture SmallProgramIcon() {
    return FromRows({
        ".......NN.......",
        ".gG....NN...N...",
        "..gG...NN...NN..",
        ".NNNNNNNNNNNNNN.",
        "..gG...NN...NN..",
        ".gG....NN...N...",
        ".......NN.......",
        ".....NNNNNN.....",
        "....NN....NN....",
        "....NN....NN....",
        "..NNNNNNNNNNNN..",
        "..NYYYYYYYYYYN..",
        "..NGGGGNNGGGGN..",
        "..NGGGGNNGGGGN..",
        "..NggggggggggN..",
        "..NNNNNNNNNNNN..",
    });
}

}  // namespace mv::ui

namespace mv::ui {

// The display window's buttons: 12 x 12.
Picture OkGlyph() {
    return FromRows({
        "............",
        "..........NN",
        ".........NN.",
        "........NN..",
        ".......NN...",
        "NN....NN....",
        ".NN..NN.....",
        "..NNNN......",
        "...NN.......",
        "............",
        "............",
        "............",
    });
}

// An arrow back into the window the text came from.
Picture ReturnGlyph() {
    return FromRows({
        "..........N.",
        "..........N.",
        "..........N.",
        "...N......N.",
        "..NN......N.",
        ".NNNNNNNNNN.",
        "NNNNNNNNNNN.",
        ".NNNNNNNNNN.",
        "..NN........",
        "...N........",
        "............",
        "............",
    });
}

// The clip overlaps the top edge of the board, and the last line of writing is shorter than the
// two above it.
Picture ClipboardGlyph() {
    return FromRows({
        "....NNNN....",
        ".NNNYYYYNNN.",
        ".NGGNNNNGGN.",
        ".NGGGGGGGGN.",
        ".NGNNNNNNGN.",
        ".NGGGGGGGGN.",
        ".NGNNNNNNGN.",
        ".NGGGGGGGGN.",
        ".NGNNNNGGGN.",
        ".NGGGGGGGGN.",
        ".NggggggggN.",
        ".NNNNNNNNNN.",
    });
}

// A floppy disk.
Picture SaveGlyph() {
    // The clear pixel at the top right is the disk's cut corner. The light area above is the
    // label, and the framed part below is the shutter with its opening.
    return FromRows({
        "NNNNNNNNNNN.",
        "NSYYYYYYYSNN",
        "NSYYYYYYYSSN",
        "NSYYYYYYYSSN",
        "NSSSSSSSSSSN",
        "NSSSSSSSSSSN",
        "NSSNNNNNNSSN",
        "NSSNYYNNNSSN",
        "NSSNYYNNNSSN",
        "NSSNYYNNNSSN",
        "NSSNNNNNNSSN",
        "NNNNNNNNNNNN",
    });
}

// One sheet stands above the body and another comes out below it; the two gold pixels are a lamp
// on the body.
Picture PrintGlyph() {
    return FromRows({
        "...NNNNNN...",
        "...NYYYYN...",
        "...NYNNYN...",
        "...NYYYYN...",
        ".NNNNNNNNNN.",
        "NSSSSSSSSSSN",
        "NSSSSSSSGGSN",
        "NSSSSSSSSSSN",
        "NNNNNNNNNNNN",
        "..NYYYYYYN..",
        "..NYNNNNYN..",
        "..NNNNNNNN..",
    });
}

// Lines that turn at the right edge.
Picture WrapGlyph() {
    return FromRows({
        "............",
        "NNNNNNNNNN..",
        "..........N.",
        "NNNNNNNN...N",
        "..........N.",
        "NNNNN..NNN..",
        "......N.....",
        ".....NNN....",
        "......N.....",
        "NNNNNNNNN...",
        "............",
        "............",
    });
}

// A yellow triangle with a black edge and an exclamation mark, computed: the
// apex at the top centre, the base along the bottom row but one.
Picture WarningSign() {
    constexpr int kSize = 35;
    constexpr int kApexRow = 1;
    // Row 32, so rows 33 and 34 stay clear, as does row 0 above the apex.
    constexpr int kBaseRow = kSize - 3;
    constexpr int kCentre = kSize / 2;
    Picture picture;
    picture.width = picture.height = kSize;
    // The half width is 0 in row 1, 15 * 17 / 31 = 8 in row 16 and 17 in row 32, where the
    // triangle spans all 35 columns.
    for (int row = 0; row < kSize; ++row) {
        // The half width grows from the apex to the base.
        const int halfWidth = (row - kApexRow) * kCentre / (kBaseRow - kApexRow);
        for (int column = 0; column < kSize; ++column) {
            const int distance = std::abs(column - kCentre);
            // The row test is needed at the top as well: in row 0 the division gives -17 / 31 = 0,
            // which alone would let the centre pixel in.
            const bool inside = row >= kApexRow && row <= kBaseRow && distance <= halfWidth;
            // Two pixels thick on the slopes and two rows at the base. In row 16 the inside runs
            // over columns 9 to 25, and 9, 10, 24 and 25 are black.
            const bool edge = inside && (row >= kBaseRow - 1 || distance >= halfWidth - 1);
            // The mark is three columns wide: a bar in rows 10 to 23 and a dot in rows 26 to 28.
            // It fits from its first row on, where the half width is already 9 * 17 / 31 = 4.
            const bool stroke = distance <= 1 && ((row >= 10 && row <= 23) || (row >= 26 && row <= 28));
            picture.transparent.push_back(!inside);
            // Outside is decided first. Those pixels carry the window's background colour, as the
            // clear ones in FromRows do.
            picture.pixels.push_back(!inside ? forms::kWindowBackground
                                             : (edge || stroke ? forms::kBlack : forms::kYellow));
        }
    }
    return picture;
}

}  // namespace mv::ui
