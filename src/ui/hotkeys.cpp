// The main window's side of the hotkeys: Ctrl+Alt+E encrypts the focused
// control's selection, or its whole text, for the name chosen in the list;
// Ctrl+Alt+D decrypts it. The capture, the route and the write-back are a
// click's (capture_handlers.cpp).

#include "forms/handler.h"
#include "forms/toolkit.h"
#include "ui/main_window.h"
#include "ui/parameters_dialog.h"
#include "ui/program.h"
#include "ui/warning_dialog.h"

namespace mv::ui {

// A hotkey that another program holds is said once: the setting goes off,
// in prefs.mvd too, until the user turns it on again.
void TForm1::ApplyHotkeySetting() {
    GlobalHotkeys& hotkeys = program_.Services().hotkeys;
    Settings& settings = program_.Model().settings;
    if (!settings.hotkeysOn || hotkeys.Unavailable()) {
        hotkeys.Unregister();
        return;
    }
    if (hotkeys.Registered()) return;
    const std::optional<Hotkey> held = hotkeys.Register(Handle());
    if (!held) return;
    settings.hotkeysOn = false;
    program_.Parameters().ShowSettings();
    forms::RunHandler(GetToolkit(), [&] { settings.ParmUpdate(program_.Services().dataFolder); });
    program_.Warn(std::string(HotkeyName(*held)) +
                  " is already in use by another program, so Marrowvane's hotkeys are off. "
                  "To use them, free that key in the other program, then check the hotkeys box under Control again.");
}

// One operation at a time; none while the password lock covers the list or
// one of the program's windows waits for the user.
void TForm1::HotkeyPressed(Hotkey hotkey) {
    if (Occupied() || Panel3.Visible()) return;
    if (hotkey == Hotkey::Encrypt) {
        if (!TakeIdentification(operation_.hotkeyPosition)) {
            program_.WarnMessages().Raise(Warning::NoNameSelected);
            return;
        }
        operation_.encryptPending = true;
    } else {
        operation_.decryptPending = true;
    }
    // The user may still hold the keys, which would mix with the capture's own.
    Timer4.Start(DelaySeconds() * 1000);
}

void TForm1::Timer4Timer() {
    Timer4.Stop();
    const forms::WindowHandle focused = program_.Services().platform.FocusedControl();
    if (focused == 0 || GetToolkit().OwnsWindow(focused)) {
        program_.WarnMessages().Raise(Warning::NotAccessible);
        return;
    }
    CaptureTarget(focused, CaptureScope::Selection);
}

}  // namespace mv::ui
