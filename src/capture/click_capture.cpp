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
    capture.captureList =
        SplitLines(capture.selection ? capture.selection->selected : platform.GetText(window, kCaptureBufferSize));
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

void SendCopyKeys(Platform& platform, CaptureScope scope) {
    if (scope == CaptureScope::Selection) {
        SendWithControl(platform, {Key::C});
    } else {
        SendWithControl(platform, {Key::A, Key::C});
    }
}

ClickCapture CaptureWindowText(Platform& platform, WindowHandle window, const std::string& className,
                               const std::vector<std::string>& entries, int delaySeconds, CaptureScope scope) {
    const bool clipboardReady = platform.EmptyClipboard() && platform.SetClipboardText("");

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
        // A clipboard left as it was would hand the run the user's own text.
        if (!clipboardReady) throw ClipboardUnavailable();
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

int OperationTimerMilliseconds(CaptureMethod method, int delaySeconds) {
    const bool byKeystrokes = method == CaptureMethod::Keystrokes || method == CaptureMethod::KeystrokesPaste;
    return delaySeconds * (byKeystrokes ? 2000 : 1000);
}

}  // namespace mv
