/*
 * Resolves model colours to COLORREFs and hands out shared fonts and brushes from maps that live
 * as long as the program. Callers must not delete the handles, because later lookups return the
 * same ones.
 */
#include "forms/win32/gdi_cache.h"

#include <map>
#include <tuple>

#include "forms/win32/window_text.h"

namespace mv::forms {

COLORREF ColorRef(const Color& color) {
    switch (color.system) {
        case SystemColor::Window: return GetSysColor(COLOR_WINDOW);
        case SystemColor::ButtonFace: return GetSysColor(COLOR_BTNFACE);
        case SystemColor::None: break;
    }
    return RGB(color.red, color.green, color.blue);
}

HFONT FontHandle(const Font& font, const PixelScale& scale) {
    // The colour is not part of a GDI font.
    using Key = std::tuple<std::string, int, bool>;
    static std::map<Key, HFONT> fonts;
    const int height = scale.ToDevice(font.height);
    // Keyed by device height, so one font gets a handle for each scale: height 12 is 12 at 96 DPI
    // and 18 at 144.
    const Key key{font.face, height, font.bold};
    auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    // A negative height asks GDI for the character height, without internal leading.
    const HFONT created =
        CreateFontW(-height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, Widen(font.face).c_str());
    fonts.emplace(key, created);
    return created;
}

HBRUSH BrushHandle(const Color& color) {
    // Keyed by the resolved value, so after a change of system colours a lookup finds or makes a
    // brush of the new colour.
    static std::map<COLORREF, HBRUSH> brushes;
    const COLORREF value = ColorRef(color);
    auto found = brushes.find(value);
    if (found != brushes.end()) return found->second;
    const HBRUSH created = CreateSolidBrush(value);
    brushes.emplace(value, created);
    return created;
}

}  // namespace mv::forms
