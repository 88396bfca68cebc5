#pragma once
// Writing an encrypted message block back into the window it was captured
// from, and choosing whether it goes there or to the display window.

#include <optional>
#include <string>
#include <string_view>

#include "capture/click_capture.h"
#include "common/line_list.h"
#include "platform/platform.h"

namespace mv {

enum class DeliveryRoute { SetText, Paste, DisplayWindow };

// Get-text captures are set back; keystroke captures go to the display
// window, unless their entry asked for a paste: then they are pasted back,
// except when a top-level "AOL Frame25" window exists or the browser option
// is set, whose windows take no paste. A selection that keystrokes copied is
// never set back: the set-text message replaces the whole text, of which the
// capture took only a part.
DeliveryRoute ChooseDeliveryRoute(Platform& platform, CaptureMethod method, bool browserOption,
                                  bool copiedSelection = false);

// The block as the set-text route hands it over: without the characters of
// code 32 or less at either end.
std::string TrimControlsAndBlanks(std::string_view text);

// What the window held when its text was captured, for the checks of the
// set-text write-back and of the display window's Return.
struct CapturedWindow {
    WindowHandle window = 0;
    const LineList& text;
    // The window gave its text to the get-text message, not to keystrokes, so
    // it must answer that message with the text again.
    bool answeredGetText = false;
    // Only the selection was captured: by the get-text route, with the text
    // around it; or copied by keystrokes, without it.
    std::optional<TextAroundSelection> selection = std::nullopt;
    bool copiedSelection = false;
};

// Whether a text can go back by the set-text route into the captured window:
// the capture took its text by a way that set-text answers, and not as a
// selection copied by keystrokes, around which nothing is known. The one rule
// of the run's delivery and of the display window's Return.
bool CanSetTextBack(CaptureMethod method, bool copiedSelection);

// Replaces the whole text of the captured window with `block` by the
// set-text message, then types a space and erases it, so that the program
// sees a keyboard edit. Returns false, and the caller shows the block
// elsewhere, when the block did not go in:
// - before writing, the window no longer holds the captured text (the user
//   typed meanwhile: nothing is written, the new text stays), or is gone;
// - after writing, the window shows it did not take the block (it is gone,
//   it answers the get-text message with another text, or with none after it
//   answered the capture): the user's text may be gone;
// - the window did not answer the set-text message in time: it may take the
//   block yet, or not.
// A window that answered the capture with no text cannot be checked, and is
// taken at its word. Throws WindowNotResponding when the window does not
// answer before the write or at the read-back.
bool SetTextWriteBack(Platform& platform, const CapturedWindow& captured, std::string_view block);

// Replaces only the captured selection with `replacement`, by the
// replace-selection message, on lines of its own; the text around it stays.
// Returns false, and the caller shows the replacement elsewhere, when:
// - before writing, the window no longer holds the captured text with the
//   same selection (the user typed or selected meanwhile: nothing is
//   written), or is gone;
// - after writing, the window's text is not the text around the selection
//   with the replacement in its place;
// - the window did not answer the replace-selection message in time.
// Throws WindowNotResponding when the window does not answer before the write
// or at the read-back.
bool ReplaceSelectionWriteBack(Platform& platform, WindowHandle window, const TextAroundSelection& captured,
                               std::string_view replacement);

// Whether the captured window answers the get-text message with `expected`,
// as SetTextWriteBack checks it: false when the window is gone, or answers
// with no text after it answered the capture. Throws WindowNotResponding.
bool WindowHoldsText(Platform& platform, const CapturedWindow& captured, const LineList& expected);

// Puts `block` on the clipboard and pastes it over the selection that the
// capture left in `target`, then gives the window time to take it before
// anyone changes the clipboard again. Nothing tells whether the paste
// happened. False, and nothing pasted, when `target` no longer has the
// keyboard focus (the paste would go into another window), or when the
// clipboard cannot be written (it would paste the clipboard's old text in
// place of the user's).
bool PasteWriteBack(Platform& platform, WindowHandle target, std::string_view block);

// A question of ours came between the capture and the write-back and took the
// focus: gives it back to the clicked window, so that the paste and the keys
// of the write-back reach it. Waits for it at most kFocusReturnTime.
void GiveFocusBack(Platform& platform, WindowHandle window);
inline constexpr std::chrono::milliseconds kFocusReturnTime{2000};

// How long a window is given to handle a pasting keystroke.
inline constexpr std::chrono::milliseconds kPasteSettleTime{500};

}  // namespace mv
