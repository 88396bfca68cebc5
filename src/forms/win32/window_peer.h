#pragma once
// The native side of a control: one window that the peer creates, shows the
// control's state in, and destroys with the control. The window carries the
// control's name as a global atom (kControlNameProperty) for other processes,
// and the peer itself in a property of this process.

#include <windows.h>

#include <functional>

#include "common/pixel_scale.h"
#include "forms/control.h"

namespace mv::forms {

class WindowPeer : public Peer {
public:
    WindowPeer(const WindowPeer&) = delete;
    WindowPeer& operator=(const WindowPeer&) = delete;
    ~WindowPeer() override;

    // The peer of `window` when it is a window of this process that one of
    // our peers created; otherwise nullptr.
    static WindowPeer* Of(HWND window);

    void Update(Change change) override;
    WindowHandle Handle() const override { return reinterpret_cast<WindowHandle>(window_); }
    HWND Window() const { return window_; }

    // A notification about this control that its parent window received
    // (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_CTLCOLOR*); true when handled.
    // The default colours the control as WM_CTLCOLOR* asks.
    virtual bool HandleNotification(UINT message, WPARAM first, LPARAM second, LRESULT& result);

protected:
    explicit WindowPeer(Control& control) : control_(control) {}

    // Creates the window as a child of the parent control's window, with the
    // control's bounds, visibility, enabled state and font; `creationData`
    // reaches WM_NCCREATE.
    void CreateChild(const wchar_t* windowClass, DWORD style, DWORD extendedStyle = 0, void* creationData = nullptr);
    // Marks `window` as this peer's window (name atom and peer property).
    void Adopt(HWND window);
    // The window is gone already (destroyed with its parent).
    void Forget() { window_ = nullptr; }

    // The parts of Update that differ per kind.
    virtual void ApplyBounds();
    virtual void ApplyVisible();
    // Sets the window text from the caption; controls that show a text of
    // their own instead override this with nothing.
    virtual void ApplyCaption();
    virtual void ApplyLook();
    virtual void ApplyContent() {}
    virtual void ApplySelection() {}
    virtual void ApplyState() {}
    void Repaint() const { InvalidateRect(window_, nullptr, TRUE); }
    // Makes `change` (disabling or hiding the window); when the window had
    // the focus and lost it, the focus goes to its form.
    void KeepFocusInForm(const std::function<void()>& change);
    // The scale of the window's monitor, from the model's logical pixels to the window's device pixels.
    PixelScale Scale() const;
    // The control's font at the window's scale.
    HFONT ControlFont() const;

    Control& control_;
    HWND window_ = nullptr;

private:
    // Reports the focus and the right and middle buttons and opens the
    // context menu, for system and painted windows alike.
    static LRESULT CALLBACK MouseButtonProcedure(HWND window, UINT message, WPARAM first, LPARAM second, UINT_PTR,
                                                 DWORD_PTR peer);

    ATOM nameAtom_ = 0;
};

// The control that sent a parent notification, or nullptr for other messages.
HWND NotifyingChild(UINT message, WPARAM first, LPARAM second);

}  // namespace mv::forms
