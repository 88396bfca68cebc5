/*
 * Turns the messages of self-painted windows into virtual calls on the peer objects that own them.
 * The peer's address travels in as the creation parameter, is bound to the window at WM_NCCREATE
 * and is looked up for later messages. WindowProc offers a child's notification to that child's
 * peer first, then handles painting and the left mouse button itself; the pressed and hover flags
 * it keeps are what derived peers read when they paint.
 */
#include "forms/win32/painted_peer.h"

#include <exception>

#include "forms/toolkit.h"

namespace mv::forms {

void PaintedPeer::RegisterWindowClass(HINSTANCE instance, const wchar_t* name) {
    WNDCLASSEXW windowClass{};
    // The style has no CS_DBLCLKS, so the second press of a double click arrives as another
    // WM_LBUTTONDOWN and can click again.
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = PaintedPeer::Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    // The program's icon: the first icon resource of the executable, if it has one.
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);  // fails harmlessly when registered already
}

// The parent must have its window already: the module instance is read from it. `this` comes back
// as lpCreateParams in Procedure.
void PaintedPeer::CreatePaintedChild(const wchar_t* className, DWORD style, DWORD extendedStyle) {
    const HWND parent = reinterpret_cast<HWND>(control_.Parent()->Handle());
    RegisterWindowClass(reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), className);
    CreateChild(className, style, extendedStyle, this);
}

LRESULT CALLBACK PaintedPeer::Procedure(HWND window, UINT message, WPARAM first, LPARAM second) {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<PaintedPeer*>(reinterpret_cast<CREATESTRUCTW*>(second)->lpCreateParams);
        created->Adopt(window);
    }
    auto* peer = static_cast<PaintedPeer*>(Of(window));
    // Messages that precede WM_NCCREATE, such as WM_GETMINMAXINFO for a top-level window, find no
    // peer yet.
    if (peer == nullptr) return DefWindowProcW(window, message, first, second);
    if (message == WM_NCDESTROY) peer->Forget();  // destroyed with its parent, before the peer
    try {
        return peer->WindowProc(message, first, second);
    } catch (const std::exception& failure) {
        // No exception may cross the system's code: the handler ends here.
        peer->control_.OwnerForm().GetToolkit().ReportError(failure.what());
        return 0;
    }
}

bool PaintedPeer::PointerInside() const {
    POINT pointer{};
    GetCursorPos(&pointer);
    RECT area{};
    GetWindowRect(window_, &area);
    return PtInRect(&area, pointer) != 0;
}

void PaintedPeer::TrackHover() {
    if (hovered_) return;
    hovered_ = true;
    // One request yields a single WM_MOUSELEAVE, which clears hovered_, so that the next move asks
    // again.
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window_, 0};
    TrackMouseEvent(&track);
    Repaint();
}

LRESULT PaintedPeer::WindowProc(UINT message, WPARAM first, LPARAM second) {
    if (const HWND child = NotifyingChild(message, first, second)) {
        WindowPeer* childPeer = Of(child);
        LRESULT result = 0;
        if (childPeer != nullptr && childPeer->HandleNotification(message, first, second, result)) return result;
    }
    switch (message) {
        case WM_ERASEBKGND: return 1;  // Paint covers everything
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(window_, &paint);
            RECT client{};
            GetClientRect(window_, &client);
            Paint(dc, client);
            EndPaint(window_, &paint);
            return 0;
        }
        case WM_LBUTTONDOWN:
            pressed_ = true;
            // With the capture, the release arrives here even when the pointer has left the
            // window.
            SetCapture(window_);
            Repaint();
            control_.MouseDown(MouseButton::Left);
            return 0;
        case WM_LBUTTONUP:
            if (pressed_) {
                // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once: that case
                // then finds nothing to cancel.
                pressed_ = false;
                ReleaseCapture();
                Repaint();
                if (PointerInside()) control_.Click();
            }
            return 0;
        // When the capture is lost in mid-press, the press is dropped, and a later release makes
        // no click.
        case WM_CAPTURECHANGED:
            if (pressed_) {
                pressed_ = false;
                Repaint();
            }
            return 0;
        case WM_MOUSEMOVE:
            TrackHover();
            if (pressed_) Repaint();  // sunken only while the pointer is inside
            return 0;
        case WM_MOUSELEAVE:
            hovered_ = false;
            Repaint();
            return 0;
        default:
            return DefWindowProcW(window_, message, first, second);
    }
}

}  // namespace mv::forms
