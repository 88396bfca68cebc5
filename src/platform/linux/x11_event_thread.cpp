#include "platform/linux/x11_event_thread.h"

#include <X11/Xlib.h>
#include <errno.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace mv {

void X11EventThread::Start(Display* display, std::function<void(const _XEvent&)> onEvent) {
    Stop();
    if (pipe(wake_) != 0) throw std::runtime_error("cannot make a pipe for the X event thread");
    thread_ = std::thread([this, display, onEvent = std::move(onEvent)] { Loop(display, onEvent); });
}

void X11EventThread::Stop() {
    if (!thread_.joinable()) return;
    const char stop = 0;
    while (write(wake_[1], &stop, 1) < 0) {
    }
    thread_.join();
    close(wake_[0]);
    close(wake_[1]);
    wake_[0] = wake_[1] = -1;
}

void X11EventThread::Loop(Display* display, const std::function<void(const _XEvent&)>& onEvent) const {
    pollfd sources[2] = {{ConnectionNumber(display), POLLIN, 0}, {wake_[0], POLLIN, 0}};
    for (;;) {
        // Xlib may hold events read with an earlier reply: those first.
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            onEvent(event);
        }
        if (sources[1].revents != 0) return;
        if (poll(sources, 2, -1) < 0 && errno != EINTR) return;
        // A stop still handles what arrived with it.
        if ((sources[0].revents & (POLLERR | POLLHUP)) != 0) return;
    }
}

}  // namespace mv
