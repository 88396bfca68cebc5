#include "capture/write_back.h"

#include <functional>

#include "capture/synthetic_input.h"
#include "common/line_list.h"
#include "ops/operations.h"

namespace mv {

DeliveryRoute ChooseDeliveryRoute(Platform& platform, CaptureMethod method, bool browserOption,
                                  bool copiedSelection) {
    // Asked first, so the get-text methods reach the switch only with a copied selection, and then
    // end at the display window. A copied selection does not hinder KeystrokesPaste, since a paste
    // replaces just what is selected.
    if (CanSetTextBack(method, copiedSelection)) return DeliveryRoute::SetText;
    switch (method) {
        case CaptureMethod::KeystrokesPaste:
            if (browserOption || platform.FindTopLevelWindow("AOL Frame25") != 0) return DeliveryRoute::DisplayWindow;
            return DeliveryRoute::Paste;
        case CaptureMethod::None:
        case CaptureMethod::Keystrokes:
        case CaptureMethod::GetText:
        case CaptureMethod::SetTextAlways:
            break;
    }
    return DeliveryRoute::DisplayWindow;
}

std::string TrimControlsAndBlanks(std::string_view text) {
    // Without the cast, the bytes of UTF-8 characters beyond ASCII would be negative where char is
    // signed, and would be trimmed as blanks.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// Windows hand back their text with line breaks of their own.
bool WindowHoldsText(Platform& platform, const CapturedWindow& captured, const LineList& expected) {
    if (ReadClassName(platform, captured.window).empty()) return false;
    const std::optional<std::string> windowText = platform.GetText(captured.window);
    if (!windowText) return false;
    if (windowText->empty()) return !captured.answeredGetText;
    return SplitLines(*windowText) == expected;
}

bool CanSetTextBack(CaptureMethod method, bool copiedSelection) {
    const bool setTextMethod = method == CaptureMethod::GetText || method == CaptureMethod::SetTextAlways;
    return setTextMethod && !copiedSelection;
}

namespace {

// The replacement on lines of its own, so that a block's begin and end lines
// stand alone however the selection cut the lines around it.
std::string OnLinesOfItsOwn(const TextAroundSelection& around, std::string_view replacement) {
    std::string placed;
    // With "Dear A" before the selection and a line break after it, the replacement "X" becomes a
    // line break and "X", with no second break at the end.
    if (!around.before.empty() && !IsLineBreak(around.before.back())) placed += "\r\n";
    placed += replacement;
    if (!around.after.empty() && !IsLineBreak(around.after.front())) placed += "\r\n";
    return placed;
}

// Sends a message that writes into the window; false when the window did not
// answer it in time. It may have taken the text all the same and still be
// busy with it (wordpad replacing 17,000 short lines was measured busy for 11
// seconds), or not: nothing tells which.
bool WriteAnswered(const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const WindowNotResponding&) {
        return false;
    }
}

}  // namespace

bool ReplaceSelectionWriteBack(Platform& platform, WindowHandle window, const TextAroundSelection& captured,
                               std::string_view replacement) {
    if (ReadClassName(platform, window).empty() || platform.Selection(window) != captured) return false;
    const std::string placed = OnLinesOfItsOwn(captured, replacement);
    if (!WriteAnswered([&] { platform.ReplaceSelection(window, placed); })) return false;
    const std::optional<std::string> written = platform.GetText(window);
    return written && SplitLines(*written) == SplitLines(captured.before + placed + captured.after);
}

bool SetTextWriteBack(Platform& platform, const CapturedWindow& captured, std::string_view block) {
    if (!WindowHoldsText(platform, captured, captured.text)) return false;
    if (!WriteAnswered([&] { platform.SetText(captured.window, block, kMessageLimit); })) return false;
    // Read back before the keys, which the window handles in its own time.
    if (!WindowHoldsText(platform, captured, SplitLines(block))) return false;
    SendKeystroke(platform, Key::Space);
    SendKeystroke(platform, Key::Backspace);
    return true;
}

void GiveFocusBack(Platform& platform, WindowHandle window) {
    platform.ActivateWindow(window);
    // The result of the wait is not passed on; PasteWriteBack tests the focus again for itself.
    AwaitKeyboardFocus(platform, window, kFocusReturnTime);
}

bool PasteWriteBack(Platform& platform, WindowHandle target, std::string_view block) {
    // The focus is tested first, so that when it is lost the clipboard keeps what it held.
    if (!platform.HasKeyboardFocus(target) || !platform.SetClipboardText(block)) return false;
    SendWithControl(platform, {Key::V});
    platform.Sleep(kPasteSettleTime);
    return true;
}

}  // namespace mv
