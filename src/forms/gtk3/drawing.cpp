#include "forms/gtk3/drawing.h"

#include <string>

#include "forms/gtk3/look_css.h"

namespace mv::forms {
namespace {

constexpr Color kLight = Rgb(255, 255, 255);
constexpr Color kShadow = Rgb(128, 128, 128);

// Pango breaks lines at LF; the model's CR LF would show the CR.
std::string WithoutCarriageReturns(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (const char c : text)
        if (c != '\r') plain += c;
    return plain;
}

PangoLayout* TextLayout(cairo_t* cairo, std::string_view text, const Font& font) {
    PangoLayout* layout = pango_cairo_create_layout(cairo);
    PangoFontDescription* description = PangoFont(font);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    const std::string plain = WithoutCarriageReturns(text);
    pango_layout_set_text(layout, plain.c_str(), static_cast<int>(plain.size()));
    return layout;
}

void Line(cairo_t* cairo, double x1, double y1, double x2, double y2) {
    cairo_move_to(cairo, x1, y1);
    cairo_line_to(cairo, x2, y2);
}

}  // namespace

void FillArea(cairo_t* cairo, const Area& area, const Color& color) {
    SetCairoColor(cairo, color);
    cairo_rectangle(cairo, area.left, area.top, area.width, area.height);
    cairo_fill(cairo);
}

void FrameArea(cairo_t* cairo, const Area& area, const Color& color) {
    SetCairoColor(cairo, color);
    cairo_set_line_width(cairo, 1);
    cairo_rectangle(cairo, area.left + 0.5, area.top + 0.5, area.width - 1, area.height - 1);
    cairo_stroke(cairo);
}

void DrawBevel(cairo_t* cairo, const Area& area, Bevel bevel) {
    if (bevel == Bevel::None) return;
    const double left = area.left + 0.5;
    const double top = area.top + 0.5;
    const double right = area.left + area.width - 0.5;
    const double bottom = area.top + area.height - 0.5;
    cairo_set_line_width(cairo, 1);
    SetCairoColor(cairo, bevel == Bevel::Raised ? kLight : kShadow);
    Line(cairo, left, bottom, left, top);
    cairo_line_to(cairo, right, top);
    cairo_stroke(cairo);
    SetCairoColor(cairo, bevel == Bevel::Raised ? kShadow : kLight);
    Line(cairo, right, top, right, bottom);
    cairo_line_to(cairo, left, bottom);
    cairo_stroke(cairo);
}

void DrawPicture(cairo_t* cairo, double left, double top, const Picture& picture) {
    if (picture.Empty()) return;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * picture.width + x);
            const Color& pixel = picture.pixels[i];
            const bool clear = i < picture.transparent.size() && picture.transparent[i];
            row[x] = clear ? 0u : 0xFF000000u | (std::uint32_t{pixel.red} << 16) | (std::uint32_t{pixel.green} << 8) |
                                      pixel.blue;
        }
    }
    cairo_surface_mark_dirty(surface);
    cairo_save(cairo);
    cairo_set_source_surface(cairo, surface, left, top);
    // Whole pixels at every desktop scale: a glyph grows by repeating its pixels.
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
    cairo_paint(cairo);
    cairo_restore(cairo);
    cairo_surface_destroy(surface);
}

double CaptionNarrowing(double textWidth, double room) {
    constexpr double kNarrowest = 0.9;
    if (textWidth <= room || textWidth * kNarrowest > room) return 1;
    return room / textWidth;
}

void DrawText(cairo_t* cairo, const Area& area, std::string_view text, const Font& font, const Color& color,
              TextPlacement placement) {
    PangoLayout* layout = TextLayout(cairo, text, font);
    if (placement.wordWrap) {
        pango_layout_set_width(layout, static_cast<int>(area.width * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    }
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    const double narrowing = placement.wordWrap ? 1 : CaptionNarrowing(width, area.width);
    const double shownWidth = width * narrowing;
    double left = area.left;
    if (placement.alignment == Alignment::Centre && shownWidth <= area.width) {
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        if (!placement.wordWrap) left += (area.width - shownWidth) / 2;
    }
    const double top = placement.verticalCentre ? area.top + (area.height - height) / 2 : area.top;
    cairo_save(cairo);
    cairo_rectangle(cairo, area.left, area.top, area.width, area.height);
    cairo_clip(cairo);
    SetCairoColor(cairo, color);
    cairo_translate(cairo, static_cast<int>(left), static_cast<int>(top));
    cairo_scale(cairo, narrowing, 1);
    cairo_move_to(cairo, 0, 0);
    pango_cairo_show_layout(cairo, layout);
    cairo_restore(cairo);
    g_object_unref(layout);
}

void DrawGlyphAndCaption(cairo_t* cairo, const Area& area, const Picture& glyph, std::string_view caption,
                         const Font& font, const Color& color) {
    constexpr int kSpacing = 4;
    PangoLayout* layout = TextLayout(cairo, caption, font);
    int textWidth = 0;
    int textHeight = 0;
    if (!caption.empty()) pango_layout_get_pixel_size(layout, &textWidth, &textHeight);
    const int gap = !glyph.Empty() && !caption.empty() ? kSpacing : 0;
    const double rowWidth = glyph.width + gap + textWidth;
    double left = area.left + (area.width - rowWidth) / 2;
    DrawPicture(cairo, static_cast<int>(left), static_cast<int>(area.top + (area.height - glyph.height) / 2), glyph);
    left += glyph.width + gap;
    if (!caption.empty()) {
        SetCairoColor(cairo, color);
        cairo_move_to(cairo, static_cast<int>(left), static_cast<int>(area.top + (area.height - textHeight) / 2));
        pango_cairo_show_layout(cairo, layout);
    }
    g_object_unref(layout);
}

}  // namespace mv::forms
