#pragma once
// The platform on the Linux desktop, on GTK 3: other programs' text widgets
// through the accessibility bus, the clipboard as text, the pointer, one
// running copy per user and display, the clock. Synthetic keys go nowhere yet.

#include "platform/linux/atspi_windows.h"
#include "platform/linux/instance_lock.h"
#include "platform/platform.h"

namespace mv {

class LinuxPlatform : public Platform {
public:
    std::string ClassName(WindowHandle window) override { return windows_.ClassName(window); }
    ControlStyle TextControlStyle(WindowHandle window) override { return windows_.TextControlStyle(window); }
    std::optional<std::string> GetText(WindowHandle window) override { return windows_.GetText(window); }
    // Whether the edit took is read back by the write-back itself.
    void SetText(WindowHandle window, std::string_view text, std::size_t) override { windows_.SetText(window, text); }
    void Clear(WindowHandle window) override { windows_.Clear(window); }
    std::optional<TextAroundSelection> Selection(WindowHandle window) override { return windows_.Selection(window); }
    void ReplaceSelection(WindowHandle window, std::string_view text) override {
        windows_.ReplaceSelection(window, text);
    }
    WindowHandle FocusedControl() override { return windows_.FocusedControl(); }
    bool HasKeyboardFocus(WindowHandle window) override { return windows_.HasKeyboardFocus(window); }
    void ActivateWindow(WindowHandle window) override { windows_.ActivateWindow(window); }
    WindowHandle FindTopLevelWindow(std::string_view className) override {
        return windows_.FindTopLevelWindow(className);
    }
    // The text widget of another program under a point of the desktop.
    WindowHandle WidgetAt(ScreenPoint point) { return windows_.WidgetAt(point); }

    bool EmptyClipboard() override;
    bool SetClipboardText(std::string_view text) override;
    std::optional<std::string> ClipboardText() override;
    // The clipboard's text is its one saved format.
    std::optional<ClipboardContents> SaveClipboard() override;
    bool RestoreClipboard(const ClipboardContents& contents) override;

    void SendKey(Key, KeyMotion) override {}
    void SendMouseButton(ButtonMotion) override {}
    ScreenPoint CursorPosition() override;
    void SetCursorPosition(ScreenPoint point) override;
    // X11 has no confinement that leaves other programs their clicks.
    void ConfineCursor(std::optional<ScreenRect>) override {}

    bool AcquireSingleInstance(std::string_view name) override;
    // An ordinary user may not raise a process's priority; it stays as it is.
    void SetPriority(Priority) override {}
    std::uint32_t CurrentThreadId() override;
    std::chrono::sys_time<std::chrono::milliseconds> NowUtc() override;
    void Sleep(std::chrono::milliseconds duration) override;

private:
    AtspiWindows windows_;
    InstanceLock instance_;
};

}  // namespace mv
