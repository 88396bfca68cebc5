#include "platform/linux/x11_hotkeys.h"

#include <array>

#include "platform/linux/main_loop.h"

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace mv {
namespace {

constexpr std::uint32_t kHotkeyReport = 0x8102;

KeySym KeySymOf(Hotkey hotkey) { return hotkey == Hotkey::Encrypt ? XK_e : XK_d; }

// The modifier bit that a key of this keyboard map sets (Alt's is Mod1 on
// most, Num Lock's Mod2); 0 when no modifier holds it.
unsigned int ModifierOf(Display* display, KeySym keysym) {
    const KeyCode code = XKeysymToKeycode(display, keysym);
    unsigned int mask = 0;
    XModifierKeymap* modifiers = XGetModifierMapping(display);
    for (int index = 0; code != 0 && index < 8 * modifiers->max_keypermod; ++index)
        if (modifiers->modifiermap[index] == code) mask = 1U << (index / modifiers->max_keypermod);
    XFreeModifiermap(modifiers);
    return mask;
}

struct HotkeyGrab {
    KeyCode code;
    std::array<unsigned int, 4> modifiers;
};

HotkeyGrab GrabOf(Display* display, Hotkey hotkey) {
    unsigned int alt = ModifierOf(display, XK_Alt_L);
    if (alt == 0) alt = Mod1Mask;
    const unsigned int numLock = ModifierOf(display, XK_Num_Lock);
    const unsigned int keys = ControlMask | alt;
    return {XKeysymToKeycode(display, KeySymOf(hotkey)),
            {keys, keys | LockMask, keys | numLock, keys | LockMask | numLock}};
}

}  // namespace

X11Hotkeys::X11Hotkeys(FormReport report) : report_(std::move(report)), displayExists_(X11Connection().Open()) {}

std::optional<Hotkey> X11Hotkeys::Register(WindowHandle reportTo) {
    Unregister();
    auto connection = std::make_unique<X11Connection>();
    // Callers ask Unavailable() first; a display gone since has nothing to grab.
    if (!connection->Open()) return std::nullopt;
    Display* display = connection->Get();
    const Window root = connection->Root();
    std::array<KeyCode, 2> codes{};
    for (Hotkey hotkey : {Hotkey::Encrypt, Hotkey::Decrypt}) {
        const HotkeyGrab grab = GrabOf(display, hotkey);
        codes[static_cast<int>(hotkey) - 1] = grab.code;
        for (unsigned int modifiers : grab.modifiers)
            XGrabKey(display, grab.code, modifiers, root, False, GrabModeAsync, GrabModeAsync);
        // Closing the connection, as the return does, gives back the grabs it made.
        if (connection->SyncErrors() != 0) return hotkey;
    }

    connection_ = std::move(connection);
    live_ = std::make_shared<bool>(true);
    // A key held down is one press, not a run of operations: the server's
    // repeats come as presses without releases between them.
    XkbSetDetectableAutoRepeat(display, True, nullptr);
    thread_.Start(display, [report = report_, reportTo, live = live_, codes, down = std::array<bool, 2>{}](
                               const XEvent& event) mutable {
        // While a hotkey is held the whole keyboard is ours: other keys come too.
        if ((event.type != KeyPress && event.type != KeyRelease) ||
            (event.xkey.keycode != codes[0] && event.xkey.keycode != codes[1]))
            return;
        const int index = event.xkey.keycode == codes[0] ? 0 : 1;
        const bool repeated = down[index];
        down[index] = event.type == KeyPress;
        if (event.type == KeyRelease || repeated) return;
        const auto hotkey = static_cast<Hotkey>(index + 1);
        RunOnMainLoop([report, reportTo, live, hotkey] {
            if (*live) report(reportTo, kHotkeyReport, static_cast<std::uintptr_t>(hotkey), 0);
        });
    });
    return std::nullopt;
}

// Closing the connection gives every grab back.
void X11Hotkeys::Unregister() {
    if (connection_ == nullptr) return;
    thread_.Stop();
    *live_ = false;
    connection_.reset();
}

std::uint32_t X11Hotkeys::ReportMessage() const { return kHotkeyReport; }

std::optional<std::string> X11Hotkeys::Unavailable() const {
    if (displayExists_) return std::nullopt;
    return "Hotkeys: they need an X11 display, and there is none here.";
}

}  // namespace mv
