#pragma once
// Writing an encrypted message block back into the window it was captured
// from, and choosing whether it goes there or to the display window.

#include <string>
#include <string_view>

#include "capture/click_capture.h"
#include "platform/platform.h"

namespace mv {

enum class DeliveryRoute { SetText, Paste, DisplayWindow };

// Get-text captures are set back; keystroke captures go to the display
// window, unless their entry asked for a paste: then they are pasted back,
// except when a top-level "AOL Frame25" window exists or the browser option
// is set, whose windows take no paste.
DeliveryRoute ChooseDeliveryRoute(Platform& platform, CaptureMethod method, bool browserOption);

// The block as the set-text route hands it over: without the characters of
// code 32 or less at either end.
std::string TrimControlsAndBlanks(std::string_view text);

// Replaces the whole text of `target` with `block` by the set-text message,
// then types a space and erases it, so that the program sees a keyboard edit.
// Returns false when the window shows it did not take the text (it answers
// the get-text message with another text: it refused the block or cut it
// short): the caller shows the block elsewhere, since the user's text may be
// gone. A window that answers with no text at all is taken at its word.
bool SetTextWriteBack(Platform& platform, WindowHandle target, std::string_view block);

// Puts `block` on the clipboard and pastes it over the selection that the
// capture left in the focused window. Nothing tells whether the paste happened.
void PasteWriteBack(Platform& platform, std::string_view block);

}  // namespace mv
