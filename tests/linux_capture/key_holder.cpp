// Another program that holds a hotkey for itself, as a desktop's own
// shortcut would: grabs Ctrl+Alt+E on the root window, with every lock-key
// variant, until it is ended. Prints "holding" once the grabs are in place.
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdio>
#include <initializer_list>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 1;
    const Window root = DefaultRootWindow(display);
    const int key = XKeysymToKeycode(display, XK_e);
    for (unsigned int locks : {0u, unsigned(LockMask), unsigned(Mod2Mask), unsigned(LockMask | Mod2Mask)})
        XGrabKey(display, key, ControlMask | Mod1Mask | locks, root, True, GrabModeAsync, GrabModeAsync);
    XSync(display, False);
    std::puts("holding");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}
