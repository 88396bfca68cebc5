#include "platform/linux/x11_input.h"

#include <algorithm>

#include "platform/linux/desktop_scale.h"

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace mv {
namespace {

KeySym KeySymOf(Key key) {
    switch (key) {
        case Key::Control: return XK_Control_L;
        case Key::A: return XK_a;
        case Key::C: return XK_c;
        case Key::V: return XK_v;
        case Key::Home: return XK_Home;
        case Key::Space: return XK_space;
        case Key::Backspace: return XK_BackSpace;
    }
    return NoSymbol;
}

bool IsDown(const char keys[32], KeyCode code) { return (keys[code / 8] & (1 << (code % 8))) != 0; }

}  // namespace

void X11Input::SendKey(Key key, KeyMotion motion) {
    if (!connection_.Open()) return;
    Display* display = connection_.Get();
    const KeyCode code = XKeysymToKeycode(display, KeySymOf(key));
    if (code == 0) return;  // not on this keyboard's map
    if (motion == KeyMotion::Down) {
        ReleaseHeldModifiers();
        pressed_.push_back(code);
    } else {
        std::erase(pressed_, code);
    }
    XTestFakeKeyEvent(display, code, motion == KeyMotion::Down ? True : False, CurrentTime);
    XSync(display, False);
}

void X11Input::ReleaseHeldModifiers() {
    Display* display = connection_.Get();
    char keys[32];
    XQueryKeymap(display, keys);
    XModifierKeymap* modifiers = XGetModifierMapping(display);
    for (int index = 0; index < 8 * modifiers->max_keypermod; ++index) {
        const KeyCode code = modifiers->modifiermap[index];
        if (code == 0 || !IsDown(keys, code) || std::ranges::find(pressed_, code) != pressed_.end()) continue;
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        keys[code / 8] = static_cast<char>(keys[code / 8] & ~(1 << (code % 8)));
    }
    XFreeModifiermap(modifiers);
}

void X11Input::SendMouseButton(ButtonMotion motion) {
    if (!connection_.Open()) return;
    XTestFakeButtonEvent(connection_.Get(), Button1, motion == ButtonMotion::LeftDown ? True : False, CurrentTime);
    XSync(connection_.Get(), False);
}

ScreenPoint X11Input::CursorPosition() {
    if (!connection_.Open()) return {};
    Window root = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int buttons = 0;
    XQueryPointer(connection_.Get(), connection_.Root(), &root, &child, &x, &y, &windowX, &windowY, &buttons);
    return LogicalPoint(x, y, DesktopScale());
}

void X11Input::SetCursorPosition(ScreenPoint point) {
    if (!connection_.Open()) return;
    const int scale = DesktopScale();
    XWarpPointer(connection_.Get(), None, connection_.Root(), 0, 0, 0, 0, point.x * scale, point.y * scale);
    XSync(connection_.Get(), False);
}

}  // namespace mv
