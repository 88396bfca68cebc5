// The text controls: one-line edits (also for numbers), memos and the
// read-only rich text view. A peer reports the user's typing to the model and
// writes the model's text to the window only when it differs, so a report
// never comes back as an update.
#include <windows.h>

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <stdexcept>

#include "common/secret_text.h"
#include "forms/win32/gdi_cache.h"
#include "forms/win32/peer_kinds.h"
#include "forms/win32/window_text.h"

namespace mv::forms {
namespace {

// The field's own text is read back into locked memory: it may be the password.
void ShowText(HWND window, std::string_view text) {
    const SecretText shown(WindowText(window));
    if (shown != text) SetWindowTextUtf8(window, text);
}

class EditPeer final : public WindowPeer {
public:
    explicit EditPeer(Edit& edit) : WindowPeer(edit), edit_(edit) {
        const bool number = dynamic_cast<NumberEdit*>(&edit) != nullptr;
        CreateChild(L"EDIT",
                    ES_AUTOHSCROLL | (edit.passwordChar != 0 ? ES_PASSWORD : 0) | (number ? ES_NUMBER : 0),
                    WS_EX_CLIENTEDGE);
        if (edit.maxLength != 0) SendMessageW(window_, EM_LIMITTEXT, edit.maxLength, 0);
        if (edit.passwordChar != 0)
            SendMessageW(window_, EM_SETPASSWORDCHAR, Widen(std::string(1, edit.passwordChar)).front(), 0);
        SetWindowSubclass(window_, FieldProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
        ApplyContent();
    }

private:
    // A field with an Enter handler takes the Enter key itself, before the
    // dialog navigation presses the form's default button with it. A left
    // press is reported once the field has taken it.
    static LRESULT CALLBACK FieldProcedure(HWND window, UINT message, WPARAM first, LPARAM second, UINT_PTR,
                                              DWORD_PTR data) {
        Edit& edit = reinterpret_cast<EditPeer*>(data)->edit_;
        const bool enterHandled = edit.OnEnter && first == VK_RETURN;
        switch (message) {
            case WM_GETDLGCODE:
                if (enterHandled) return DefSubclassProc(window, message, first, second) | DLGC_WANTALLKEYS;
                break;
            case WM_KEYDOWN:
                if (enterHandled) {
                    edit.PressEnter();
                    return 0;
                }
                break;
            case WM_CHAR:
                if (edit.OnEnter && first == '\r') return 0;  // no beep for the consumed key
                break;
            case WM_LBUTTONDOWN: {
                // After the field's own handling, so that the handler may move the focus away.
                const LRESULT result = DefSubclassProc(window, message, first, second);
                edit.MouseDown(MouseButton::Left);
                return result;
            }
            case WM_NCDESTROY: RemoveWindowSubclass(window, FieldProcedure, 0); break;
            default: break;
        }
        return DefSubclassProc(window, message, first, second);
    }

    void ApplyCaption() override {}
    void ApplyContent() override {
        if (edit_.passwordChar != 0 && edit_.Text().empty()) OverwriteHeldText();
        ShowText(window_, edit_.Text());
    }

    // The system's edit field keeps its old text in its own buffer when it is
    // emptied: under Wine a password typed into the lock's field stayed in the
    // program's memory, in UTF-16, after the lock emptied the field. A filler
    // as long as the old text overwrites it in place first.
    void OverwriteHeldText() {
        const int held = GetWindowTextLengthW(window_);
        if (held == 0) return;
        const std::wstring filler(static_cast<std::size_t>(held), L'*');
        overwriting_ = true;
        SetWindowTextW(window_, filler.c_str());
        overwriting_ = false;
    }

    bool HandleNotification(UINT message, WPARAM first, LPARAM second, LRESULT& result) override {
        if (message != WM_COMMAND) return WindowPeer::HandleNotification(message, first, second, result);
        switch (HIWORD(first)) {
            case EN_CHANGE: {
                if (overwriting_) return true;  // the filler is no text of the model's
                edit_.Type(WindowText(window_));
                ApplyContent();  // what the model refused or cut comes back
                return true;
            }
            default: return false;
        }
    }

    Edit& edit_;
    bool overwriting_ = false;
};

class MemoPeer final : public WindowPeer {
public:
    explicit MemoPeer(Memo& memo) : WindowPeer(memo), memo_(memo) {
        CreateChild(L"EDIT",
                    ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL |
                        (memo.wordWrap ? 0 : ES_AUTOHSCROLL | WS_HSCROLL) | (memo.readOnly ? ES_READONLY : 0),
                    WS_EX_CLIENTEDGE);
        ApplyContent();
    }

private:
    void ApplyCaption() override {}
    void ApplyContent() override { ShowText(window_, memo_.Text()); }

