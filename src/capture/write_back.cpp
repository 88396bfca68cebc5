#include "capture/write_back.h"

#include "capture/synthetic_input.h"
#include "common/line_list.h"
#include "ops/operations.h"

namespace mv {

DeliveryRoute ChooseDeliveryRoute(Platform& platform, CaptureMethod method, bool browserOption) {
    switch (method) {
        case CaptureMethod::GetText:
        case CaptureMethod::SetTextAlways:
            return DeliveryRoute::SetText;
        case CaptureMethod::KeystrokesPaste:
            if (browserOption || platform.FindTopLevelWindow("AOL Frame25") != 0) return DeliveryRoute::DisplayWindow;
            return DeliveryRoute::Paste;
        case CaptureMethod::None:
        case CaptureMethod::Keystrokes:
            break;
    }
    return DeliveryRoute::DisplayWindow;
}

std::string TrimControlsAndBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool SetTextWriteBack(Platform& platform, WindowHandle target, std::string_view block) {
    platform.SetText(target, block, kMessageLimit);
    // Read back before the keys, which the window handles in its own time;
    // windows hand back their text with line breaks of their own. A window
    // that answers the get-text message with nothing cannot be checked.
    const std::string windowText = platform.GetText(target, kCaptureBufferSize);
    const bool taken = windowText.empty() || SplitLines(windowText) == SplitLines(block);
    SendKeystroke(platform, Key::Space);
    SendKeystroke(platform, Key::Backspace);
    return taken;
}

void PasteWriteBack(Platform& platform, std::string_view block) {
    platform.SetClipboardText(block);
    SendWithControl(platform, {Key::V});
}

}  // namespace mv
