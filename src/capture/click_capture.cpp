#include "capture/click_capture.h"

#include "capture/registered_entry.h"
#include "capture/synthetic_input.h"

namespace mv {
namespace {

constexpr std::chrono::milliseconds kFocusPollInterval{10};


}  // namespace

bool AwaitKeyboardFocus(Platform& platform, WindowHandle window, std::chrono::milliseconds limit) {
    const auto deadline = platform.NowUtc() + limit;
    while (!platform.HasKeyboardFocus(window) && platform.NowUtc() < deadline) platform.Sleep(kFocusPollInterval);
    return platform.HasKeyboardFocus(window);
}

namespace {

// The text that a get-text capture takes, with its selection when only that is taken.
void ReadWindowText(Platform& platform, WindowHandle window, CaptureScope scope, ClickCapture& capture) {
    capture.selection = scope == CaptureScope::Selection ? platform.Selection(window) : std::nullopt;
    if (capture.selection) {
        capture.captureList = SplitLines(capture.selection->selected);
        return;
    }
    const std::optional<std::string> text = platform.GetText(window);
    if (!text) throw TextNotReadWhole();
    capture.captureList = SplitLines(*text);
}

CaptureMethod KeystrokeMethod(const std::string& entry) {
    if (HasMark(entry, kSuperscriptTwoMark)) return CaptureMethod::SetTextAlways;
    if (HasMark(entry, kTildeMark) || HasMark(entry, kSuperscriptOneMark)) return CaptureMethod::KeystrokesPaste;
    return CaptureMethod::Keystrokes;
}

}  // namespace

std::string ReadClassName(Platform& platform, WindowHandle window) {
    std::string name = platform.ClassName(window);
    if (name.size() >= kClassNameBufferSize) name.resize(kClassNameBufferSize - 1);
    return name;
}

bool LeavesControlAlone(const ControlStyle& style, bool encrypting) {
    return style.password || (encrypting && style.readOnly);
}

void SendCopyKeys(Platform& platform, CaptureScope scope) {
    if (scope == CaptureScope::Selection) {
        SendWithControl(platform, {Key::C});
    } else {
        SendWithControl(platform, {Key::A, Key::C});
    }
}

namespace {

// The keystroke capture's clipboard: the user's saved whole, then emptied
// but for an empty text. A clipboard left as it was would hand the run the
// user's own text; one emptied without a saving would lose it.
void PrepareClipboard(Platform& platform, std::optional<ClipboardContents>& userClipboard) {
    if (!userClipboard) {
        userClipboard = platform.SaveClipboard();
        if (!userClipboard) throw ClipboardUnavailable();
    }
    if (!platform.EmptyClipboard() || !platform.SetClipboardText("")) throw ClipboardUnavailable();
}

}  // namespace

ClickCapture CaptureWindowText(Platform& platform, WindowHandle window, const std::string& className,
                               const std::vector<std::string>& entries, int delaySeconds, CaptureScope scope,
                               std::optional<ClipboardContents>& userClipboard) {
    ClickCapture capture;
    for (const std::string& entry : entries) {
        if (!EntryMatches(entry, className)) continue;
        ReadWindowText(platform, window, scope, capture);
        if (capture.captureList.empty()) continue;
        capture.method = CaptureMethod::GetText;
        if (HasMark(entry, kSuperscriptTwoMark)) {
            capture.method = CaptureMethod::SetTextAlways;
            break;
        }
    }
    if (capture.method != CaptureMethod::None) return capture;

    for (const std::string& entry : entries) {
        if (!EntryMatches(entry, className)) continue;
        PrepareClipboard(platform, userClipboard);
        // The keys go to whichever window has the keyboard focus, and the click
        // gives it to the clicked window only when that window's program has
        // handled the click: wait for it, within the delay, then send the keys
        // in any case.
        AwaitKeyboardFocus(platform, window, std::chrono::seconds(delaySeconds));
        // A click's button may still be down: it is released before the keys.
        if (scope == CaptureScope::WholeText) platform.SendMouseButton(ButtonMotion::LeftUp);
        SendCopyKeys(platform, scope);
        capture.clipboardTimerMilliseconds = delaySeconds * 1000;
        capture.method = KeystrokeMethod(entry);
        break;
    }
    return capture;
}

ClickCapture CaptureClipboardText(Platform& platform) {
    ClickCapture capture;
    capture.captureList = SplitLines(platform.ClipboardText().value_or(""));
    if (!capture.captureList.empty()) capture.method = CaptureMethod::Keystrokes;
    return capture;
}

int OperationTimerMilliseconds(CaptureMethod method, int delaySeconds) {
    const bool byKeystrokes = method == CaptureMethod::Keystrokes || method == CaptureMethod::KeystrokesPaste;
    return delaySeconds * (byKeystrokes ? 2000 : 1000);
}

}  // namespace mv
