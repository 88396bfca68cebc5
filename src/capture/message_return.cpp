#include "capture/message_return.h"

#include "common/line_list.h"

namespace mv {

std::string ReturnedText(std::string_view shown) {
    std::string text = JoinLines(SplitLines(shown));
    if (!text.empty()) text.resize(text.size() - 2);  // the break after the last line
    return text;
}

ReturnOutcome ReturnMessage(Platform& platform, const CapturedWindow& captured, CaptureMethod method,
                            std::string_view message) {
    try {
        if (ReadClassName(platform, captured.window).empty()) return ReturnOutcome::NotTaken;
        if (captured.selection) {
            if (platform.Selection(captured.window) != captured.selection) return ReturnOutcome::WindowChanged;
            return ReplaceSelectionWriteBack(platform, captured.window, *captured.selection, message)
                       ? ReturnOutcome::Returned
                       : ReturnOutcome::NotTaken;
        }
        if (!WindowHoldsText(platform, captured, captured.text)) return ReturnOutcome::WindowChanged;
        platform.SetText(captured.window, message, 0);
        if (method == CaptureMethod::SetTextAlways) platform.Clear(captured.window);
        return WindowHoldsText(platform, captured, SplitLines(message)) ? ReturnOutcome::Returned
                                                                         : ReturnOutcome::NotTaken;
    } catch (const WindowNotResponding&) {
        return ReturnOutcome::NotTaken;
    }
}

}  // namespace mv
