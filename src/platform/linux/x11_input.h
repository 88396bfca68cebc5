#pragma once
// Synthetic keys and buttons by XTest, which the server takes as the user's
// own input (programs ignore events sent to their windows), and the pointer.
// The keys go to the window with the keyboard focus, through the keyboard
// map of the moment. On the main loop only.

#include <cstdint>
#include <vector>

#include "platform/linux/x11_connection.h"
#include "platform/platform.h"

namespace mv {

class X11Input : public InputAndPointer {
public:
    // Without an X display every call does nothing and the pointer is at (0, 0).
    X11Input() = default;

    // A key pressed while the user holds modifier keys (Shift, Alt, the
    // Ctrl+Alt of a hotkey) would be another key: those are released first,
    // and not pressed again afterwards, when the user may have let them go.
    void SendKey(Key key, KeyMotion motion) override;
    void SendMouseButton(ButtonMotion motion) override;
    ScreenPoint CursorPosition() override;
    void SetCursorPosition(ScreenPoint point) override;
    // X11 confines the pointer only by an active grab, which would take every
    // click from the other programs (Cancel included): the pointer stays free.
    void ConfineCursor(std::optional<ScreenRect>) override {}

private:
    void ReleaseHeldModifiers();

    X11Connection connection_;
    // Keys that this object holds down, so that they are never taken for the user's.
    std::vector<std::uint8_t> pressed_;
};

}  // namespace mv
