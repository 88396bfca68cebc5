#pragma once
// A picture of a window as its controls describe it, drawn in memory: the
// help window shows the program's own windows this way, so that its pictures
// follow their layout. Captions use the small bitmap font, in capitals.

#include <functional>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/look.h"

namespace mv::ui {

// The items a list box shows in the picture; without it, its own items.
using ListContents = std::function<std::vector<std::string>(const forms::ListBox&)>;

// The client area of `window` (its width and height) with every visible
// control that has a native window: pictures, panels with their bevels and
// captions, flat buttons with glyph and caption, list boxes with their items,
// labels; any other control as an area of its colour.
forms::Picture Snapshot(const forms::Control& window, const ListContents& listContents = {});

}  // namespace mv::ui
