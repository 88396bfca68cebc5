// A form's window: a top-level window of the class "T" + the form's name.
#include <stdexcept>

#include "forms/win32/dpi.h"
#include "forms/win32/gdi_cache.h"
#include "forms/win32/painted_peer.h"
#include "forms/win32/peer_kinds.h"
#include "forms/win32/window_text.h"

namespace mv::forms {
namespace {

// The program's active form. Activation runs when it changes between the
// program's own forms and message boxes, not when the user comes back from
// another program or from a common dialog.
Form* activeForm = nullptr;

class FormPeer final : public PaintedPeer {
public:
    FormPeer(Form& form, HINSTANCE instance) : PaintedPeer(form), form_(form) {
        const std::wstring className = L"T" + Widen(form.Name());
        RegisterWindowClass(instance, className.c_str());
        const RECT outer = OuterRect();
        const HWND window =
            CreateWindowExW(ExtendedStyle(), className.c_str(), Widen(form.Caption()).c_str(), Style(), outer.left,
                            outer.top, outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance,
                            static_cast<PaintedPeer*>(this));
        if (window == nullptr) throw std::runtime_error("cannot create the window of " + form.Name());
        Adopt(window);
        created_ = true;
        // Created with the desktop's scale; a window that opened on a monitor of another DPI takes that one's.
        if (Scale().Dpi() != ScreenScale().Dpi()) ApplyBounds();
    }

private:
    DWORD Style() const {
        if (form_.borderless) return WS_POPUP | WS_CLIPCHILDREN;
        DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
        switch (form_.titleBarButtons) {
            case TitleBarButtons::MinimiseAndClose: style |= WS_SYSMENU | WS_MINIMIZEBOX; break;
            case TitleBarButtons::CloseOnly: style |= WS_SYSMENU; break;
            case TitleBarButtons::None: break;
        }
        if (!form_.fixedSize) style |= WS_THICKFRAME | WS_MAXIMIZEBOX;
        return style;
    }
    DWORD ExtendedStyle() const {
        const DWORD dialogFrame = form_.titleBarButtons == TitleBarButtons::None ? WS_EX_DLGMODALFRAME : 0;
        return WS_EX_CONTROLPARENT | dialogFrame | (form_.Topmost() ? WS_EX_TOPMOST : 0);
    }

    // The outer frame on the screen around the client area of the bounds:
    // the place on the desktop's scale, the size on the window's.
    RECT OuterRect() const {
        const Bounds& bounds = form_.GetBounds();
        const PixelScale scale = Scale();
        RECT frame{0, 0, scale.ToDevice(bounds.width), scale.ToDevice(bounds.height)};
        AdjustWindowRectExForDpi(&frame, Style(), FALSE, ExtendedStyle(), static_cast<UINT>(scale.Dpi()));
        const POINT place = DevicePoint({bounds.left, bounds.top});
        return {place.x, place.y, place.x + frame.right - frame.left, place.y + frame.bottom - frame.top};
    }

    void ApplyBounds() override {
        const RECT outer = OuterRect();
        applyingBounds_ = true;
        MoveWindow(window_, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top, TRUE);
        applyingBounds_ = false;
    }

    void ApplyVisible() override {
        if (form_.Visible() && form_.centredOnScreen) PlaceInCentre();
        // A form disabled under a modal one is shown without taking the
        // activation from it, which would activate the modal form once more.
        const int shown = IsWindowEnabled(window_) ? SW_SHOW : SW_SHOWNA;
        ShowWindow(window_, form_.Visible() ? shown : SW_HIDE);
    }

