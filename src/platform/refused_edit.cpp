#include "platform/refused_edit.h"

#include "capture/synthetic_input.h"

namespace mv {

bool EditOrPaste(Platform& platform, WindowHandle window, std::string_view text, PasteScope scope,
                 const std::function<bool()>& edit) {
    if (edit()) return true;
    if (!platform.HasKeyboardFocus(window)) return false;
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
    return written;
}

}  // namespace mv
