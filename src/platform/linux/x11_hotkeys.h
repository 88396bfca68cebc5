#pragma once
// The hotkeys on X11: XGrabKey of Ctrl+Alt+E and Ctrl+Alt+D on the root
// window, on a connection and a thread of its own. Each is grabbed with
// Caps Lock, Num Lock, both and neither, since the server tells those apart.
// The focused program then does not get the keys; each press is reported to
// the form on the main loop, the hotkey as the first parameter.

#include <memory>

#include "platform/global_hotkeys.h"
#include "platform/linux/form_report.h"
#include "platform/linux/x11_connection.h"
#include "platform/linux/x11_event_thread.h"

namespace mv {

class X11Hotkeys : public GlobalHotkeys {
public:
    // `report` delivers to a form, on the main loop.
    explicit X11Hotkeys(FormReport report);
    ~X11Hotkeys() override { Unregister(); }

    // Another program's grab of a key makes the server refuse ours
    // (BadAccess): that hotkey is returned, and nothing stays grabbed.
    std::optional<Hotkey> Register(WindowHandle reportTo) override;
    void Unregister() override;
    bool Registered() const override { return connection_ != nullptr; }
    std::uint32_t ReportMessage() const override;
    // Where no X display can be opened.
    std::optional<std::string> Unavailable() const override;

private:
    FormReport report_;
    bool displayExists_ = false;
    std::unique_ptr<X11Connection> connection_;
    X11EventThread thread_;
    std::shared_ptr<bool> live_;
};

}  // namespace mv
