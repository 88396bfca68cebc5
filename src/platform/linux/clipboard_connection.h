#pragma once
// The clipboard's own connection to the X server: a display of its own, used
// by one thread only, an unmapped window that requests and owns selections,
// and the atoms that the clipboard speaks in. Xlib's errors on this display
// (a requestor's window gone in the middle of a transfer) are recorded by
// the X11Connection beneath it, and ignored.

#include <chrono>
#include <cstddef>
#include <functional>

#include <X11/Xlib.h>

#include "platform/linux/x11_connection.h"

namespace mv::x11 {

using Clock = std::chrono::steady_clock;

struct ClipboardAtoms {
    Atom clipboard;
    Atom targets;
    Atom timestamp;
    Atom multiple;
    Atom atomPair;
    Atom saveTargets;
    Atom deleteTarget;  // DELETE
    Atom incr;
    Atom text;
    Atom utf8String;
    Atom plainUtf8;  // text/plain;charset=utf-8
    Atom gtkTextBuffer;
    Atom clipboardManager;  // CLIPBOARD_MANAGER, held by the desktop's clipboard manager
    Atom transfer;          // the property of our window that requested data arrives in
    Atom clock;             // a property of our window touched to learn the server's time
    Atom handOver;          // a property of our window: the targets a clipboard manager is to keep
};

class Connection {
public:
    // Opens the display that DISPLAY names; `Open` says whether it did.
    Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    bool Open() const { return display_ != nullptr; }
    Display* display() const { return display_; }
    Window window() const { return window_; }
    const ClipboardAtoms& atoms() const { return atoms_; }
    // The largest property written at once; larger data goes by INCR.
    std::size_t MaxChunkBytes() const { return maxChunkBytes_; }

    // Every event goes to `handler` first, whoever waits: the owner that
    // serves requests must see them while a read waits for its answer.
    void OnEveryEvent(std::function<void(const XEvent&)> handler) { everyEvent_ = std::move(handler); }

    // Hands every event that arrives to `awaited` until it returns true (true
    // then) or `deadline` passes (false).
    bool WaitFor(Clock::time_point deadline, const std::function<bool(const XEvent&)>& awaited);
    // Handles the events that have arrived, then waits, at most `timeout`
    // (without end when negative), until more arrive or `wakeDescriptor` can
    // be read.
    void Idle(std::chrono::milliseconds timeout, int wakeDescriptor);

    // The server's time now, for taking a selection as ICCCM asks (never
    // CurrentTime); CurrentTime only when the server does not answer.
    Time ServerTime();

private:
    X11Connection server_;
    Display* display_ = nullptr;
    Window window_ = 0;
    ClipboardAtoms atoms_{};
    std::size_t maxChunkBytes_ = 0;
    std::function<void(const XEvent&)> everyEvent_;
};

}  // namespace mv::x11
