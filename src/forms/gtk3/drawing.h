#pragma once
// Drawing shared by the controls that paint themselves, in desktop pixels
// (on a scaled desktop, cairo scales them; pictures stay sharp).

#include <gtk/gtk.h>

#include <string_view>

#include "forms/look.h"

namespace mv::forms {

struct Area {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

void FillArea(cairo_t* cairo, const Area& area, const Color& color);
// A one-pixel line round `area`.
void FrameArea(cairo_t* cairo, const Area& area, const Color& color);
// A one-pixel bevel round `area`, light at the top and left when raised.
void DrawBevel(cairo_t* cairo, const Area& area, Bevel bevel);
// Draws `picture` with its top-left corner at (left, top); its transparent
// pixels let what is drawn already show through.
void DrawPicture(cairo_t* cairo, double left, double top, const Picture& picture);

// The horizontal scale that fits a line `textWidth` wide into `room`: below
// 1 only for a line at most a tenth too wide, as a caption that fits its
// place in MS Sans Serif can be in a face of nearly its widths.
double CaptionNarrowing(double textWidth, double room);

struct TextPlacement {
    Alignment alignment = Alignment::Left;
    bool verticalCentre = false;
    bool wordWrap = false;
};
// `text` (lines separated by CR LF) in `font` and `color`. A line that is a
// little wider than its area (CaptionNarrowing) is narrowed to fit; a centred
// text wider still starts at the left edge instead, so that its beginning
// shows whatever the font's widths.
void DrawText(cairo_t* cairo, const Area& area, std::string_view text, const Font& font, const Color& color,
              TextPlacement placement);
// The glyph (if any) followed by the caption, centred as one row in `area`.
void DrawGlyphAndCaption(cairo_t* cairo, const Area& area, const Picture& glyph, std::string_view caption,
                         const Font& font, const Color& color);

// The grey of disabled text.
inline constexpr Color kGrayText = Rgb(128, 128, 128);

}  // namespace mv::forms
