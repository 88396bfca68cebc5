/*
 * Draws on pictures held in memory, with every change to a canvas passing through SetPixel, which
 * does the clipping. Bevels set single pixels, while copied pictures are drawn as small filled
 * squares. A canvas needs a transparency flag for each pixel, as FilledPicture provides.
 */
#include "ui/pictures/picture_canvas.h"

#include <cstddef>

namespace mv::ui {
namespace {

const forms::Color kEdgeLight = forms::Rgb(255, 255, 255);
const forms::Color kEdgeDark = forms::Rgb(128, 128, 128);

// Drops a point outside the canvas, so callers may pass areas that lie partly or wholly beyond it.
// A painted pixel also becomes opaque.
void SetPixel(forms::Picture& canvas, int x, int y, forms::Color color) {
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
    const std::size_t at = static_cast<std::size_t>(y) * canvas.width + x;
    canvas.pixels[at] = color;
    canvas.transparent[at] = false;
}

}  // namespace

forms::Picture FilledPicture(int width, int height, forms::Color color) {
    forms::Picture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(static_cast<std::size_t>(width) * height, color);
    picture.transparent.assign(picture.pixels.size(), false);
    return picture;
}

void FillArea(forms::Picture& canvas, forms::Bounds area, forms::Color color) {
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x) SetPixel(canvas, x, y, color);
}

void DrawBevel(forms::Picture& canvas, forms::Bounds area, forms::Bevel bevel) {
    if (bevel == forms::Bevel::None || area.width <= 0 || area.height <= 0) return;
    const bool raised = bevel == forms::Bevel::Raised;
    const forms::Color topLeft = raised ? kEdgeLight : kEdgeDark;
    const forms::Color bottomRight = raised ? kEdgeDark : kEdgeLight;
    // Right and bottom are the last pixels inside the area, hence the - 1.
    const int right = area.left + area.width - 1;
    const int bottom = area.top + area.height - 1;
    for (int x = area.left; x <= right; ++x) {
        SetPixel(canvas, x, area.top, topLeft);
        SetPixel(canvas, x, bottom, bottomRight);
    }
    // Drawn after the horizontal edges, so the columns decide the corners: the top right one takes
    // the bottom-right colour and the bottom left one the top-left colour.
    for (int y = area.top; y <= bottom; ++y) {
        SetPixel(canvas, area.left, y, topLeft);
        SetPixel(canvas, right, y, bottomRight);
    }
}

void DrawPictureOnto(forms::Picture& canvas, const forms::Picture& picture, int left, int top, int scale) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * picture.width + x;
            // The size test lets a picture without transparency flags count as fully opaque.
            if (at < picture.transparent.size() && picture.transparent[at]) continue;
            // At scale 3 with its corner at (8, 4), the source pixel (2, 1) fills x 14 to 16 and y
            // 7 to 9.
            FillArea(canvas, {left + x * scale, top + y * scale, scale, scale}, picture.pixels[at]);
        }
}

}  // namespace mv::ui
