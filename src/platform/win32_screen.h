#pragma once
// Places on the desktop (a form's place, the pointer, a menu's point) in the
// forms' logical pixels, and in the device pixels that Windows takes: the one
// place where they are converted, for the platform and the forms alike. One
// scale serves all monitors: the system's DPI, which Windows uses for the
// desktop's coordinates. Lengths inside a window follow its own monitor
// (forms/win32/dpi.h).

#include <windows.h>

#include "common/pixel_scale.h"
#include "platform/platform.h"

namespace mv {

PixelScale ScreenScale();
POINT DeviceScreenPoint(ScreenPoint logical);
ScreenPoint LogicalScreenPoint(POINT device);

}  // namespace mv
