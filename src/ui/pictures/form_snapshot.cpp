/*
 * Paints a window into a picture by walking its tree of controls, without asking the screen for
 * anything. Snapshot fills the canvas with the window's colour, DrawChildren turns each child's
 * bounds into canvas coordinates, and DrawControl picks the drawing by the control's type. A
 * parent is painted before its children, so they appear on top of it.
 */
#include "ui/pictures/form_snapshot.h"

#include <algorithm>
#include <cstddef>

#include "ui/pictures/bitmap_font.h"
#include "ui/pictures/picture_canvas.h"

namespace mv::ui {
namespace {

using forms::Bounds;
using forms::Picture;

// Glyph and caption side by side, centred in `area` as the program's buttons
// and panels draw them; a caption wider than the area starts at its left edge.
void DrawGlyphAndCaption(Picture& canvas, Bounds area, const Picture& glyph, const std::string& caption,
                         forms::Color ink) {
    constexpr int kSpacing = 4;
    const Picture text = TextPicture(caption, ink);
    // The gap counts as part of the glyph's width, and only when a caption follows, so a lone
    // glyph is centred exactly. With a glyph 12 wide, text 12 wide and an area of 75, this is 16,
    // the glyph starts at (75 - 16 - 12) / 2 = 23 and the text at 39.
    const int glyphWidth = glyph.Empty() ? 0 : glyph.width + (caption.empty() ? 0 : kSpacing);
    int left = area.left + std::max(0, area.width - glyphWidth - text.width) / 2;
    const int middle = area.top + area.height / 2;
    if (!glyph.Empty()) {
        DrawPictureOnto(canvas, glyph, left, middle - glyph.height / 2);
        left += glyphWidth;
    }
    DrawPictureOnto(canvas, text, left, middle - text.height / 2);
}

// The first line of a caption of CR LF separated lines.
std::string FirstLine(const std::string& caption) { return caption.substr(0, caption.find("\r\n")); }

// The first type that matches wins, so a class derived from another one in this chain has to be
// tested before its base. `area` is in canvas coordinates; the control's own bounds are relative
// to its parent.
void DrawControl(Picture& canvas, const forms::Control& control, Bounds area, const ListContents& listContents) {
    const forms::Color ink = control.GetFont().color;
    if (const auto* image = dynamic_cast<const forms::Image*>(&control)) {
        DrawPictureOnto(canvas, image->GetPicture(), area.left, area.top);
    } else if (const auto* panel = dynamic_cast<const forms::Panel*>(&control)) {
        FillArea(canvas, area, panel->GetColor());
        DrawBevel(canvas, area, panel->outerBevel);
        // One pixel further in on every side, so that the inner bevel does not paint over the
        // outer one.
        DrawBevel(canvas, {area.left + 1, area.top + 1, area.width - 2, area.height - 2}, panel->innerBevel);
        DrawGlyphAndCaption(canvas, area, {}, FirstLine(panel->Caption()), ink);
    } else if (const auto* button = dynamic_cast<const forms::SpeedButton*>(&control)) {
        FillArea(canvas, area, button->GetColor());
        if (button->toggle && button->Down()) DrawBevel(canvas, area, forms::Bevel::Lowered);
        DrawGlyphAndCaption(canvas, area, button->glyph, button->Caption(), ink);
    } else if (const auto* list = dynamic_cast<const forms::ListBox*>(&control)) {
        FillArea(canvas, area, list->GetColor());
        DrawBevel(canvas, area, forms::Bevel::Lowered);
        const std::vector<std::string> items = listContents ? listContents(*list) : list->Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int rowTop = area.top + 1 + static_cast<int>(i) * list->itemHeight;
            // Row tops only grow, so the first row that fails ends the list. For a list at top 0,
            // 50 high with items of 16, the rows start at 1, 17 and 33; the next, at 49, would
            // need 49 + 7 = 56 > 49.
            if (rowTop + kGlyphHeight > area.top + area.height - 1) break;
            DrawPictureOnto(canvas, TextPicture(items[i], ink), area.left + 3,
                            rowTop + (list->itemHeight - kGlyphHeight) / 2);
        }
    } else if (const auto* label = dynamic_cast<const forms::Label*>(&control)) {
        const Picture text = TextPicture(FirstLine(label->Caption()), ink);
        const int left = label->alignment == forms::Alignment::Centre ? area.left + (area.width - text.width) / 2
                                                                       : area.left;
        DrawPictureOnto(canvas, text, left, area.top);
    } else {
        FillArea(canvas, area, control.GetColor());
    }
}

void DrawChildren(Picture& canvas, const forms::Control& parent, int left, int top,
                  const ListContents& listContents) {
    for (const forms::Control* child : parent.Children()) {
        // Skipping a control skips everything inside it too, as the recursion below is not
        // reached.
        if (!child->Visible() || !child->nativeWindow) continue;
        const Bounds& bounds = child->GetBounds();
        // Adds the parent's position on the canvas: a child at (5, 6) in a panel at (10, 20) is
        // drawn at (15, 26).
        const Bounds area{left + bounds.left, top + bounds.top, bounds.width, bounds.height};
        DrawControl(canvas, *child, area, listContents);
        DrawChildren(canvas, *child, area.left, area.top, listContents);
    }
}

}  // namespace

Picture Snapshot(const forms::Control& window, const ListContents& listContents) {
    Picture canvas = FilledPicture(window.Width(), window.Height(), window.GetColor());
    DrawChildren(canvas, window, 0, 0, listContents);
    return canvas;
}

}  // namespace mv::ui
