/*
 * Ties a Control to its native window and keeps the two in step. CreateChild makes the window from
 * the control's present state, and Adopt attaches the peer and the control's name to it as window
 * properties; Of reads the peer back. Later changes of the control reach the window through
 * Update, while focus, mouse and context menu messages go back to the control through
 * MouseButtonProcedure. For messages the system sends to a parent, NotifyingChild finds the child
 * concerned and HandleNotification supplies its colours.
 */
#include "forms/win32/window_peer.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cstdint>
#include <stdexcept>

#include "forms/win32/dpi.h"
#include "forms/win32/gdi_cache.h"
#include "forms/win32/window_text.h"
#include "forms/win32/win32_toolkit.h"

namespace mv::forms {
namespace {

constexpr const wchar_t* kPeerProperty = L"Marrowvane.Peer";

// The control needs a parent whose window already exists.
HWND ParentWindow(const Control& control) { return reinterpret_cast<HWND>(control.Parent()->Handle()); }

}  // namespace

WindowPeer::~WindowPeer() {
    // The window may be gone already, since destroying a parent destroys its children.
    if (window_ != nullptr && IsWindow(window_)) {
        // No message of the dying window may reach this half-destroyed peer.
        RemovePropW(window_, kPeerProperty);
        RemovePropW(window_, kControlNameProperty);
        DestroyWindow(window_);
    }
    // Global atoms outlive the process, so the count that Adopt added is given back even when the
    // window no longer exists.
    if (nameAtom_ != 0) GlobalDeleteAtom(nameAtom_);
}

WindowPeer* WindowPeer::Of(HWND window) {
    if (window == nullptr) return nullptr;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // In a window of another process the property would hold a pointer that means nothing in this
    // address space.
    if (process != GetCurrentProcessId()) return nullptr;
    return static_cast<WindowPeer*>(GetPropW(window, kPeerProperty));
}

void WindowPeer::Adopt(HWND window) {
    if (window_ == window) return;  // adopted already while the window was being created
    window_ = window;
    SetPropW(window, kPeerProperty, this);
    // The atom table counts its uses: controls of the same name share one atom, and each peer adds
    // and deletes one use.
    nameAtom_ = GlobalAddAtomW(Widen(control_.Name()).c_str());
    SetPropW(window, kControlNameProperty, reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(nameAtom_)));
}

void WindowPeer::CreateChild(const wchar_t* windowClass, DWORD style, DWORD extendedStyle, void* creationData) {
    // Shared by all forms, so identifiers do not repeat between them. Starting at 100 keeps clear
    // of IDOK and IDCANCEL, which dialog navigation sends for Enter and Escape.
    static int nextId = 100;
    const HWND parent = ParentWindow(control_);
    // The parent's scale is used because this window does not exist yet; later ApplyBounds uses
    // the window's own.
    const RECT place = ChildRect(control_.GetBounds(), WindowScale(parent));
    style |= WS_CHILD | WS_CLIPSIBLINGS | (control_.Visible() ? WS_VISIBLE : 0) | (control_.Enabled() ? 0 : WS_DISABLED) |
             (control_.IsTabStop() ? WS_TABSTOP : 0);
    const HWND window = CreateWindowExW(
        extendedStyle, windowClass, L"", style, place.left, place.top, place.right - place.left,
        place.bottom - place.top, parent,
        reinterpret_cast<HMENU>(static_cast<std::intptr_t>(nextId++)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), creationData);
    if (window == nullptr) throw std::runtime_error("cannot create the window of " + control_.Name());
    // A new child goes below its siblings; controls created later lie above
    // the earlier ones (a background picture below the buttons on it).
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Must precede the font and the caption, as both are applied through window_.
    Adopt(window);
    SetWindowSubclass(window, MouseButtonProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
    ApplyCaption();
}

// Watches the messages and passes them on to the control's normal handling. Only a context menu
// shown here is kept back; passed on, it would rise to the parent, which could open a second menu.
LRESULT CALLBACK WindowPeer::MouseButtonProcedure(HWND window, UINT message, WPARAM first, LPARAM second, UINT_PTR,
                                                  DWORD_PTR data) {
    Control& control = reinterpret_cast<WindowPeer*>(data)->control_;
    switch (message) {
        case WM_SETFOCUS: control.FocusChangedByUser(true); break;
        case WM_KILLFOCUS: control.FocusChangedByUser(false); break;
        case WM_RBUTTONDOWN: control.MouseDown(MouseButton::Right); break;
        case WM_MBUTTONDOWN: control.MouseDown(MouseButton::Middle); break;
        case WM_CONTEXTMENU:
            if (control.contextMenu == nullptr) break;  // the parent's menu, if any
            if (second == -1) {  // from the keyboard: at the control's top-left corner
                POINT corner{0, 0};
                ClientToScreen(window, &corner);
                control.ContextClick(LogicalPoint(corner));
            } else {
                // The macros keep the sign, which monitors left of or above the primary one need:
                // x = -100 would otherwise be read as 65436.
                control.ContextClick(LogicalPoint({GET_X_LPARAM(second), GET_Y_LPARAM(second)}));
            }
            return 0;
        // A subclass has to be removed before its window is gone, and this is the window's last
        // message.
        case WM_NCDESTROY: RemoveWindowSubclass(window, MouseButtonProcedure, 0); break;
        default: break;
    }
    return DefSubclassProc(window, message, first, second);
}

// True means that result holds the answer to return, here the background brush; on false the
// caller has to treat the message itself.
bool WindowPeer::HandleNotification(UINT message, WPARAM first, LPARAM, LRESULT& result) {
    switch (message) {
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            const HDC dc = reinterpret_cast<HDC>(first);
            SetTextColor(dc, ColorRef(control_.GetFont().color));
            SetBkColor(dc, ColorRef(control_.GetColor()));
            result = reinterpret_cast<LRESULT>(BrushHandle(control_.GetColor()));
            return true;
        }
        default:
            return false;
    }
}

