#pragma once
// A desktop that exists only in memory, for tests: foreign windows with a
// class name and a text that obey the synthetic keys like an edit control
// (select all, copy, paste, Home, Space, Backspace), a clipboard, a pointer
// that a confinement holds, a single-instance mutex, and a clock that moves
// only when a test or a sleep moves it. Synthetic input is handled at once
// by the window with the keyboard focus.

#include <deque>
#include <limits>
#include <map>
#include <set>
#include <variant>
#include <vector>

#include "platform/platform.h"

namespace mv {

// The clipboard's text format, as the Windows clipboard numbers its Unicode text.
inline constexpr std::uint32_t kClipboardTextFormat = 13;

struct SimulatedWindow {
    std::string className{};
    std::string text{};
    bool topLevel = true;
    bool ignoresKeys = false;    // a program that takes no synthetic input
    bool answersNoText = false;  // a window that answers the get-text message with nothing
    bool refusesSetText = false;  // a window that ignores the set-text and replace-selection messages
    bool answersNoSelection = false;  // a window that does not answer the selection message
    bool hangs = false;           // a window that answers no message: each one times out
    // Takes the set-text and replace-selection messages, but answers them
    // only after the timeout, as a rich edit replacing a long text does.
    bool slowToWrite = false;
    bool cannotBeReadWhole = false;  // a text that grows at every read, or a window that says too little of it
    // Answers to the next get-text messages, one each, before `text` answers
    // again: a window whose text changes between two reads.
    std::deque<std::string> getTextAnswers{};
    std::size_t selectionStart = 0;
    std::size_t selectionEnd = 0;  // == selectionStart: no selection; the caret stands there
    ControlStyle style{};
};

// The messages that change a window's text, as the program sent them.
enum class WindowMessage { SetText, Clear, ReplaceSelection };

class SimulatedDesktop : public Platform {
public:
    WindowHandle AddWindow(SimulatedWindow window);
    SimulatedWindow& Window(WindowHandle window) { return windows_.at(window); }
    // The window is closed: it no longer exists.
    void CloseWindow(WindowHandle window) { windows_.erase(window); }
    // Another program holds the clipboard open: it cannot be opened or
    // written, for the next `refusals` uses or until released.
    void HoldClipboard(bool held, std::size_t refusals = std::numeric_limits<std::size_t>::max()) {
        clipboardHeld_ = held;
        refusalsLeft_ = refusals;
    }
    // The clipboard with formats of every kind, as another program left it;
    // the text format (kClipboardTextFormat) holds UTF-8.
    void SetClipboardFormats(ClipboardContents formats) { clipboard_ = std::move(formats); }
    const ClipboardContents& ClipboardFormats() const { return clipboard_; }
    // The clipboard's owner promised `format` and hangs when asked for it.
    void HangOnFormat(std::uint32_t format) { hungFormat_ = format; }
    // Every use of the clipboard, to read it or to write it.
    std::size_t ClipboardUses() const { return clipboardUses_; }
    // The window that takes the keyboard, as after a click on it.
    void Focus(WindowHandle window) { focus_ = window; }
    void AdvanceClock(std::chrono::milliseconds duration) { now_ += duration; }

    // What the program did, for the tests to check.
    const std::vector<std::pair<Key, KeyMotion>>& SentKeys() const { return sentKeys_; }
    const std::vector<ButtonMotion>& SentButtons() const { return sentButtons_; }
    // Keys and buttons together, in the order sent.
    using SentInput = std::variant<std::pair<Key, KeyMotion>, ButtonMotion>;
    const std::vector<SentInput>& SentInputs() const { return sentInputs_; }
    const std::optional<ScreenRect>& Confinement() const { return confinement_; }
    Priority CurrentPriority() const { return priority_; }
    std::size_t LastSetTextParameter() const { return lastSetTextParameter_; }
    const std::vector<std::pair<WindowHandle, WindowMessage>>& SentMessages() const { return sentMessages_; }
    // The get-text and selection messages answered.
    std::size_t TextReads() const { return textReads_; }

    std::string ClassName(WindowHandle window) override;
    ControlStyle TextControlStyle(WindowHandle window) override;
    std::optional<std::string> GetText(WindowHandle window) override;
    void SetText(WindowHandle window, std::string_view text, std::size_t firstParameter) override;
    void Clear(WindowHandle window) override;
    std::optional<TextAroundSelection> Selection(WindowHandle window) override;
    void ReplaceSelection(WindowHandle window, std::string_view text) override;
    // The focused window is the focused control of the foreground window.
    WindowHandle FocusedControl() override { return windows_.contains(focus_) ? focus_ : 0; }
    WindowHandle FindTopLevelWindow(std::string_view className) override;
    bool HasKeyboardFocus(WindowHandle window) override { return window != 0 && window == focus_; }
    // The window takes the focus back, as a program's window gives it to its control.
    void ActivateWindow(WindowHandle window) override {
        if (windows_.contains(window)) focus_ = window;
    }
    bool EmptyClipboard() override;
    bool SetClipboardText(std::string_view text) override;
    std::optional<std::string> ClipboardText() override;
    std::optional<ClipboardContents> SaveClipboard() override;
    bool RestoreClipboard(const ClipboardContents& contents) override;
    void SendKey(Key key, KeyMotion motion) override;
    void SendMouseButton(ButtonMotion motion) override;
    ScreenPoint CursorPosition() override { return cursor_; }
    void SetCursorPosition(ScreenPoint point) override;
    void ConfineCursor(std::optional<ScreenRect> area) override;
    bool AcquireSingleInstance(std::string_view name) override;
    void SetPriority(Priority priority) override { priority_ = priority; }
    std::uint32_t CurrentThreadId() override { return 1; }
    std::chrono::sys_time<std::chrono::milliseconds> NowUtc() override { return now_; }
    void Sleep(std::chrono::milliseconds duration) override { now_ += duration; }

private:
    SimulatedWindow* Focused();
    // The window that answers a message; nullptr when it does not exist.
    // Throws WindowNotResponding for a hung one, after the timeout has passed.
    SimulatedWindow* Answering(WindowHandle window);
    void ReplaceSelectedText(SimulatedWindow& window, std::string_view text);
    // After a write message: a window slow to write answers too late.
    void AnswerWrite(const SimulatedWindow& window);
    void PutClipboardText(std::string_view text);
    // Counts a use of the clipboard; false when it is held.
    bool OpenClipboard();

    std::map<WindowHandle, SimulatedWindow> windows_;
    WindowHandle nextHandle_ = 0x100;
    WindowHandle focus_ = 0;
    ClipboardContents clipboard_;
    bool clipboardHeld_ = false;
    std::size_t refusalsLeft_ = 0;
    std::optional<std::uint32_t> hungFormat_;
    std::size_t clipboardUses_ = 0;
    std::size_t textReads_ = 0;
    bool controlDown_ = false;
    ScreenPoint cursor_;
    std::optional<ScreenRect> confinement_;
    std::set<std::string, std::less<>> mutexes_;
    Priority priority_ = Priority::Normal;
    std::chrono::sys_time<std::chrono::milliseconds> now_{};
    std::size_t lastSetTextParameter_ = 0;
    std::vector<std::pair<Key, KeyMotion>> sentKeys_;
    std::vector<std::pair<WindowHandle, WindowMessage>> sentMessages_;
    std::vector<ButtonMotion> sentButtons_;
    std::vector<SentInput> sentInputs_;
};

}  // namespace mv
