#pragma once
// The platform interface on Windows: other programs' windows through their
// messages, the clipboard, SendInput, the pointer, a named mutex, priorities
// and the system clock.

#include "platform/platform.h"

namespace mv {

class Win32Platform : public Platform {
public:
    ~Win32Platform() override;

    std::string ClassName(WindowHandle window) override;
    ControlStyle TextControlStyle(WindowHandle window) override;
    std::optional<std::string> GetText(WindowHandle window) override;
    void SetText(WindowHandle window, std::string_view text, std::size_t firstParameter) override;
    void Clear(WindowHandle window) override;
    std::optional<TextAroundSelection> Selection(WindowHandle window) override;
    void ReplaceSelection(WindowHandle window, std::string_view text) override;
    WindowHandle FocusedControl() override;
    bool HasKeyboardFocus(WindowHandle window) override;
    void ActivateWindow(WindowHandle window) override;
    WindowHandle FindTopLevelWindow(std::string_view className) override;
    bool EmptyClipboard() override;
    bool SetClipboardText(std::string_view text) override;
    std::optional<std::string> ClipboardText() override;
    std::optional<ClipboardContents> SaveClipboard() override;
    bool RestoreClipboard(const ClipboardContents& contents) override;
    void SendKey(Key key, KeyMotion motion) override;
    void SendMouseButton(ButtonMotion motion) override;
    ScreenPoint CursorPosition() override;
    void SetCursorPosition(ScreenPoint point) override;
    void ConfineCursor(std::optional<ScreenRect> area) override;
    bool AcquireSingleInstance(std::string_view name) override;
    void SetPriority(Priority priority) override;
    std::uint32_t CurrentThreadId() override;
    std::chrono::sys_time<std::chrono::milliseconds> NowUtc() override;
    void Sleep(std::chrono::milliseconds duration) override;

private:
    void* instanceMutex_ = nullptr;  // kept open while the program runs
};

}  // namespace mv
