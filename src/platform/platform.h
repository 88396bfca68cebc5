#pragma once
// Everything outside the program's own process that the program touches:
// other programs' windows and their texts, the clipboard, synthetic input, the
// mouse pointer, the single-instance mutex, priorities, the clock. The desktop
// program runs on the Windows implementation; tests run on the simulated
// desktop (simulated_desktop.h). Texts are UTF-8.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// Another program's window that did not answer a message in time: it is
// hung, or too busy to take part in an operation. Nothing more is sent to it.
class WindowNotResponding : public std::runtime_error {
public:
    WindowNotResponding() : std::runtime_error("The clicked window is not responding.") {}
};

// How long a message to another program's window may wait for its answer.
inline constexpr std::chrono::milliseconds kWindowAnswerTimeout{5000};

// What the clipboard held, kept to be put back: each format with its bytes.
// On X11 a format is a target atom, and its bytes travel with a property
// type and an item size of their own, which are kept with them; Windows has
// neither and leaves them as they are.
struct ClipboardFormat {
    std::uint32_t format = 0;
    std::string bytes;
    std::uint32_t type = 0;  // X11: the atom of the property's type
    int itemBits = 8;        // X11: 8, 16 or 32; `bytes` holds the items packed, in the machine's order
    bool operator==(const ClipboardFormat&) const = default;
};
using ClipboardContents = std::vector<ClipboardFormat>;

// How long the clipboard's owner may take to hand over one format that it
// promised and renders only when asked.
inline constexpr std::chrono::milliseconds kClipboardFormatTimeout = kWindowAnswerTimeout;

// A control's text split at its selection.
struct TextAroundSelection {
    std::string before;
    std::string selected;
    std::string after;
    bool operator==(const TextAroundSelection&) const = default;
};

// What a control's styles say about the text it takes; all false for a
// window that is no edit control, combo box or rich edit.
struct ControlStyle {
    bool readOnly = false;    // its user cannot change the text
    bool password = false;    // it hides its text behind a password character
    bool singleLine = false;  // one line only: a single-line edit, or a combo box
    bool operator==(const ControlStyle&) const = default;
};

// Other programs' windows and their texts.
class ForeignWindows {
public:
    virtual ~ForeignWindows() = default;

    // ClassName is "" for a window that does not exist.
    virtual std::string ClassName(WindowHandle window) = 0;
    // Read from the window's styles: no message is sent.
    virtual ControlStyle TextControlStyle(WindowHandle window) = 0;
    // The messages below wait at most kWindowAnswerTimeout for the window's
    // answer, and throw WindowNotResponding when it does not come. A window
    // that does not exist takes them as a window that ignores them.
    // The window's whole text up to its first NUL, however long: its length
    // asked first by the get-text-length message, then the get-text message
    // with room for it (whole_text.h). Empty when the window answers with no
    // text; nullopt when it cannot be read whole.
    virtual std::optional<std::string> GetText(WindowHandle window) = 0;
    // The set-text message; `firstParameter` is passed on and not used by the window.
    virtual void SetText(WindowHandle window, std::string_view text, std::size_t firstParameter) = 0;
    // The clear message: deletes the window's selection.
    virtual void Clear(WindowHandle window) = 0;
    // The window's text split at its selection, as the edit controls'
    // selection message places it; nullopt when nothing is selected or the
    // window does not answer that message.
    virtual std::optional<TextAroundSelection> Selection(WindowHandle window) = 0;
    // The edit controls' replace-selection message: `text` in place of the
    // selection, which the user can undo.
    virtual void ReplaceSelection(WindowHandle window, std::string_view text) = 0;
    // The control with the keyboard focus in the foreground window, the
    // window the user works in; 0 when there is none.
    virtual WindowHandle FocusedControl() = 0;
    // True when `window`, or a window inside it, has the keyboard focus.
    virtual bool HasKeyboardFocus(WindowHandle window) = 0;
    // Brings the top-level window that holds `window` to the foreground; its
    // program gives the focus back to its control in its own time.
    virtual void ActivateWindow(WindowHandle window) = 0;
    // A top-level window of this class, any caption; 0 when there is none.
    virtual WindowHandle FindTopLevelWindow(std::string_view className) = 0;
};

// The clipboard as text, and saved and put back whole. EmptyClipboard and
// SetClipboardText return false when the clipboard cannot be opened or
// written. What the program puts there is marked for clipboard history and
// cloud clipboards to skip.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual bool EmptyClipboard() = 0;
    virtual bool SetClipboardText(std::string_view text) = 0;
    // nullopt when the clipboard holds no text.
    virtual std::optional<std::string> ClipboardText() = 0;
    // Every format the clipboard holds, byte for byte, but those that are
    // handles of the system's drawing objects: the system makes them again
    // from the formats kept (a bitmap and its palette from the device-
    // independent bitmap; an old-style metafile from the enhanced one, which
    // is kept by its bytes). Empty for an empty clipboard; nullopt when it
    // cannot be saved whole: another program holds it open, or its owner does
    // not render a format within kClipboardFormatTimeout.
    virtual std::optional<ClipboardContents> SaveClipboard() = 0;
    // Puts back what SaveClipboard kept, every format; false when the
    // clipboard cannot be written.
    virtual bool RestoreClipboard(const ClipboardContents& contents) = 0;
};

// Synthetic input, handled later by the window with the keyboard focus, and
// the pointer.
class InputAndPointer {
public:
    virtual ~InputAndPointer() = default;

    virtual void SendKey(Key key, KeyMotion motion) = 0;
    virtual void SendMouseButton(ButtonMotion motion) = 0;
    virtual ScreenPoint CursorPosition() = 0;
    virtual void SetCursorPosition(ScreenPoint point) = 0;
    // Confines the pointer to `area`; nullopt releases it.
    virtual void ConfineCursor(std::optional<ScreenRect> area) = 0;
};

// The program's own process: one running copy, its priority, the clock.
class Process {
public:
    virtual ~Process() = default;

    // The named mutex with a short wait: false when another running copy holds it.
    virtual bool AcquireSingleInstance(std::string_view name) = 0;
    // Process priority class and thread priority together.
    virtual void SetPriority(Priority priority) = 0;
    virtual std::uint32_t CurrentThreadId() = 0;
    // The system time in UTC, to the millisecond.
    virtual std::chrono::sys_time<std::chrono::milliseconds> NowUtc() = 0;
    virtual void Sleep(std::chrono::milliseconds duration) = 0;
};

// Everything outside the process, as one implementation provides it: the
// Windows desktop, or the simulated one.
class Platform : public ForeignWindows, public Clipboard, public InputAndPointer, public Process {};

}  // namespace mv