    bool HandleNotification(UINT message, WPARAM first, LPARAM second, LRESULT& result) override {
        if (message == WM_COMMAND && HIWORD(first) == EN_CHANGE) {
            memo_.SetText(WindowText(window_));
            return true;
        }
        return WindowPeer::HandleNotification(message, first, second, result);
    }

    Memo& memo_;
};

// The newest rich edit class there is.
const wchar_t* RichEditClass() {
    static const wchar_t* const name = LoadLibraryW(L"Msftedit.dll") != nullptr ? L"RICHEDIT50W"
                                       : LoadLibraryW(L"riched20.dll") != nullptr ? L"RichEdit20W"
                                                                                   : nullptr;
    if (name == nullptr) throw std::runtime_error("no rich edit control on this system");
    return name;
}

class RichViewPeer final : public WindowPeer {
public:
    explicit RichViewPeer(RichView& view) : WindowPeer(view), view_(view) {
        CreateChild(RichEditClass(),
                    ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | ES_NOHIDESEL | (view.readOnly ? ES_READONLY : 0),
                    WS_EX_CLIENTEDGE);
        SendMessageW(window_, EM_SETTEXTMODE, TM_PLAINTEXT, 0);  // only possible while empty
        SendMessageW(window_, EM_EXLIMITTEXT, 0, 0x7FFFFFFE);
        SendMessageW(window_, EM_SETEVENTMASK, 0, ENM_CHANGE);
        if (!view.undo) SendMessageW(window_, EM_SETUNDOLIMIT, 0, 0);
        SendMessageW(window_, EM_SETOPTIONS, view.wordSelection ? ECOOP_OR : ECOOP_AND,
                     view.wordSelection ? ECO_AUTOWORDSELECTION : ~ECO_AUTOWORDSELECTION);
        ApplyLook();
        ApplyState();
        ApplyContent();
        view.screenLines = [this] { return ScreenLines(); };
    }
    ~RichViewPeer() override { view_.screenLines = nullptr; }

private:
    // The lines as the control breaks them on the screen, wrapped or not,
    // without the paragraph marks; the empty line after the last break is none.
    std::vector<std::string> ScreenLines() const {
        std::vector<std::string> lines;
        const auto count = static_cast<int>(SendMessageW(window_, EM_GETLINECOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            const auto start = SendMessageW(window_, EM_LINEINDEX, i, 0);
            const auto length = static_cast<std::size_t>(SendMessageW(window_, EM_LINELENGTH, start, 0));
            // EM_GETLINE takes the buffer's size in its first character.
            std::wstring line(std::max<std::size_t>(length + 2, 1), L'\0');
            line[0] = static_cast<wchar_t>(line.size());
            const auto copied = SendMessageW(window_, EM_GETLINE, i, reinterpret_cast<LPARAM>(line.data()));
            line.resize(static_cast<std::size_t>(copied));
            while (!line.empty() && (line.back() == L'\r' || line.back() == L'\n')) line.pop_back();
            lines.push_back(Narrow(line));
        }
        if (!lines.empty() && lines.back().empty()) lines.pop_back();
        return lines;
    }

    void ApplyCaption() override {}
    void ApplyContent() override {
        showing_ = true;
        ShowText(window_, view_.Text());
        showing_ = false;
    }
    void ApplySelection() override { SendMessageW(window_, EM_SETSEL, 0, -1); }
    void ApplyState() override { SendMessageW(window_, EM_SETTARGETDEVICE, 0, view_.WordWrap() ? 0 : 1); }

    // The user's edits become the view's text.
    bool HandleNotification(UINT message, WPARAM first, LPARAM second, LRESULT& result) override {
        if (message == WM_COMMAND && HIWORD(first) == EN_CHANGE) {
            if (!showing_) view_.Edit(WindowText(window_));
            return true;
        }
        return WindowPeer::HandleNotification(message, first, second, result);
    }
    void ApplyLook() override {
        WindowPeer::ApplyLook();
        SendMessageW(window_, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(ColorRef(view_.GetColor())));
        CHARFORMAT2W format{};
        format.cbSize = sizeof format;
        format.dwMask = CFM_COLOR;
        format.crTextColor = ColorRef(view_.GetFont().color);
        SendMessageW(window_, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
    }

    RichView& view_;
    bool showing_ = false;
};

}  // namespace

std::unique_ptr<WindowPeer> MakeEditPeer(Edit& edit) { return std::make_unique<EditPeer>(edit); }
std::unique_ptr<WindowPeer> MakeMemoPeer(Memo& memo) { return std::make_unique<MemoPeer>(memo); }
std::unique_ptr<WindowPeer> MakeRichViewPeer(RichView& view) { return std::make_unique<RichViewPeer>(view); }

}  // namespace mv::forms
