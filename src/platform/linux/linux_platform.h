#pragma once
// The platform on the Linux desktop, on GTK 3 and X11: the clipboard
// (x11_clipboard.h), synthetic input and the pointer (x11_input.h), one
// running copy per user and display, the clock. Other programs' windows
// cannot be reached yet: they answer as windows that do not exist.

#include "platform/linux/instance_lock.h"
#include "platform/linux/x11_clipboard.h"
#include "platform/linux/x11_input.h"
#include "platform/platform.h"

namespace mv {

class LinuxPlatform : public Platform {
public:
    std::string ClassName(WindowHandle) override { return {}; }
    ControlStyle TextControlStyle(WindowHandle) override { return {}; }
    std::optional<std::string> GetText(WindowHandle) override { return std::string(); }
    void SetText(WindowHandle, std::string_view, std::size_t) override {}
    void Clear(WindowHandle) override {}
    std::optional<TextAroundSelection> Selection(WindowHandle) override { return std::nullopt; }
    void ReplaceSelection(WindowHandle, std::string_view) override {}
    WindowHandle FocusedControl() override { return 0; }
    bool HasKeyboardFocus(WindowHandle) override { return false; }
    void ActivateWindow(WindowHandle) override {}
    WindowHandle FindTopLevelWindow(std::string_view) override { return 0; }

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
    InstanceLock instance_;
    X11Clipboard clipboard_;
};

}  // namespace mv
