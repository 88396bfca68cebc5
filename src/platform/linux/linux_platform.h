#pragma once
// The platform on the Linux desktop, on GTK 3 and X11: other programs' text
// widgets through the accessibility bus (atspi_windows.h), the clipboard
// (x11_clipboard.h), synthetic input and the pointer (x11_input.h), one
// running copy per user and display, the clock.

#include "platform/linux/atspi_windows.h"
#include "platform/linux/instance_lock.h"
#include "platform/linux/x11_clipboard.h"
#include "platform/linux/x11_input.h"
#include "platform/platform.h"

namespace mv {

class LinuxPlatform : public Platform {
public:
    std::string ClassName(WindowHandle window) override { return windows_.ClassName(window); }
    ControlStyle TextControlStyle(WindowHandle window) override { return windows_.TextControlStyle(window); }
    std::optional<std::string> GetText(WindowHandle window) override { return windows_.GetText(window); }
    // An edit that the widget refused is pasted (refused_edit.h); whether
    // either took, the write-back reads back itself. Texts go in with LF line
    // breaks, as the desktop's programs keep them.
    void SetText(WindowHandle window, std::string_view text, std::size_t) override;
    void Clear(WindowHandle window) override { windows_.Clear(window); }
    std::optional<TextAroundSelection> Selection(WindowHandle window) override { return windows_.Selection(window); }
    void ReplaceSelection(WindowHandle window, std::string_view text) override;
    WindowHandle FocusedControl() override { return windows_.FocusedControl(); }
    bool HasKeyboardFocus(WindowHandle window) override { return windows_.HasKeyboardFocus(window); }
    void ActivateWindow(WindowHandle window) override { windows_.ActivateWindow(window); }
    WindowHandle FindTopLevelWindow(std::string_view className) override {
        return windows_.FindTopLevelWindow(className);
    }
    // The text widget of another program under a point of the desktop.
    WindowHandle WidgetAt(ScreenPoint point) { return windows_.WidgetAt(point); }

    bool EmptyClipboard() override { return clipboard_.EmptyClipboard(); }
    bool SetClipboardText(std::string_view text) override { return clipboard_.SetClipboardText(text); }
    // A copy made in one of the program's own fields is held by GTK on this
    // thread, which cannot answer the clipboard's thread while it waits for
    // it: GTK reads it here, and a saving keeps its text.
    std::optional<std::string> ClipboardText() override;
    std::optional<ClipboardContents> SaveClipboard() override;
    bool RestoreClipboard(const ClipboardContents& contents) override { return clipboard_.RestoreClipboard(contents); }

    void SendKey(Key key, KeyMotion motion) override { input_.SendKey(key, motion); }
    void SendMouseButton(ButtonMotion motion) override { input_.SendMouseButton(motion); }
    ScreenPoint CursorPosition() override { return input_.CursorPosition(); }
    void SetCursorPosition(ScreenPoint point) override { input_.SetCursorPosition(point); }
    void ConfineCursor(std::optional<ScreenRect> area) override { input_.ConfineCursor(area); }

    bool AcquireSingleInstance(std::string_view name) override;
    // An ordinary user may not raise a process's priority; it stays as it is.
    void SetPriority(Priority) override {}
    std::uint32_t CurrentThreadId() override;
    std::chrono::sys_time<std::chrono::milliseconds> NowUtc() override;
    void Sleep(std::chrono::milliseconds duration) override;

private:
    X11Input input_;
    AtspiWindows windows_;
    InstanceLock instance_;
    X11Clipboard clipboard_;
};

}  // namespace mv
