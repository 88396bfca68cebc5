/*
 * Converts the forms' logical geometry to device pixels and back, taking lengths from a window's
 * DPI and desktop points from the screen-wide conversion.
 */
#include "forms/win32/dpi.h"

namespace mv::forms {

PixelScale WindowScale(HWND window) {
    // A null window, which WindowFromDC gives for a memory context, or a failed query yields 0 and
    // so the screen's scale.
    const UINT dpi = window != nullptr ? GetDpiForWindow(window) : 0;
    return dpi != 0 ? PixelScale(static_cast<int>(dpi)) : ScreenScale();
}

PixelScale DeviceContextScale(HDC dc) { return WindowScale(WindowFromDC(dc)); }

RECT ChildRect(const Bounds& bounds, const PixelScale& scale) {
    const PixelSpan across = scale.ToDevice(PixelSpan{bounds.left, bounds.width});
    const PixelSpan down = scale.ToDevice(PixelSpan{bounds.top, bounds.height});
    return {across.start, down.start, across.start + across.length, down.start + down.length};
}

POINT DevicePoint(Point logical) { return DeviceScreenPoint({logical.x, logical.y}); }

Point LogicalPoint(POINT device) {
    const ScreenPoint logical = LogicalScreenPoint(device);
    return {logical.x, logical.y};
}

}  // namespace mv::forms
