#pragma once
// A mouse hook for tests: Click reports a click on a window as the hook
// library would, through `post`, which the test connects to the program's
// message queue (the headless toolkit's PostMessage).

#include <functional>

#include "platform/mouse_hook.h"

namespace mv {

class SimulatedMouseHook : public MouseHook {
public:
    using Post = std::function<void(WindowHandle target, std::uint32_t message, WindowHandle clicked)>;
    static constexpr std::uint32_t kReportMessage = 0xC123;

    explicit SimulatedMouseHook(Post post) : post_(std::move(post)) {}

    // The system refuses the next InstallHook calls while set.
    bool refuseInstall = false;
    // Decrypt reads the clipboard, as where no click can be seen.
    bool decryptsFromClipboard = false;
    int installCount = 0;
    bool lastSystemWide = false;
    std::uint32_t lastThreadId = 0;

    // A click on `window`, reported while a system-wide
    // hook is set (a thread hook sees only the program's own windows).
    void Click(WindowHandle window) {
        if (!set_ || !systemWide_) return;
        post_(reportTo_, kReportMessage, window);
    }

    bool InstallHook(bool systemWide, std::uint32_t threadId, WindowHandle reportTo) override {
        ++installCount;
        lastSystemWide = systemWide;
        lastThreadId = threadId;
        if (refuseInstall) return false;
        set_ = true;
        systemWide_ = systemWide;
        reportTo_ = reportTo;
        return true;
    }
    bool DecryptsFromClipboard() const override { return decryptsFromClipboard; }
    void RemoveHook() override { set_ = false; }
    bool IsHookSet() override { return set_; }
    std::uint32_t ReportMessage() override { return kReportMessage; }

private:
    Post post_;
    bool set_ = false;
    bool systemWide_ = false;
    WindowHandle reportTo_ = 0;
};

}  // namespace mv
