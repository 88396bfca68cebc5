#pragma once
// The mouse hook on X11: a passive grab of the left button on the root
// window, in synchronous mode, on a connection and a thread of its own. The
// server hands each press to the hook first and freezes the pointer; the hook
// at once lets the press go on to the program under the pointer
// (ReplayPointer), which gets its click and its focus as without the hook.
// The clicked point is then turned into a window on the main loop and
// reported to the form that installed the hook.

#include <functional>
#include <memory>

#include "platform/linux/form_report.h"
#include "platform/linux/x11_connection.h"
#include "platform/linux/x11_event_thread.h"
#include "platform/mouse_hook.h"

namespace mv {

class X11MouseHook : public MouseHook {
public:
    using WindowAt = std::function<WindowHandle(ScreenPoint point)>;

    // `windowAt` names the window at a desktop point (0 for none) and
    // `report` delivers to a form; both are called on the main loop.
    X11MouseHook(WindowAt windowAt, FormReport report);
    ~X11MouseHook() override { RemoveHook(); }

    // The system-wide hook reports clicks on any window; the other one only
    // those on this process's own windows (`threadId` is not needed: the
    // forms have one thread). False when another program holds a grab of the
    // left button on the desktop, or there is no X display.
    bool InstallHook(bool systemWide, std::uint32_t threadId, WindowHandle reportTo) override;
    void RemoveHook() override;
    bool IsHookSet() override { return connection_ != nullptr; }
    std::uint32_t ReportMessage() override;
    // Only where no X display can be opened.
    bool DecryptsFromClipboard() const override;
    std::string RefusalWarning(bool systemWide) const override;

private:
    void Report(ScreenPoint devicePoint);

    WindowAt windowAt_;
    FormReport report_;
    bool displayExists_ = false;
    std::unique_ptr<X11Connection> connection_;
    X11EventThread thread_;
    WindowHandle reportTo_ = 0;
    // False once the hook that a pending report came from is removed.
    std::shared_ptr<bool> live_;
};

}  // namespace mv
