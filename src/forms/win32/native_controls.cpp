// The controls built on the system's window classes: push buttons, list
// boxes, check boxes and tab strips.
#include <windows.h>

#include <commctrl.h>

#include <utility>

#include "forms/win32/drawing.h"
#include "forms/win32/gdi_cache.h"
#include "forms/win32/peer_kinds.h"
#include "forms/win32/window_text.h"

namespace mv::forms {
namespace {

// A system control that we draw: WM_DRAWITEM goes to Draw, the control's
// WM_COMMAND notification codes to Command.
class OwnerDrawnPeer : public WindowPeer {
protected:
    using WindowPeer::WindowPeer;
    virtual void Draw(const DRAWITEMSTRUCT& item) const = 0;
    // True when the notification `code` was handled.
    virtual bool Command(WORD code) = 0;

private:
    bool HandleNotification(UINT message, WPARAM first, LPARAM second, LRESULT& result) override {
        if (message == WM_COMMAND && Command(HIWORD(first))) return true;
        if (message == WM_DRAWITEM) {
            Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(second));
            result = TRUE;
            return true;
        }
        return WindowPeer::HandleNotification(message, first, second, result);
    }
};

// An owner-drawn push button with glyph and caption. Buttons that close a
// modal form with OK or Cancel carry the dialog identifiers, so that Enter
// and Escape press them.
class BitBtnPeer final : public OwnerDrawnPeer {
public:
    explicit BitBtnPeer(BitBtn& button) : OwnerDrawnPeer(button), button_(button) {
        CreateChild(L"BUTTON", BS_OWNERDRAW);
        if (button.modalResult == kModalOk || button.modalResult == kModalCancel)
            SetWindowLongPtrW(window_, GWLP_ID, button.modalResult);
    }

private:
    bool Command(WORD code) override {
        if (code != BN_CLICKED) return false;
        button_.Click();
        return true;
    }

    void Draw(const DRAWITEMSTRUCT& item) const override {
        const bool pressed = (item.itemState & ODS_SELECTED) != 0;
        RECT face = item.rcItem;
        DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
        if (pressed) OffsetRect(&face, 1, 1);
        const COLORREF text =
            button_.Enabled() ? ColorRef(button_.GetFont().color) : GetSysColor(COLOR_GRAYTEXT);
        DrawGlyphAndCaption(item.hDC, face, button_.glyph, button_.Caption(), button_.GetFont(), text,
                            GetSysColor(COLOR_BTNFACE));
        if (item.itemState & ODS_FOCUS) {
            RECT focus = item.rcItem;
            const int inset = Scale().ToDevice(4);
            InflateRect(&focus, -inset, -inset);
            DrawFocusRect(item.hDC, &focus);
        }
    }

    BitBtn& button_;
};

// Owner-drawn, so that item height and colours are exactly the model's.
class ListBoxPeer final : public OwnerDrawnPeer {
public:
    explicit ListBoxPeer(ListBox& list) : OwnerDrawnPeer(list), list_(list) {
        CreateChild(L"LISTBOX",
                    LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL,
                    WS_EX_CLIENTEDGE);
        ApplyItemHeight();
        ApplyContent();
        SetWindowSubclass(window_, KeyProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
    }

private:
    // The list notifies a change of selection alike for the mouse and the
    // keyboard. The keyboard's comes while the list handles the key (the
    // arrows, Home and End in WM_KEYDOWN, typing in WM_CHAR), sent from within
    // that handling, so a change that arrives meanwhile is the keyboard's and
    // every other one the mouse's. The state of the left button cannot tell
    // them apart: the list notifies a click on the button's release, when the
    // button is up already (under Wine, GetKeyState(VK_LBUTTON) said up for
    // every click).
    static LRESULT CALLBACK KeyProcedure(HWND window, UINT message, WPARAM first, LPARAM second, UINT_PTR,
                                         DWORD_PTR data) {
        auto& peer = *reinterpret_cast<ListBoxPeer*>(data);
        switch (message) {
            case WM_KEYDOWN:
            case WM_CHAR: {
                const bool outer = std::exchange(peer.handlingKey_, true);
                const LRESULT result = DefSubclassProc(window, message, first, second);
                peer.handlingKey_ = outer;
                return result;
            }
            case WM_NCDESTROY: RemoveWindowSubclass(window, KeyProcedure, 0); break;
            default: break;
        }
        return DefSubclassProc(window, message, first, second);
    }

    void ApplyCaption() override {}
    void ApplyLook() override {
        ApplyItemHeight();
        WindowPeer::ApplyLook();
    }
    void ApplyItemHeight() { SendMessageW(window_, LB_SETITEMHEIGHT, 0, Scale().ToDevice(list_.itemHeight)); }

    // The items go in with the drawing off and are drawn once at the end:
    // drawn item by item, a list of a thousand took seconds.
    void ApplyContent() override {
        SendMessageW(window_, WM_SETREDRAW, FALSE, 0);
        SendMessageW(window_, LB_RESETCONTENT, 0, 0);
        SendMessageW(window_, LB_INITSTORAGE, list_.Items().size(), 0);
        for (const std::string& item : list_.Items())
            SendMessageW(window_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
        ApplySelection();
        SendMessageW(window_, WM_SETREDRAW, TRUE, 0);
        Repaint();
    }

    void ApplySelection() override {
        if (SendMessageW(window_, LB_GETCURSEL, 0, 0) != list_.ItemIndex())
            SendMessageW(window_, LB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0);
    }

    bool Command(WORD code) override {
        if (code != LBN_SELCHANGE) return false;
        const int index = static_cast<int>(SendMessageW(window_, LB_GETCURSEL, 0, 0));
        if (handlingKey_) list_.SelectItemByKey(index);
        else list_.ClickItem(index);
        return true;
    }

    void Draw(const DRAWITEMSTRUCT& item) const override {
        if (item.itemID == static_cast<UINT>(-1)) return;  // an empty list getting the focus
        const bool selected = (item.itemState & ODS_SELECTED) != 0;
        FillRect(item.hDC, &item.rcItem,
                 selected ? GetSysColorBrush(COLOR_HIGHLIGHT) : BrushHandle(list_.GetColor()));
        const std::wstring text = Widen(list_.Items().at(item.itemID));
        RECT area = item.rcItem;
        area.left += Scale().ToDevice(2);
        const HGDIOBJ previousFont = SelectObject(item.hDC, ControlFont());
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : ColorRef(list_.GetFont().color));
        DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &area,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SelectObject(item.hDC, previousFont);
        if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
    }

    ListBox& list_;
    bool handlingKey_ = false;
};

// Not an automatic check box: the model switches its state in Click.
class CheckBoxPeer final : public WindowPeer {
public:
    explicit CheckBoxPeer(CheckBox& box) : WindowPeer(box), box_(box) {
        CreateChild(L"BUTTON", BS_CHECKBOX | BS_MULTILINE);  // a long caption wraps
        ApplyState();
    }

private:
    void ApplyState() override { SendMessageW(window_, BM_SETCHECK, box_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0); }

