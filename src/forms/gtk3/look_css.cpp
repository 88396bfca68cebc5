#include "forms/gtk3/look_css.h"

namespace mv::forms {
namespace {

// The Windows faces of the model are bitmap fonts that Linux desktops lack.
// Liberation Sans has Arial's widths, which are near MS Sans Serif's at the
// same pixel height: measured at 11 pixels, "Data capture delay time
// (seconds):" is 171 pixels wide in it and 194 in DejaVu Sans, the desktop's
// usual "Sans", whose width cuts the windows' texts off. A desktop without
// Liberation fonts gets its "Sans" (and "Monospace"): Pango takes the first
// family of the list that it has.
std::string FamiliesOf(const Font& font) {
    if (font.face == "MS Sans Serif" || font.face == "Arial" || font.face == "Tahoma") return "Liberation Sans,Sans";
    if (font.face == "Courier New" || font.face == "Courier") return "Liberation Mono,Monospace";
    return font.face;
}

// The same list for CSS, each family quoted.
std::string CssFamiliesOf(const Font& font) {
    const std::string families = FamiliesOf(font);
    std::string css = "\"";
    for (const char c : families) css += c == ',' ? std::string("\", \"") : std::string(1, c);
    return css + "\"";
}

}  // namespace

std::string CssColor(const Color& color) {
    return "rgb(" + std::to_string(color.red) + "," + std::to_string(color.green) + "," +
           std::to_string(color.blue) + ")";
}

std::string ControlCss(const Color& background, const Font& font) {
    return "* { background-color: " + CssColor(background) + "; background-image: none; color: " +
           CssColor(font.color) + "; font-family: " + CssFamiliesOf(font) + "; font-size: " +
           std::to_string(font.height) + "px; font-weight: " + (font.bold ? "bold" : "normal") +
           "; min-height: 0; min-width: 0; padding: 1px 2px; }"
           // A check box's square as Windows draws it, 13 pixels with its
           // border and 4 before the caption, which keeps the caption's room.
           " check { min-width: 11px; min-height: 11px; margin: 0 4px 0 0; padding: 0; }"
           " checkbutton, checkbutton label { padding-left: 0; padding-right: 0; }";
}

PangoFontDescription* PangoFont(const Font& font) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, FamiliesOf(font).c_str());
    pango_font_description_set_absolute_size(description, font.height * PANGO_SCALE);
    pango_font_description_set_weight(description, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    return description;
}

void SetCairoColor(cairo_t* cairo, const Color& color) {
    cairo_set_source_rgb(cairo, color.red / 255.0, color.green / 255.0, color.blue / 255.0);
}

}  // namespace mv::forms
