#include "platform/simulated_desktop.h"

#include <algorithm>

namespace mv {
WindowHandle SimulatedDesktop::AddWindow(SimulatedWindow window) {
    // Handles count up and are not reused after CloseWindow, so a stale one finds nothing; 0 is
    // never given out.
    const WindowHandle handle = nextHandle_++;
    windows_.emplace(handle, std::move(window));
    return handle;
}

std::string SimulatedDesktop::ClassName(WindowHandle window) {
    const auto found = windows_.find(window);
    return found == windows_.end() ? std::string() : found->second.className;
}

ControlStyle SimulatedDesktop::TextControlStyle(WindowHandle window) {
    const auto found = windows_.find(window);
    return found == windows_.end() ? ControlStyle{} : found->second.style;
}

SimulatedWindow* SimulatedDesktop::Answering(WindowHandle window) {
    const auto found = windows_.find(window);
    if (found == windows_.end()) return nullptr;
    if (found->second.hangs) {
        // The clock moves before the throw, so the caller sees the timeout as elapsed without a
        // real wait.
        now_ += kWindowAnswerTimeout;
        throw WindowNotResponding();
    }
    return &found->second;
}

std::optional<std::string> SimulatedDesktop::GetText(WindowHandle window) {
    ++textReads_;
    SimulatedWindow* answering = Answering(window);
    if (answering == nullptr || answering->answersNoText) return std::string();
    if (answering->cannotBeReadWhole) return std::nullopt;
    std::deque<std::string>& answers = answering->getTextAnswers;
    std::string text = answers.empty() ? answering->text : std::move(answers.front());
    if (!answers.empty()) answers.pop_front();
    // The text counts up to its first NUL.
    return text.substr(0, std::min(text.size(), text.find('\0')));
}

void SimulatedDesktop::SetText(WindowHandle window, std::string_view text, std::size_t firstParameter) {
    lastSetTextParameter_ = firstParameter;
    sentMessages_.emplace_back(window, WindowMessage::SetText);
    SimulatedWindow* answering = Answering(window);
    if (answering == nullptr || answering->refusesSetText) return;
    answering->text = text;
    answering->selectionStart = answering->selectionEnd = 0;
    AnswerWrite(*answering);
}

void SimulatedDesktop::AnswerWrite(const SimulatedWindow& window) {
    if (!window.slowToWrite) return;
    now_ += kWindowAnswerTimeout;
    throw WindowNotResponding();
}

void SimulatedDesktop::Clear(WindowHandle window) {
    sentMessages_.emplace_back(window, WindowMessage::Clear);
    if (SimulatedWindow* answering = Answering(window)) ReplaceSelectedText(*answering, "");
}

std::optional<TextAroundSelection> SimulatedDesktop::Selection(WindowHandle window) {
    ++textReads_;
    SimulatedWindow* answering = Answering(window);
    // The selection is placed in the text that the get-text message gives.
    if (answering == nullptr || answering->answersNoSelection || answering->answersNoText ||
        answering->cannotBeReadWhole || answering->selectionEnd <= answering->selectionStart)
        return std::nullopt;
    const std::string& text = answering->text;
    const std::size_t start = answering->selectionStart;
    const std::size_t end = answering->selectionEnd;
    return TextAroundSelection{text.substr(0, start), text.substr(start, end - start), text.substr(end)};
}

void SimulatedDesktop::ReplaceSelection(WindowHandle window, std::string_view text) {
    sentMessages_.emplace_back(window, WindowMessage::ReplaceSelection);
    SimulatedWindow* answering = Answering(window);
    if (answering == nullptr || answering->refusesSetText) return;
    ReplaceSelectedText(*answering, text);
    AnswerWrite(*answering);
}

bool SimulatedDesktop::OpenClipboard() {
    ++clipboardUses_;
    if (!clipboardHeld_) return true;
    if (--refusalsLeft_ == 0) clipboardHeld_ = false;
    return false;
}

bool SimulatedDesktop::EmptyClipboard() {
    if (!OpenClipboard()) return false;
    clipboard_.clear();
    return true;
}

void SimulatedDesktop::PutClipboardText(std::string_view text) { clipboard_ = {{kClipboardTextFormat, std::string(text)}}; }

bool SimulatedDesktop::SetClipboardText(std::string_view text) {
    if (!OpenClipboard()) return false;
    PutClipboardText(text);
    return true;
}

std::optional<std::string> SimulatedDesktop::ClipboardText() {
    if (!OpenClipboard()) return std::nullopt;
    for (const ClipboardFormat& format : clipboard_)
        if (format.format == kClipboardTextFormat) return format.bytes;
    return std::nullopt;
}

std::optional<ClipboardContents> SimulatedDesktop::SaveClipboard() {
    if (!OpenClipboard()) return std::nullopt;
    for (const ClipboardFormat& format : clipboard_) {
        if (format.format == hungFormat_) {
            now_ += kClipboardFormatTimeout;
            return std::nullopt;
        }
    }
    return clipboard_;
}

bool SimulatedDesktop::RestoreClipboard(const ClipboardContents& contents) {
    if (!OpenClipboard()) return false;
    clipboard_ = contents;
    return true;
}

WindowHandle SimulatedDesktop::FindTopLevelWindow(std::string_view className) {
    // The map is ordered by handle, so of several matching windows the one added first wins.
    for (const auto& [handle, window] : windows_) {
        if (window.topLevel && window.className == className) return handle;
    }
    return 0;
}

SimulatedWindow* SimulatedDesktop::Focused() {
    // The focus may name a closed window, so it is looked up at each use.
    const auto found = windows_.find(focus_);
    return found == windows_.end() || found->second.ignoresKeys ? nullptr : &found->second;
}

void SimulatedDesktop::ReplaceSelectedText(SimulatedWindow& window, std::string_view text) {
    window.text.replace(window.selectionStart, window.selectionEnd - window.selectionStart, text);
    // The caret ends behind the inserted text: "abcd" with 1 to 3 replaced by "X" becomes "aXd",
    // caret at 2.
    window.selectionStart = window.selectionEnd = window.selectionStart + text.size();
}

// Each key acts on its press, as an edit control handles WM_KEYDOWN.
void SimulatedDesktop::SendKey(Key key, KeyMotion motion) {
    sentKeys_.emplace_back(key, motion);
    sentInputs_.emplace_back(std::pair{key, motion});
    if (key == Key::Control) {
        controlDown_ = motion == KeyMotion::Down;
        return;
    }
    SimulatedWindow* window = Focused();
    if (window == nullptr || motion != KeyMotion::Down) return;
    const auto selected = [window] {
        return window->text.substr(window->selectionStart, window->selectionEnd - window->selectionStart);
    };
    switch (key) {
        case Key::A:
            if (controlDown_) {
                window->selectionStart = 0;
                window->selectionEnd = window->text.size();
            }
            break;
        case Key::C:
            if (controlDown_ && window->selectionEnd > window->selectionStart) PutClipboardText(selected());
            break;
        case Key::V:
            if (controlDown_) {
                for (const ClipboardFormat& format : clipboard_)
                    if (format.format == kClipboardTextFormat) ReplaceSelectedText(*window, format.bytes);
            }
            break;
        case Key::Home:
            window->selectionStart = window->selectionEnd = 0;
            break;
        case Key::Space:
            ReplaceSelectedText(*window, " ");
            break;
        case Key::Backspace:
            if (window->selectionEnd == window->selectionStart && window->selectionStart > 0) --window->selectionStart;
            ReplaceSelectedText(*window, "");
            break;
        case Key::Control:
            break;
    }
}

// A press in the focused window puts the caret where it was and drops the selection.
void SimulatedDesktop::SendMouseButton(ButtonMotion motion) {
    sentButtons_.push_back(motion);
    sentInputs_.emplace_back(motion);
    if (SimulatedWindow* window = Focused(); window != nullptr && motion == ButtonMotion::LeftDown) {
        window->selectionStart = window->selectionEnd;
    }
}

void SimulatedDesktop::SetCursorPosition(ScreenPoint point) {
    if (confinement_) {
        // The right and bottom edges lie outside the area: with left 0 and right 100, x 150
        // becomes 99. The area must not be empty, as std::clamp needs ordered bounds.
        point.x = std::clamp(point.x, confinement_->left, confinement_->right - 1);
        point.y = std::clamp(point.y, confinement_->top, confinement_->bottom - 1);
    }
    cursor_ = point;
}

void SimulatedDesktop::ConfineCursor(std::optional<ScreenRect> area) {
    confinement_ = area;
    // Pulls the pointer inside at once; this works because the new confinement is already stored.
    if (area) SetCursorPosition(cursor_);
}

bool SimulatedDesktop::AcquireSingleInstance(std::string_view name) {
    // The first claim of a name inserts it and gives true; a repeated claim gives false.
    return mutexes_.emplace(name).second;
}

}  // namespace mv
