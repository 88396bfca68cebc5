#include "platform/linux/x11_top_levels.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <cstring>

namespace mv::x11 {
namespace {

// A property of 32-bit items (which Xlib hands out as longs).
std::vector<unsigned long> CardinalProperty(Display* display, Window window, const char* name, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type, &actualType,
                           &format, &count, &remaining, &data) == Success &&
        data != nullptr) {
        if (format == 32) {
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            items.assign(values, values + count);
        }
        XFree(data);
    }
    return items;
}

bool HasWmClass(Display* display, Window window) { return !WmClassOf(display, window).empty(); }

// Without a window manager's list: the root's children, or for a frame that
// holds the client, the child that carries WM_CLASS.
std::vector<Window> RootChildren(Display* display) {
    std::vector<Window> windows;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return windows;
    for (unsigned int i = 0; i < count; ++i) {
        if (HasWmClass(display, children[i])) {
            windows.push_back(children[i]);
            continue;
        }
        Window* inner = nullptr;
        unsigned int innerCount = 0;
        if (XQueryTree(display, children[i], &root, &parent, &inner, &innerCount) == 0) continue;
        for (unsigned int j = 0; j < innerCount; ++j)
            if (HasWmClass(display, inner[j])) windows.push_back(inner[j]);
        if (inner != nullptr) XFree(inner);
    }
    if (children != nullptr) XFree(children);
    return windows;
}

bool Holds(const ScreenRect& rect, ScreenPoint point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

}  // namespace

std::vector<Window> TopLevelWindows(Display* display) {
    const std::vector<unsigned long> listed =
        CardinalProperty(display, DefaultRootWindow(display), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    if (!listed.empty()) return {listed.begin(), listed.end()};
    return RootChildren(display);
}

std::vector<std::string> WmClassOf(Display* display, Window window) {
    XClassHint hint{};
    std::vector<std::string> parts;
    if (XGetClassHint(display, window, &hint) == 0) return parts;
    if (hint.res_name != nullptr) parts.emplace_back(hint.res_name);
    if (hint.res_class != nullptr) parts.emplace_back(hint.res_class);
    if (hint.res_name != nullptr) XFree(hint.res_name);
    if (hint.res_class != nullptr) XFree(hint.res_class);
    return parts;
}

std::optional<pid_t> ProcessOf(Display* display, Window window) {
    const std::vector<unsigned long> pid = CardinalProperty(display, window, "_NET_WM_PID", XA_CARDINAL);
    if (pid.empty()) return std::nullopt;
    return static_cast<pid_t>(pid.front());
}

std::optional<ScreenRect> PlaceOf(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable)
        return std::nullopt;
    int x = 0, y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child)) return std::nullopt;
    return ScreenRect{x, y, x + attributes.width, y + attributes.height};
}

Window TopLevelWindowAt(Display* display, ScreenPoint point) {
    const std::vector<Window> windows = TopLevelWindows(display);
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        const std::optional<ScreenRect> place = PlaceOf(display, *window);
        if (place && Holds(*place, point)) return *window;
    }
    return 0;
}

Window TopLevelWindowOf(Display* display, pid_t process, std::optional<ScreenRect> place) {
    const std::vector<Window> windows = TopLevelWindows(display);
    Window topmost = 0;
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        if (ProcessOf(display, *window) != process) continue;
        if (place && PlaceOf(display, *window) == place) return *window;
        if (topmost == 0) topmost = *window;
    }
    return topmost;
}

Window FocusedTopLevel(Display* display) {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus == None || focus == PointerRoot) return 0;
    // The focus is often on a child of the client (a focus proxy): the
    // listed window that holds it is the one.
    const std::vector<Window> windows = TopLevelWindows(display);
    for (Window at = focus; at != 0 && at != DefaultRootWindow(display);) {
        for (Window window : windows)
            if (window == at) return window;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, at, &root, &parent, &children, &count) == 0) return 0;
        if (children != nullptr) XFree(children);
        at = parent;
    }
    return 0;
}

void ActivateTopLevel(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    // Source 2: a pager acting for the user, which window managers obey.
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    // Without a window manager nobody answers the message: raise and focus it ourselves.
    if (CardinalProperty(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty()) {
        XRaiseWindow(display, window);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
    }
    XFlush(display);
}

}  // namespace mv::x11
