/*
 * Paints pictures and glyph-with-caption rows straight onto a device context. Both functions take
 * their scale from the context's window, so positions arrive in device pixels while picture and
 * font sizes are still logical. The row is measured first and then drawn from left to right, with
 * DrawPicture painting the glyph.
 */
#include "forms/win32/drawing.h"

#include <cstdint>
#include <vector>

#include "forms/win32/dpi.h"
#include "forms/win32/gdi_cache.h"
#include "forms/win32/window_text.h"

namespace mv::forms {

void DrawPicture(HDC dc, int left, int top, const Picture& picture, COLORREF background) {
    if (picture.Empty()) return;
    // StretchDIBits reads width times height entries from here, so the picture must hold that many
    // pixels; rows of 32-bit pixels need no padding.
    std::vector<std::uint32_t> rows(picture.pixels.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A mask shorter than the pixels leaves the rest opaque.
        const bool clear = i < picture.transparent.size() && picture.transparent[i];
        const COLORREF pixel = clear ? background : ColorRef(picture.pixels[i]);
        // A COLORREF keeps red in its low byte, a 32-bit DIB keeps blue there: pure red 0x0000FF
        // becomes 0xFF0000.
        rows[i] = (std::uint32_t{GetRValue(pixel)} << 16) | (std::uint32_t{GetGValue(pixel)} << 8) | GetBValue(pixel);
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // Each pixel becomes a block of whole device pixels, no blend: sharp edges at any scale.
    const PixelScale scale = DeviceContextScale(dc);
    const int previousMode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, left, top, scale.ToDevice(picture.width), scale.ToDevice(picture.height), 0, 0, picture.width,
                  picture.height, rows.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    SetStretchBltMode(dc, previousMode);
}

void DrawGlyphAndCaption(HDC dc, const RECT& area, const Picture& glyph, std::string_view caption, const Font& font,
                         COLORREF textColor, COLORREF background) {
    constexpr int kSpacing = 4;
    const PixelScale scale = DeviceContextScale(dc);
    const std::wstring text = Widen(caption);
    // Selected before measuring, since the text extent depends on the font in the context.
    const HGDIOBJ previousFont = SelectObject(dc, FontHandle(font, scale));
    SIZE textSize{};
    if (!text.empty()) GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &textSize);
    // The gap counts only when a caption follows: a glyph 16 wide at 144 DPI takes (16 + 4) * 1.5
    // = 30 device pixels.
    const int glyphWidth = glyph.Empty() ? 0 : scale.ToDevice(glyph.width + (text.empty() ? 0 : kSpacing));
    // In an area from 0 to 100 with a glyph part of 20 and text of 40, the row starts at 20 and
    // the text at 40.
    int left = area.left + (area.right - area.left - glyphWidth - textSize.cx) / 2;
    const int middle = (area.top + area.bottom) / 2;
    if (!glyph.Empty()) {
        DrawPicture(dc, left, middle - scale.ToDevice(glyph.height) / 2, glyph, background);
        left += glyphWidth;
    }
    if (!text.empty()) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, textColor);
        TextOutW(dc, left, middle - textSize.cy / 2, text.c_str(), static_cast<int>(text.size()));
    }
    SelectObject(dc, previousFont);
}

}  // namespace mv::forms
