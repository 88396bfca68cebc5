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

// After one of our windows closed, the window manager may hand the focus on
// to another of ours a moment after the widget had it back: the keys go only
// once the widget has kept it a while, given back once more where it lost it.
bool KeepsFocus(Platform& platform, WindowHandle window) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!platform.HasKeyboardFocus(window)) GiveFocusBack(platform, window);
        platform.Sleep(kFocusSettleTime);
        if (platform.HasKeyboardFocus(window)) return true;
    }
    return false;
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
    if (scope == PasteScope::Selection && !around) return false;
    const std::optional<ClipboardContents> userClipboard = platform.SaveClipboard();
    if (!userClipboard) return false;
    // The display window's Return comes from one of our windows; the focus
    // is asked again as the keys go.
    const bool written = KeepsFocus(platform, window) && platform.SetClipboardText(text) &&
                         platform.HasKeyboardFocus(window);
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
