#pragma once
// Colours, fonts and brushes of the model as GDI objects. Fonts and brushes
// are created once per distinct value and kept for the life of the program,
// so that windows may hold them without owning them.

#include <windows.h>

#include "forms/look.h"

namespace mv::forms {

COLORREF ColorRef(const Color& color);
HFONT FontHandle(const Font& font);
HBRUSH BrushHandle(const Color& color);

}  // namespace mv::forms
