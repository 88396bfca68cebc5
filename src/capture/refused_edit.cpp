#include "capture/refused_edit.h"

#include "capture/synthetic_input.h"
#include "capture/write_back.h"
#include "common/line_list.h"

namespace mv {
namespace {

// Widgets give their text back with line breaks of their own.
bool Shows(Platform& platform, WindowHandle window, std::string_view expected) {
    const std::optional<std::string> text = platform.GetText(window);
    return text && SplitLines(*text) == SplitLines(expected);
}

void AwaitPasteShown(Platform& platform, WindowHandle window, std::string_view expected) {
    for (std::chrono::milliseconds waited{0}; waited < kPasteShowTime; waited += kPasteReadInterval) {
        if (Shows(platform, window, expected)) return;
        platform.Sleep(kPasteReadInterval);
    }
}

}  // namespace

bool EditOrPaste(Platform& platform, WindowHandle window, std::string_view text, PasteScope scope,
                 const std::function<bool()>& edit) {
    // Read before the edit, which may change it for all its refusal.
    const std::optional<TextAroundSelection> around =
        scope == PasteScope::Selection ? platform.Selection(window) : std::nullopt;
    if (edit()) return true;
    // The display window's Return comes from one of our windows.
    if (!platform.HasKeyboardFocus(window)) GiveFocusBack(platform, window);
    if (!platform.HasKeyboardFocus(window) || (scope == PasteScope::Selection && !around)) return false;
    const std::optional<ClipboardContents> userClipboard = platform.SaveClipboard();
    if (!userClipboard) return false;
    const bool written = platform.SetClipboardText(text);
    if (written) {
        if (scope == PasteScope::WholeText)
            SendWithControl(platform, {Key::A, Key::V});
        else
            SendWithControl(platform, {Key::V});
    }
    platform.RestoreClipboard(*userClipboard);
    if (written) AwaitPasteShown(platform, window, around ? around->before + std::string(text) + around->after : text);
    return written;
}

}  // namespace mv
