#pragma once
// Drawing shared by the controls that paint themselves.

#include <windows.h>

#include <string_view>

#include "forms/look.h"

namespace mv::forms {

// Draws `picture` with its top-left corner at (left, top), device pixels of
// `dc`, at the scale of the window of `dc`; its transparent pixels take
// `background`.
void DrawPicture(HDC dc, int left, int top, const Picture& picture, COLORREF background);

// The glyph (if any) followed by the caption, centred as one row in `area`
// (device pixels of `dc`) at the scale of the window of `dc`, on a
// background already painted in `background`.
void DrawGlyphAndCaption(HDC dc, const RECT& area, const Picture& glyph, std::string_view caption, const Font& font,
                         COLORREF textColor, COLORREF background);

}  // namespace mv::forms
