#pragma once
// The model's colours and fonts as GTK style sheets and Pango fonts: the
// Windows look (a sans-serif of the model's pixel height, the model's
// colours) on every GTK theme.

#include <gtk/gtk.h>

#include <string>

#include "forms/look.h"

namespace mv::forms {

// "rgb(r,g,b)".
std::string CssColor(const Color& color);
// A style sheet for one widget: its background, text colour and font, with
// the theme's padding and smallest sizes taken away so that the widget fits
// the bounds the window gives it.
std::string ControlCss(const Color& background, const Font& font);
// The model's font for Pango; the caller frees it.
PangoFontDescription* PangoFont(const Font& font);
void SetCairoColor(cairo_t* cairo, const Color& color);

}  // namespace mv::forms