    bool HandleNotification(UINT message, WPARAM first, LPARAM second, LRESULT& result) override {
        if (message == WM_COMMAND && HIWORD(first) == BN_CLICKED) {
            box_.Click();
            return true;
        }
        return WindowPeer::HandleNotification(message, first, second, result);
    }

    CheckBox& box_;
};

class TabStripPeer final : public WindowPeer {
public:
    explicit TabStripPeer(TabStrip& tabs) : WindowPeer(tabs), tabs_(tabs) {
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES};
        InitCommonControlsEx(&classes);
        CreateChild(WC_TABCONTROLW, 0);
        for (std::size_t i = 0; i < tabs.tabs.size(); ++i) {
            std::wstring text = Widen(tabs.tabs[i]);
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = text.data();
            SendMessageW(window_, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
        }
        FitTabsInOneRow();
        ApplySelection();
    }

private:
    // The tabs are laid out for the program's font; where the system draws it
    // wider, less space beside each caption keeps every tab in view rather
    // than behind scroll arrows.
    void FitTabsInOneRow() {
        constexpr int kVerticalPadding = 3;
        for (int padding = 6; padding >= 2 && !LastTabFits(); --padding) {
            SendMessageW(window_, TCM_SETPADDING, 0,
                         MAKELPARAM(Scale().ToDevice(padding), Scale().ToDevice(kVerticalPadding)));
            // The tab strip measures its tabs anew when it gets its font.
            SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
        }
    }

    bool LastTabFits() const {
        const auto count = SendMessageW(window_, TCM_GETITEMCOUNT, 0, 0);
        RECT last{}, client{};
        if (count == 0 || !SendMessageW(window_, TCM_GETITEMRECT, count - 1, reinterpret_cast<LPARAM>(&last)))
            return true;
        GetClientRect(window_, &client);
        return last.right <= client.right;
    }

    void ApplyCaption() override {}

    void ApplySelection() override {
        if (SendMessageW(window_, TCM_GETCURSEL, 0, 0) != tabs_.TabIndex())
            SendMessageW(window_, TCM_SETCURSEL, static_cast<WPARAM>(tabs_.TabIndex()), 0);
    }

    bool HandleNotification(UINT message, WPARAM first, LPARAM second, LRESULT& result) override {
        if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(second)->code == TCN_SELCHANGE) {
            tabs_.SelectTab(static_cast<int>(SendMessageW(window_, TCM_GETCURSEL, 0, 0)));
            return true;
        }
        return WindowPeer::HandleNotification(message, first, second, result);
    }

    TabStrip& tabs_;
};

}  // namespace

std::unique_ptr<WindowPeer> MakeBitBtnPeer(BitBtn& button) { return std::make_unique<BitBtnPeer>(button); }
std::unique_ptr<WindowPeer> MakeListBoxPeer(ListBox& list) { return std::make_unique<ListBoxPeer>(list); }
std::unique_ptr<WindowPeer> MakeCheckBoxPeer(CheckBox& box) { return std::make_unique<CheckBoxPeer>(box); }
std::unique_ptr<WindowPeer> MakeTabStripPeer(TabStrip& tabs) { return std::make_unique<TabStripPeer>(tabs); }

}  // namespace mv::forms
