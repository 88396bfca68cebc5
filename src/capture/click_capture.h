#pragma once
// What a counted click on another program's window captures. Registered
// entries that match the window's class name choose the way: the get-text
// message, or synthetic select-all and copy keystrokes whose text the
// clipboard holds one operation delay later. The capture method records the
// way and later chooses how a result goes back.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/line_list.h"
#include "platform/platform.h"

namespace mv {

enum class CaptureMethod {
    None = 0,           // no registered entry fits: nothing captured
    GetText = 1,        // the get-text message; the block is set as the window's text
    Keystrokes = 2,     // select-all and copy; the block goes to the display window
    KeystrokesPaste = 3,  // select-all and copy ("~" or superscript one); the block is pasted back
    SetTextAlways = 4,  // an entry with superscript two, by either way; the block is set as the window's text
};

// How much of the window's text a capture takes: a click takes the whole
// text; a hotkey takes the selection where there is one that the route can
// read and replace (the get-text route: the edit controls' selection
// messages; the keystroke route: a copy without select-all), else the whole
// text too.
enum class CaptureScope { WholeText, Selection };

// The class name's buffer, terminating NUL included.
inline constexpr std::size_t kClassNameBufferSize = 255;

// The clipboard could not be saved, opened or written: another program holds
// it, or its owner does not answer.
class ClipboardUnavailable : public std::runtime_error {
public:
    ClipboardUnavailable()
        : std::runtime_error("The clipboard cannot be used now: another program holds it. Nothing was changed.") {}
};

// The window's text could not be read whole (whole_text.h): a part of it
// would be taken as all of it, and the rest lost at the write-back.
class TextNotReadWhole : public std::runtime_error {
public:
    TextNotReadWhole()
        : std::runtime_error("The text of the clicked window cannot be read whole. Nothing was changed.") {}
};

struct ClickCapture {
    CaptureMethod method = CaptureMethod::None;
    // The text that the get-text message gave; empty for a keystroke capture,
    // whose text the clipboard timer reads.
    LineList captureList;
    // The clipboard timer's interval after a keystroke capture.
    std::optional<int> clipboardTimerMilliseconds;
    // The get-text route took only the selection: the text around it, so
    // that only the selection is replaced and the rest is checked.
    std::optional<TextAroundSelection> selection;
};

// The class name of `window` as its buffer holds it; "" when it does not exist.
std::string ReadClassName(Platform& platform, WindowHandle window);

// Waits until `window` has the keyboard focus, at most `limit`; true when it has.
bool AwaitKeyboardFocus(Platform& platform, WindowHandle window, std::chrono::milliseconds limit);

// Captures the text of `window`, whose class is `className`, by the
// registered `entries` in list order: every matching entry captures by the
// get-text message, a later match replacing an earlier one, until an entry
// with superscript two ends the scan; when none gave text, the first matching
// entry captures by keystrokes, sent once the window has the keyboard focus
// (waiting for it at most the delay). Only a keystroke capture touches the
// clipboard: it saves the user's clipboard whole into `userClipboard` (unless
// that holds a saving already), before anything changes it, so that the caller
// can put it back whatever follows; then it empties the clipboard and puts an
// empty text on it, so that only text the window copies is found there later.
// Throws ClipboardUnavailable when the clipboard cannot be saved or emptied
// (nothing more is done), TextNotReadWhole for a text that cannot be read
// whole, and WindowNotResponding for a window that does not answer. With the
// selection scope, a get-text capture takes the selection when the window
// reports one, and the keystrokes copy without selecting all.
ClickCapture CaptureWindowText(Platform& platform, WindowHandle window, const std::string& className,
                               const std::vector<std::string>& entries, int delaySeconds, CaptureScope scope,
                               std::optional<ClipboardContents>& userClipboard);

// The capture of a decryption where no click on another program's window can
// be seen: the text that the user copied to the clipboard, taken as a
// keystroke capture would take it, so that nothing is returned into a window.
// Method None, with nothing captured, when the clipboard holds no text.
ClickCapture CaptureClipboardText(Platform& platform);

// Whether the operation leaves the control alone, before anything is read: a
// password field is never read, and a read-only field takes no block (a
// block that it shows can still be decrypted).
bool LeavesControlAlone(const ControlStyle& style, bool encrypting);

// The keystroke capture's keys for `scope`: copy alone, which takes the
// selection, or select-all and copy. The caller sends select-all and copy
// after a copy that brought nothing (nothing was selected).
void SendCopyKeys(Platform& platform, CaptureScope scope);

// The operation timer's interval: one delay after a get-text capture, two
// after keystrokes, which the window handles in its own time.
int OperationTimerMilliseconds(CaptureMethod method, int delaySeconds);

}  // namespace mv
