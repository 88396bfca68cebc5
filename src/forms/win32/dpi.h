#pragma once
// Where the forms layer's logical pixels become the device pixels of the
// display: every length and place that a peer gives to or reads from Windows
// passes through these functions, so that the forms keep their 96-DPI
// numbers on any display. The program declares per-monitor DPI awareness in
// its manifest; a process without it (a test program) sees 96 DPI everywhere
// and gets its pixels unchanged.

#include <windows.h>

#include "common/pixel_scale.h"
#include "forms/look.h"
#include "platform/win32_screen.h"

namespace mv::forms {

// The scale of lengths in `window`: its monitor's DPI.
PixelScale WindowScale(HWND window);
// The scale of lengths drawn on `dc`: the DPI of its window's monitor.
PixelScale DeviceContextScale(HDC dc);

// A child window's rectangle in its parent's client area, from the control's
// logical bounds, scaled by the edges so that neighbouring controls still meet.
RECT ChildRect(const Bounds& bounds, const PixelScale& scale);
// A point on the desktop, as Windows takes it, and back.
POINT DevicePoint(Point logical);
Point LogicalPoint(POINT device);

}  // namespace mv::forms
