#include "platform/linux/clipboard_connection.h"

#include <poll.h>

#include <algorithm>
#include <climits>

#include <X11/Xatom.h>

namespace mv::x11 {
namespace {

int MillisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

}  // namespace

Connection::Connection() : display_(server_.Get()) {
    if (display_ == nullptr) return;
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display_, window_, PropertyChangeMask);
    // In the order of ClipboardAtoms' fields.
    const char* names[] = {"CLIPBOARD",         "TARGETS",
                           "TIMESTAMP",         "MULTIPLE",
                           "ATOM_PAIR",         "SAVE_TARGETS",
                           "DELETE",            "INCR",
                           "TEXT",              "UTF8_STRING",
                           "text/plain;charset=utf-8", "GTK_TEXT_BUFFER_CONTENTS",
                           "CLIPBOARD_MANAGER", "MARROWVANE_CLIPBOARD",
                           "MARROWVANE_CLOCK",  "MARROWVANE_HAND_OVER"};
    static_assert(sizeof(names) / sizeof(names[0]) == sizeof(ClipboardAtoms) / sizeof(Atom));
    XInternAtoms(display_, const_cast<char**>(names), sizeof(names) / sizeof(names[0]), False,
                 reinterpret_cast<Atom*>(&atoms_));
    // ICCCM: data larger than a request goes by INCR; the request's own
    // header and the property's fields need some room of it.
    maxChunkBytes_ = static_cast<std::size_t>(XMaxRequestSize(display_)) * 4 - 1024;
}

Connection::~Connection() {
    if (display_ == nullptr) return;
    XDestroyWindow(display_, window_);
}

bool Connection::WaitFor(Clock::time_point deadline, const std::function<bool(const XEvent&)>& awaited) {
    for (;;) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (everyEvent_) everyEvent_(event);
            if (awaited(event)) return true;
        }
        if (Clock::now() >= deadline) return false;
        pollfd server{ConnectionNumber(display_), POLLIN, 0};
        poll(&server, 1, MillisecondsUntil(deadline));
    }
}

void Connection::Idle(std::chrono::milliseconds timeout, int wakeDescriptor) {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (everyEvent_) everyEvent_(event);
    }
    pollfd ready[] = {{ConnectionNumber(display_), POLLIN, 0}, {wakeDescriptor, POLLIN, 0}};
    poll(ready, 2, static_cast<int>(std::min<long long>(timeout.count(), INT_MAX)));
}

Time Connection::ServerTime() {
    // A change of a property of ours comes back stamped with the server's time.
    XChangeProperty(display_, window_, atoms_.clock, XA_ATOM, 32, PropModeAppend, nullptr, 0);
    Time now = CurrentTime;
    WaitFor(Clock::now() + std::chrono::seconds(2), [&](const XEvent& event) {
        if (event.type != PropertyNotify || event.xproperty.window != window_ || event.xproperty.atom != atoms_.clock)
            return false;
        now = event.xproperty.time;
        return true;
    });
    return now;
}

}  // namespace mv::x11
