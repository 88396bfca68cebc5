#include "forms/win32/dpi.h"

namespace mv::forms {

PixelScale WindowScale(HWND window) {
    const UINT dpi = window != nullptr ? GetDpiForWindow(window) : 0;
    return dpi != 0 ? PixelScale(static_cast<int>(dpi)) : ScreenScale();
}

PixelScale DeviceContextScale(HDC dc) { return WindowScale(WindowFromDC(dc)); }

RECT ChildRect(const Bounds& bounds, const PixelScale& scale) {
    const PixelSpan across = scale.ToDevice(PixelSpan{bounds.left, bounds.width});
    const PixelSpan down = scale.ToDevice(PixelSpan{bounds.top, bounds.height});
    return {across.start, down.start, across.start + across.length, down.start + down.length};
}

POINT DevicePoint(Point logical) {
    const PixelScale screen = ScreenScale();
    return {screen.ToDevice(logical.x), screen.ToDevice(logical.y)};
}

Point LogicalPoint(POINT device) {
    const PixelScale screen = ScreenScale();
    return {screen.ToLogical(device.x), screen.ToLogical(device.y)};
}

}  // namespace mv::forms
