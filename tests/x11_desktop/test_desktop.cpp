#include <glib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "platform/linux/x11_connection.h"
#include "support/child_process.h"
#include "support/virtual_display.h"
#include "x11_desktop/test_desktop.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>

namespace mv::test {
namespace {

// The window manager's mark on the root, set once it manages windows.
bool WindowManagerRuns() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), 0,
                       1, False, XA_WINDOW, &type, &format, &count, &after, &data);
    if (data != nullptr) XFree(data);
    XCloseDisplay(display);
    return count == 1;
}

class DesktopEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        EnableX11Threads();
        display_ = std::make_unique<VirtualDisplay>(1024, 768);
        windowManager_ = StartChild([]() -> int {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
            return 127;
        });
        for (int tries = 0; tries < 100 && !WindowManagerRuns(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(WindowManagerRuns()) << "openbox did not start";
        // It marks the root before it takes windows in, and misses a window
        // mapped meanwhile: wait until one is mapped.
        ASSERT_TRUE(PumpUntil([] { return ProbeWindow(10, 10, 1, std::chrono::milliseconds(300)).Mapped(); },
                              std::chrono::seconds(20)))
            << "openbox maps no window";
    }
    void TearDown() override {
        if (windowManager_ > 0) KillChild(windowManager_);
        display_.reset();
    }

private:
    std::unique_ptr<VirtualDisplay> display_;
    pid_t windowManager_ = -1;
};
[[maybe_unused]] ::testing::Environment* const kDesktop = ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);

}  // namespace

void PumpFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        PumpFor(std::chrono::milliseconds(10));
    }
    return true;
}

ProbeWindow::ProbeWindow(int width, int height, unsigned long process, std::chrono::milliseconds mapLimit)
    : display_(XOpenDisplay(nullptr)), width_(width), height_(height) {
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), 0, 0, 0xffffff);
    XSelectInput(display_, window_,
                 ButtonPressMask | ButtonReleaseMask | KeyPressMask | KeyReleaseMask | FocusChangeMask |
                     StructureNotifyMask);
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&process), 1);
    XMapWindow(display_, window_);
    mapped_ = Receives(MapNotify, mapLimit);
    // The window manager may still move it into its frame.
    PumpFor(std::chrono::milliseconds(200));
}

ProbeWindow::~ProbeWindow() {
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

ScreenPoint ProbeWindow::Middle() const {
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), width_ / 2, height_ / 2, &x, &y, &child);
    return {x, y};
}

std::vector<XEvent> ProbeWindow::Events(int type) {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        events_.push_back(event);
    }
    std::vector<XEvent> matching;
    for (const XEvent& event : events_)
        if (event.type == type) matching.push_back(event);
    return matching;
}

bool ProbeWindow::Receives(int type, std::chrono::milliseconds limit) {
    return PumpUntil([&] { return !Events(type).empty(); }, limit);
}

bool ProbeWindow::HasFocus() {
    Window focused = 0;
    int revert = 0;
    XGetInputFocus(display_, &focused, &revert);
    return focused == window_;
}

void ProbeWindow::Focus() {
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XSync(display_, False);
    PumpUntil([&] { return HasFocus(); });
}

User::User() : display_(XOpenDisplay(nullptr)) {}

User::~User() { XCloseDisplay(display_); }

void User::Click(ScreenPoint point) {
    XWarpPointer(display_, None, DefaultRootWindow(display_), 0, 0, 0, 0, point.x, point.y);
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XSync(display_, False);
}

void User::Key(KeySym keysym, bool down) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keysym), down ? True : False, CurrentTime);
    XSync(display_, False);
}

void User::Chord(const std::vector<KeySym>& keys) {
    for (KeySym key : keys) Key(key, true);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) Key(*key, false);
}

}  // namespace mv::test
