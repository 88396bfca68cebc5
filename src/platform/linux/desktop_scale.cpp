#include "platform/linux/desktop_scale.h"

#include <gdk/gdk.h>

#include <algorithm>

namespace mv {

int DesktopScale() {
    GdkScreen* screen = gdk_screen_get_default();
    if (screen == nullptr) return 1;
    return std::max(1, gdk_window_get_scale_factor(gdk_screen_get_root_window(screen)));
}

ScreenPoint LogicalPoint(int deviceX, int deviceY, int scale) { return {deviceX / scale, deviceY / scale}; }

}  // namespace mv
