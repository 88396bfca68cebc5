#include "platform/linux/x11_mouse_hook.h"

#include <unistd.h>

#include "platform/linux/desktop_scale.h"
#include "platform/linux/main_loop.h"
#include "platform/linux/x11_top_levels.h"

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <X11/Xlib.h>

namespace mv {
namespace {

// Any number that the forms use for nothing else.
constexpr std::uint32_t kClickReport = 0x8101;

// True when one of the windows at the point, from the root's child down to
// the deepest, is this process's: the window manager's frame is not.
bool OwnWindowAt(Display* display, Window root, int x, int y) {
    const pid_t self = getpid();
    Window window = root;
    for (;;) {
        int localX = 0;
        int localY = 0;
        Window child = None;
        if (!XTranslateCoordinates(display, root, window, x, y, &localX, &localY, &child) || child == None)
            return false;
        window = child;
        if (x11::ProcessOf(display, window) == self) return true;
    }
}

}  // namespace

X11MouseHook::X11MouseHook(WindowAt windowAt, FormReport report)
    : windowAt_(std::move(windowAt)), report_(std::move(report)), displayExists_(X11Connection().Open()) {}

bool X11MouseHook::InstallHook(bool systemWide, std::uint32_t, WindowHandle reportTo) {
    RemoveHook();
    auto connection = std::make_unique<X11Connection>();
    if (!connection->Open()) return false;
    Display* display = connection->Get();
    const Window root = connection->Root();
    XGrabButton(display, Button1, AnyModifier, root, False, ButtonPressMask, GrabModeSync, GrabModeAsync, None, None);
    // BadAccess: another client holds a grab of the button on the root.
    if (connection->SyncErrors() != 0) return false;

    connection_ = std::move(connection);
    reportTo_ = reportTo;
    live_ = std::make_shared<bool>(true);
    thread_.Start(display, [this, display, root, systemWide](const XEvent& event) {
        if (event.type != ButtonPress) return;
        // The pointer is frozen until this: let the press go on at once.
        XAllowEvents(display, ReplayPointer, event.xbutton.time);
        XFlush(display);
        if (!systemWide && !OwnWindowAt(display, root, event.xbutton.x_root, event.xbutton.y_root)) return;
        Report({event.xbutton.x_root, event.xbutton.y_root});
    });
    return true;
}

// On the hook's thread: the rest happens on the main loop.
void X11MouseHook::Report(ScreenPoint devicePoint) {
    RunOnMainLoop([windowAt = windowAt_, report = report_, reportTo = reportTo_, live = live_, devicePoint] {
        if (!*live) return;
        const int scale = DesktopScale();
        const WindowHandle clicked = windowAt(LogicalPoint(devicePoint.x, devicePoint.y, scale));
        report(reportTo, kClickReport, 0, static_cast<std::intptr_t>(clicked));
    });
}

// Ungrabbed and answered before this returns, so that the synthetic clicks
// that follow a capture are not taken by the hook.
void X11MouseHook::RemoveHook() {
    if (connection_ == nullptr) return;
    thread_.Stop();
    *live_ = false;
    XUngrabButton(connection_->Get(), Button1, AnyModifier, connection_->Root());
    connection_->SyncErrors();
    connection_.reset();
    reportTo_ = 0;
}

std::uint32_t X11MouseHook::ReportMessage() { return kClickReport; }

bool X11MouseHook::DecryptsFromClipboard() const { return !displayExists_; }

std::string X11MouseHook::RefusalWarning(bool systemWide) const {
    const std::string failed = systemWide ? "Could not install mouse hook." : "Could not install task hook.";
    if (DecryptsFromClipboard())
        return failed +
               "  Clicks on other programs' windows can be seen only on an X11 display, and there is none here. "
               "To decrypt, copy the message's block to the clipboard and click Decrypt.";
    return failed + "  Another program holds the left mouse button of the desktop (an X11 grab); close it, then try again.";
}

}  // namespace mv
