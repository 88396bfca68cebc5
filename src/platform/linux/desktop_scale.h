#pragma once
// The X server counts the desktop in device pixels; the forms, and so
// ScreenPoint, in GDK's logical pixels (GDK_SCALE, or the desktop's own scale).

#include "platform/platform.h"

namespace mv {

// Device pixels per logical pixel: GDK's window scale, 1 where GDK has no
// display. On the main loop only, as every GDK call.
int DesktopScale();

ScreenPoint LogicalPoint(int deviceX, int deviceY, int scale);

}  // namespace mv
