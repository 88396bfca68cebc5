#pragma once
// Everything outside the program's own process that the program touches:
// other programs' windows and their texts, the clipboard, synthetic input, the
// mouse pointer, the single-instance mutex, priorities, the clock. The desktop
// program runs on the Windows implementation; tests run on the simulated
// desktop (simulated_desktop.h). Texts are single-byte Windows-1252.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

// A window of any program; 0 is no window.
using WindowHandle = std::uintptr_t;

enum class Key { Control, A, C, V, Home, Space, Backspace };
enum class KeyMotion { Down, Up };
enum class ButtonMotion { LeftDown, LeftUp };
enum class Priority { Normal, RealTime };

// Places on the desktop in the forms' logical pixels (96 per inch), as the
// forms' own places are; the Windows implementation scales them to the display.
struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ScreenRect&) const = default;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Another window. ClassName is "" for a window that does not exist.
    virtual std::string ClassName(WindowHandle window) = 0;
    // The get-text message with room for `capacity` characters: the text up
    // to its first NUL; empty when the window answers with no text.
    virtual std::string GetText(WindowHandle window, std::size_t capacity) = 0;
    // The set-text message; `firstParameter` is passed on and not used by the window.
    virtual void SetText(WindowHandle window, std::string_view text, std::size_t firstParameter) = 0;
    // The clear message: deletes the window's selection.
    virtual void Clear(WindowHandle window) = 0;
    // A top-level window of this class, any caption; 0 when there is none.
    virtual WindowHandle FindTopLevelWindow(std::string_view className) = 0;
    virtual void SetTopmost(WindowHandle window, bool topmost) = 0;

    // The clipboard as text.
    virtual void EmptyClipboard() = 0;
    virtual void SetClipboardText(std::string_view text) = 0;
    // nullopt when the clipboard holds no text.
    virtual std::optional<std::string> ClipboardText() = 0;

    // Synthetic input, handled later by the window with the keyboard focus.
    virtual void SendKey(Key key, KeyMotion motion) = 0;
    virtual void SendMouseButton(ButtonMotion motion) = 0;
    virtual ScreenPoint CursorPosition() = 0;
    virtual void SetCursorPosition(ScreenPoint point) = 0;
    // Confines the pointer to `area`; nullopt releases it.
    virtual void ConfineCursor(std::optional<ScreenRect> area) = 0;

    // The named mutex with a short wait: false when another running copy holds it.
    virtual bool AcquireSingleInstance(std::string_view name) = 0;
    // Process priority class and thread priority together.
    virtual void SetPriority(Priority priority) = 0;
    virtual std::uint32_t CurrentThreadId() = 0;

    // The system time in UTC, to the millisecond.
    virtual std::chrono::sys_time<std::chrono::milliseconds> NowUtc() = 0;
    virtual void Sleep(std::chrono::milliseconds duration) = 0;
    virtual std::filesystem::path ProgramFolder() = 0;
};

}  // namespace mv
