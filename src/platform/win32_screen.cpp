/*
 * Each conversion asks for the system DPI anew and scales x and y by the same factor, keeping no
 * scale between calls.
 */
#include "platform/win32_screen.h"

namespace mv {

PixelScale ScreenScale() { return PixelScale(static_cast<int>(GetDpiForSystem())); }

POINT DeviceScreenPoint(ScreenPoint logical) {
    const PixelScale screen = ScreenScale();
    return {screen.ToDevice(logical.x), screen.ToDevice(logical.y)};
}

ScreenPoint LogicalScreenPoint(POINT device) {
    const PixelScale screen = ScreenScale();
    return {screen.ToLogical(device.x), screen.ToLogical(device.y)};
}

}  // namespace mv