void WindowPeer::Update(Change change) {
    // Changes made before the window exists are not lost: CreateChild reads the control's state
    // when it makes the window.
    if (window_ == nullptr) return;
    switch (change) {
        case Change::Bounds: ApplyBounds(); break;
        case Change::Visible:
            KeepFocusInForm([this] { ApplyVisible(); });
            break;
        case Change::Enabled:
            KeepFocusInForm([this] { EnableWindow(window_, control_.Enabled()); });
            Repaint();
            break;
        case Change::Caption: ApplyCaption(); break;
        case Change::Look: ApplyLook(); break;
        case Change::Content: ApplyContent(); break;
        case Change::Selection: ApplySelection(); break;
        case Change::State: ApplyState(); break;
        case Change::Focus:
            // The focus test stops an echo when the change began with the window's own
            // WM_SETFOCUS.
            if (control_.Focused() && GetFocus() != window_) SetFocus(window_);
            break;
    }
}

// The system leaves the focus nowhere when the window that has it is disabled
// or hidden; keys then reach no window of the form, Escape included. The form
// takes it instead.
void WindowPeer::KeepFocusInForm(const std::function<void()>& change) {
    // Must be read before the change, which takes the focus away.
    const bool focused = window_ == GetFocus();
    change();
    const HWND form = GetAncestor(window_, GA_ROOT);
    // The form steps in only if the focus was here, nobody else has taken it and the form is still
    // active, so another window does not lose it.
    if (focused && GetFocus() == nullptr && form != window_ && GetActiveWindow() == form) SetFocus(form);
}

void WindowPeer::ApplyBounds() {
    const RECT place = ChildRect(control_.GetBounds(), Scale());
    MoveWindow(window_, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
}

PixelScale WindowPeer::Scale() const { return WindowScale(window_); }

HFONT WindowPeer::ControlFont() const { return FontHandle(control_.GetFont(), Scale()); }

// SW_SHOWNA shows the window without activating it.
void WindowPeer::ApplyVisible() { ShowWindow(window_, control_.Visible() ? SW_SHOWNA : SW_HIDE); }

void WindowPeer::ApplyCaption() {
    SetWindowTextUtf8(window_, control_.Caption());
    Repaint();
}

void WindowPeer::ApplyLook() {
    // FALSE suppresses the control's own redraw; Repaint follows anyway.
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
    Repaint();
}

// The messages name the child in different places: command and colour messages carry its handle
// directly, the other two inside a structure. A WM_COMMAND from a menu carries 0 and so yields
// nullptr, as do messages not listed.
HWND NotifyingChild(UINT message, WPARAM, LPARAM second) {
    switch (message) {
        case WM_COMMAND:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: return reinterpret_cast<HWND>(second);
        case WM_NOTIFY: return reinterpret_cast<const NMHDR*>(second)->hwndFrom;
        case WM_DRAWITEM: return reinterpret_cast<const DRAWITEMSTRUCT*>(second)->hwndItem;
        default: return nullptr;
    }
}

}  // namespace mv::forms
