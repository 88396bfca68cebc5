#pragma once
// A window lays out its controls from a table: a row for each control, with
// its place in its parent and the caption it shows, if any. What a row cannot
// say (colours, bevels, pictures) follows the table.

#include <initializer_list>
#include <string_view>

#include "forms/control.h"

namespace mv::forms {

struct ControlPlace {
    Control& control;
    Bounds bounds;
    std::string_view caption = {};  // empty: the control's caption stays as it is
};

inline void PlaceControls(std::initializer_list<ControlPlace> places) {
    for (const ControlPlace& place : places) {
        place.control.SetBounds(place.bounds);
        if (!place.caption.empty()) place.control.SetCaption(std::string(place.caption));
    }
}

}  // namespace mv::forms
