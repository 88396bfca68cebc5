#pragma once
// A connection to the X server of the program's display (DISPLAY), of one
// part of the program's own, with its errors recorded instead of ending the
// process as Xlib's default handler would.

// Xlib's own header stays out of this one: its macros (None, Bool, Status)
// would break headers included after it.
struct _XDisplay;

namespace mv {

// Lets the connections of the hook's and the hotkeys' threads live beside
// GTK's; first, before anything connects to the X server.
void EnableX11Threads();

class X11Connection {
public:
    // Opens the display that DISPLAY names; Open() is false when there is none
    // (no X server, or Wayland without Xwayland).
    X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;
    ~X11Connection();

    bool Open() const { return display_ != nullptr; }
    _XDisplay* Get() const { return display_; }
    // The root window of the default screen.
    unsigned long Root() const;
    // Waits until the server has handled every request sent so far; the
    // error code of the first that failed since the last call, 0 for none.
    int SyncErrors();

private:
    _XDisplay* display_ = nullptr;
};

}  // namespace mv
