#pragma once
// A thread that reads the events of one X connection and hands each to a
// function, on that thread, until stopped: the mouse hook must answer a
// press at once, however busy the main loop is.

#include <functional>
#include <thread>

struct _XDisplay;
union _XEvent;

namespace mv {

class X11EventThread {
public:
    X11EventThread() = default;
    X11EventThread(const X11EventThread&) = delete;
    X11EventThread& operator=(const X11EventThread&) = delete;
    ~X11EventThread() { Stop(); }

    // From now on `display` belongs to the thread until Stop returns.
    void Start(_XDisplay* display, std::function<void(const _XEvent&)> onEvent);
    // Handles the events already received, then ends the thread.
    void Stop();
    bool Running() const { return thread_.joinable(); }

private:
    void Loop(_XDisplay* display, const std::function<void(const _XEvent&)>& onEvent) const;

    std::thread thread_;
    int wake_[2] = {-1, -1};
};

}  // namespace mv
