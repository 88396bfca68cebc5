#pragma once
// A window of our own window procedure that the peer paints itself: forms,
// panels, labels, speed buttons, images and the grid. Such a window hosts
// child controls too: their notifications go to their own peers. A left
// press becomes MouseDown, and a left press and release inside Click; the
// other buttons are reported as for every peer (window_peer.h).

#include "forms/win32/window_peer.h"

namespace mv::forms {

class PaintedPeer : public WindowPeer {
protected:
    using WindowPeer::WindowPeer;

    // Registers a window class whose windows run this procedure; a class
    // registered already is kept.
    static void RegisterWindowClass(HINSTANCE instance, const wchar_t* name);

    // Creates the child window of the painted window class `className`,
    // named after the kind of control ("TPanel", "TLabel", ...) as other
    // programs, and register mode, see it.
    void CreatePaintedChild(const wchar_t* className, DWORD style, DWORD extendedStyle = 0);
    // Every message of the window; the default handles painting, the mouse
    // and the children's notifications, and leaves the rest to DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM first, LPARAM second);
    // Paints the whole client area.
    virtual void Paint(HDC dc, const RECT& client) = 0;

    // The left button went down here and has not come up yet.
    bool Pressed() const { return pressed_; }
    // The pointer is over the window.
    bool Hovered() const { return hovered_; }
    bool PointerInside() const;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM first, LPARAM second);
    void TrackHover();

    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace mv::forms
