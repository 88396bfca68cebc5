/*
 * Sends the clicks and keys that follow a capture and parks the pointer, with the capture method
 * and the pending operation deciding which of these happen.
 */
#include "capture/pointer_steps.h"

#include "capture/synthetic_input.h"

namespace mv {
void ConfinePointerTo(Platform& platform, ScreenRect area) {
    // Half the width is added to the left edge: from 100 to 180 gives 140. The pointer is moved
    // inside before the confinement starts.
    platform.SetCursorPosition({area.left + (area.right - area.left) / 2, area.top + (area.bottom - area.top) / 2});
    platform.ConfineCursor(area);
}

void TakePointerSteps(Platform& platform, CaptureMethod method, bool encryptPending, ScreenRect cancelButton) {
    switch (method) {
        case CaptureMethod::Keystrokes:
            ClickAtPointer(platform);
            ClickAtPointer(platform);
            ConfinePointerTo(platform, cancelButton);
            break;
        case CaptureMethod::KeystrokesPaste:
            if (encryptPending) {
                ConfinePointerTo(platform, cancelButton);
            } else {
                SendKeystroke(platform, Key::Home);
                ClickAtPointer(platform);
            }
            break;
        case CaptureMethod::None:
        case CaptureMethod::GetText:
        case CaptureMethod::SetTextAlways:
            break;
    }
}

}  // namespace mv
