#pragma once
// Where a window goes when the place it was given lies off every monitor (a
// place saved on a monitor that is gone, or a damaged preferences file).

#include <span>

#include "forms/look.h"

namespace mv::forms {

// How much of a window, each way, must lie within one monitor's work area
// (all of it, when the window is smaller) for the user to reach it.
inline constexpr int kReachableWindowPart = 24;

// `window` itself when it is reachable on one of `workAreas` (desktop
// pixels); otherwise `window` moved, keeping its size, wholly onto the work
// area nearest to it (the first of equally near ones), to the area's
// top-left corner along a side where it does not fit. Without work areas,
// `window` itself.
Bounds BroughtOnScreen(const Bounds& window, std::span<const Bounds> workAreas);

}  // namespace mv::forms