    // In the middle of the desktop's work area (the screen without task bars).
    void PlaceInCentre() {
        RECT work{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        const RECT outer = OuterRect();
        const Point place = LogicalPoint({work.left + (work.right - work.left - (outer.right - outer.left)) / 2,
                                          work.top + (work.bottom - work.top - (outer.bottom - outer.top)) / 2});
        form_.SetPosition(place.x, place.y);
    }

    void ApplyState() override {
        SetWindowPos(window_, form_.Topmost() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

    void ReportBounds() {
        if (!created_ || applyingBounds_ || IsIconic(window_)) return;
        RECT outer{};
        RECT client{};
        GetWindowRect(window_, &outer);
        GetClientRect(window_, &client);
        const Point place = LogicalPoint({outer.left, outer.top});
        const PixelScale scale = Scale();
        form_.BoundsChangedByUser({place.x, place.y, scale.ToLogical(client.right), scale.ToLogical(client.bottom)});
    }

    // Moved to a monitor of another DPI: the frame where Windows suggests,
    // every control at the new scale.
    void ChangeDpi(const RECT& suggested) {
        SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        EnumChildWindows(
            window_,
            [](HWND child, LPARAM) -> BOOL {
                if (WindowPeer* peer = Of(child)) {
                    peer->Update(Change::Bounds);
                    peer->Update(Change::Look);
                }
                return TRUE;
            },
            0);
        Repaint();
    }

    void Paint(HDC dc, const RECT& client) override {
        FillRect(dc, &client, BrushHandle(form_.GetColor()));
        if (form_.OnPaint) form_.OnPaint();
    }

    LRESULT WindowProc(UINT message, WPARAM first, LPARAM second) override {
        if (form_.HandleMessage(message, first, second)) return 0;
        switch (message) {
            case WM_ACTIVATE:
                if (LOWORD(first) == WA_INACTIVE) {
                    if (IsChild(window_, GetFocus())) focusedChild_ = GetFocus();
                    break;
                }
                if (activeForm != &form_) {
                    activeForm = &form_;
                    form_.Activated();
                }
                // The control that had the focus, or that the activation
                // focused, keeps it; the default would give it to the form.
                if (IsChild(window_, GetFocus())) focusedChild_ = GetFocus();
                if (!RestoreFocusedChild()) break;
                return 0;
            case WM_SETFOCUS:
                if (RestoreFocusedChild()) return 0;
                break;
            // The close box, Alt+F4 (which reaches a borderless window too, as
            // SC_CLOSE), the task bar: the form decides what closing means.
            case WM_CLOSE: form_.RequestClose(); return 0;
            case WM_COMMAND:
                // Escape, from the dialog navigation, when the form has no
                // Cancel button of its own to press (which comes with its window).
                if (first == IDCANCEL && second == 0) {
                    form_.PressEscape();
                    return 0;
                }
                break;
            case WM_MOVE:
            case WM_SIZE: ReportBounds(); break;
            case WM_DPICHANGED: ChangeDpi(*reinterpret_cast<const RECT*>(second)); return 0;
            case WM_GETMINMAXINFO:
                if (form_.fixedSize) {
                    const RECT outer = OuterRect();
                    auto* limits = reinterpret_cast<MINMAXINFO*>(second);
                    limits->ptMinTrackSize = limits->ptMaxTrackSize = {outer.right - outer.left,
                                                                       outer.bottom - outer.top};
                    return 0;
                }
                break;
            default: break;
        }
        return PaintedPeer::WindowProc(message, first, second);
    }

    // Gives the focus back to the control that had it last; false when there is none.
    bool RestoreFocusedChild() {
        if (!IsWindow(focusedChild_) || !IsChild(window_, focusedChild_)) return false;
        if (GetFocus() != focusedChild_) SetFocus(focusedChild_);
        return true;
    }

    Form& form_;
    HWND focusedChild_ = nullptr;
    bool created_ = false;
    bool applyingBounds_ = false;
};

}  // namespace

void ForgetActiveForm() { activeForm = nullptr; }

std::unique_ptr<WindowPeer> MakeFormPeer(Form& form, HINSTANCE instance) {
    return std::make_unique<FormPeer>(form, instance);
}

}  // namespace mv::forms
