#pragma once
// The X11 tests' desktop: an Xvfb of their own with openbox on it, so that
// clicks focus windows as on a user's desktop, and plain Xlib windows that
// stand for another program's, whose events the test reads.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/platform.h"

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <X11/Xlib.h>

namespace mv::test {

// The process that another program's window names as its own.
constexpr unsigned long kOtherProgram = 1;
// The form that a hook or the hotkeys report to.
constexpr WindowHandle kReportTo = 7;

// Runs the main loop (the reports' way in) until `done`, at most `limit`.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));
void PumpFor(std::chrono::milliseconds span);

// Another program's window: a top-level window on a connection of its own,
// managed by the window manager, that records what reaches it.
class ProbeWindow {
public:
    // `process` goes into _NET_WM_PID: the program that the window says it
    // belongs to. Waits at most `mapLimit` for the window manager to map it.
    ProbeWindow(int width, int height, unsigned long process,
                std::chrono::milliseconds mapLimit = std::chrono::seconds(5));
    ProbeWindow(const ProbeWindow&) = delete;
    ProbeWindow& operator=(const ProbeWindow&) = delete;
    ~ProbeWindow();

    // The desktop point at the middle of the window.
    ScreenPoint Middle() const;
    // Reads the events that have arrived; those of `type` so far.
    std::vector<XEvent> Events(int type);
    // Waits until an event of `type` has arrived.
    bool Receives(int type, std::chrono::milliseconds limit = std::chrono::seconds(3));
    bool HasFocus();
    void Focus();
    void Forget() { events_.clear(); }
    // Whether the window manager put it on the screen within a few seconds.
    bool Mapped() const { return mapped_; }

private:
    Display* display_;
    Window window_;
    int width_;
    int height_;
    bool mapped_ = false;
    std::vector<XEvent> events_;
};

// The user's own hands: keys and buttons by XTest on a connection of the test's.
class User {
public:
    User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;
    ~User();

    void Click(ScreenPoint point);
    void Key(KeySym keysym, bool down);
    // Presses the keys in order and releases them in reverse.
    void Chord(const std::vector<KeySym>& keys);
    Display* Connection() const { return display_; }

private:
    Display* display_;
};

}  // namespace mv::test
