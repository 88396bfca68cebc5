#include "forms/gtk3/look_css.h"

namespace mv::forms {
namespace {

// The Windows faces of the model are bitmap fonts that Linux desktops lack.
std::string FamilyOf(const Font& font) {
    if (font.face == "MS Sans Serif" || font.face == "Arial" || font.face == "Tahoma") return "Sans";
    if (font.face == "Courier New" || font.face == "Courier") return "Monospace";
    return font.face;
}

}  // namespace

std::string CssColor(const Color& color) {
    return "rgb(" + std::to_string(color.red) + "," + std::to_string(color.green) + "," +
           std::to_string(color.blue) + ")";
}

std::string ControlCss(const Color& background, const Font& font) {
    return "* { background-color: " + CssColor(background) + "; background-image: none; color: " +
           CssColor(font.color) + "; font-family: \"" + FamilyOf(font) + "\"; font-size: " +
           std::to_string(font.height) + "px; font-weight: " + (font.bold ? "bold" : "normal") +
           "; min-height: 0; min-width: 0; padding: 1px 2px; }";
}

PangoFontDescription* PangoFont(const Font& font) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, FamilyOf(font).c_str());
    pango_font_description_set_absolute_size(description, font.height * PANGO_SCALE);
    pango_font_description_set_weight(description, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    return description;
}

void SetCairoColor(cairo_t* cairo, const Color& color) {
    cairo_set_source_rgb(cairo, color.red / 255.0, color.green / 255.0, color.blue / 255.0);
}

}  // namespace mv::forms
