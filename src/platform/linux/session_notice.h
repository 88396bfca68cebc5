#pragma once
// What the program tells its user at start about the desktop session it runs
// in. Picking another program's window by a click needs X11: on Wayland the
// accessibility bus gives each widget's place within its own window only,
// and no program sees another's clicks or keys.

#include <optional>
#include <string>

namespace mv {

// The notice for a program whose display is not an X display (`onX11`
// false), worded for a Wayland session where `waylandDisplay` (the
// WAYLAND_DISPLAY variable) names one; none on X11, Xwayland's included.
std::optional<std::string> SessionNotice(const char* waylandDisplay, bool onX11);

// Whether the display that GTK opened is an X display.
bool DisplayIsX11();

}  // namespace mv
