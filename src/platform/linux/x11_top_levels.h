#pragma once
// The top-level windows of the X display, as the window manager lists them
// (or the root's children where none runs), and what they say of themselves:
// WM_CLASS, _NET_WM_PID, their place on the screen. The display is an
// X11Connection's, whose errors (from windows that vanish while asked about)
// are recorded and never end the program.

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

// Xlib's own types, without its macros (Status, None, ...) in every includer.
struct _XDisplay;

namespace mv::x11 {

using Display = ::_XDisplay;
using Window = unsigned long;

// The client windows, lowest first.
std::vector<Window> TopLevelWindows(Display* display);
// Both parts of WM_CLASS, instance and class; empty when it has none.
std::vector<std::string> WmClassOf(Display* display, Window window);
std::optional<pid_t> ProcessOf(Display* display, Window window);
// The window's area in root coordinates; nullopt when it is gone or unmapped.
std::optional<ScreenRect> PlaceOf(Display* display, Window window);
// The topmost mapped top-level window that holds the point; 0 when none does.
Window TopLevelWindowAt(Display* display, ScreenPoint point);
// A top-level window of the process: the one placed at `place` where given
// and one is, else the topmost; 0 when it has none.
Window TopLevelWindowOf(Display* display, pid_t process, std::optional<ScreenRect> place);
// The top-level window that holds the keyboard focus; 0 when none does.
Window FocusedTopLevel(Display* display);
// Asks the window manager to bring the window to the front and focus it.
void ActivateTopLevel(Display* display, Window window);

}  // namespace mv::x11
