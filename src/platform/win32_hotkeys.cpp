/*
 * Claims both hotkeys for one window or neither, and returns the one that was refused. The stored
 * window doubles as the registered flag, so it is set only after both succeed.
 */
#include "platform/win32_hotkeys.h"

#include <windows.h>

namespace mv {
namespace {

HWND Hwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

UINT VirtualKeyOf(Hotkey hotkey) { return hotkey == Hotkey::Encrypt ? 'E' : 'D'; }

}  // namespace

// MOD_NOREPEAT: a key held down is one press, not a run of operations.
std::optional<Hotkey> Win32Hotkeys::Register(WindowHandle reportTo) {
    Unregister();
    for (Hotkey hotkey : {Hotkey::Encrypt, Hotkey::Decrypt}) {
        if (!RegisterHotKey(Hwnd(reportTo), static_cast<int>(hotkey), MOD_CONTROL | MOD_ALT | MOD_NOREPEAT,
                            VirtualKeyOf(hotkey))) {
            // Gives back the first hotkey when the second is refused; Unregister would skip it, as
            // reportTo_ is still 0.
            if (hotkey == Hotkey::Decrypt) UnregisterHotKey(Hwnd(reportTo), static_cast<int>(Hotkey::Encrypt));
            return hotkey;
        }
    }
    reportTo_ = reportTo;
    return std::nullopt;
}

void Win32Hotkeys::Unregister() {
    if (reportTo_ == 0) return;
    for (Hotkey hotkey : {Hotkey::Encrypt, Hotkey::Decrypt}) UnregisterHotKey(Hwnd(reportTo_), static_cast<int>(hotkey));
    reportTo_ = 0;
}

std::uint32_t Win32Hotkeys::ReportMessage() const { return WM_HOTKEY; }

}  // namespace mv
