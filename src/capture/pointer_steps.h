#pragma once
// What the pointer does after a counted click, while the clicked program
// still handles the capture's keystrokes: after a select-all that must not be
// undone by a stray click, the pointer waits confined to the main window's
// Cancel button, which the user can still press.

#include "capture/click_capture.h"
#include "platform/platform.h"

namespace mv {

// `cancelButton` is the screen rectangle of the main window's Cancel button.
// Keystrokes: a double click drops the selection, then the pointer is
// confined to Cancel. Keystrokes with paste, for a decryption: Home and a
// click drop the selection; for an encryption the selection stays for the
// paste and the pointer is confined to Cancel. Get-text captures: nothing.
void TakePointerSteps(Platform& platform, CaptureMethod method, bool encryptPending, ScreenRect cancelButton);

// Moves the pointer to the centre of `area` and keeps it there until the
// confinement is released.
void ConfinePointerTo(Platform& platform, ScreenRect area);

}  // namespace mv
