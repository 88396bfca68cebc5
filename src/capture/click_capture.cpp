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

// The click's button may still be down: release it, then select all and copy.
void SendSelectAllAndCopy(Platform& platform) {
    platform.SendMouseButton(ButtonMotion::LeftUp);
    SendWithControl(platform, {Key::A, Key::C});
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

ClickCapture CaptureWindowText(Platform& platform, WindowHandle window, const std::string& className,
                               const std::vector<std::string>& entries, int delaySeconds) {
    const bool clipboardReady = platform.EmptyClipboard() && platform.SetClipboardText("");

    ClickCapture capture;
    for (const std::string& entry : entries) {
        if (!EntryMatches(entry, className)) continue;
        capture.captureList = SplitLines(platform.GetText(window, kCaptureBufferSize));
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
        SendSelectAllAndCopy(platform);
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
