#pragma once
// Colours, fonts and brushes of the model as GDI objects. Fonts and brushes
// are created once per distinct value and kept for the life of the program,
// so that windows may hold them without owning them.

#include <windows.h>

#include "common/pixel_scale.h"
#include "forms/look.h"

namespace mv::forms {

COLORREF ColorRef(const Color& color);
// The font at its height in device pixels of `scale`.
HFONT FontHandle(const Font& font, const PixelScale& scale);
HBRUSH BrushHandle(const Color& color);

}  // namespace mv::forms
