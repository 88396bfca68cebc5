#pragma once
// The display window's Return: a decrypted message goes back into the window
// that Decrypt captured it from, in place of the block, by the window's own
// messages; no keys are typed into it.

#include <string>
#include <string_view>

#include "capture/click_capture.h"
#include "capture/write_back.h"
#include "platform/platform.h"

namespace mv {

enum class ReturnOutcome {
    Returned,
    // The window no longer holds what Decrypt captured (the user typed a
    // draft, or moved the selection): nothing was written.
    WindowChanged,
    // The window is gone, does not answer, or did not take the text: the
    // message may not be there.
    NotTaken,
};

// The text that goes back for the text `shown` in the display window: every
// line as it is, leading blanks and blank lines included, joined by CR LF.
// No line break follows the last line: a message's lines do not record
// whether the text they came from ended with one, and a block set back by
// the set-text route ends without one.
std::string ReturnedText(std::string_view shown);

// Returns `message` into the captured window: in place of the captured
// selection when Decrypt took one (the text around it stays), else as the
// window's whole text, followed by the clear message for `method`
// SetTextAlways. Checks first that the window still holds the captured text
// (and selection), and after, that it shows the message.
ReturnOutcome ReturnMessage(Platform& platform, const CapturedWindow& captured, CaptureMethod method,
                            std::string_view message);

}  // namespace mv
