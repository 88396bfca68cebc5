#pragma once
// Hotkeys for tests: Press reports a hotkey as the system would, through
// `post`, which the test connects to the program's message queue (the
// headless toolkit's PostMessage); a hotkey can be held by another program.

#include <functional>
#include <set>

#include "platform/global_hotkeys.h"

namespace mv {

class SimulatedHotkeys : public GlobalHotkeys {
public:
    using Post = std::function<void(WindowHandle target, std::uint32_t message, Hotkey hotkey)>;
    static constexpr std::uint32_t kReportMessage = 0x0312;

    explicit SimulatedHotkeys(Post post) : post_(std::move(post)) {}

    // Hotkeys that another program has registered.
    std::set<Hotkey> heldElsewhere;
    int registerCount = 0;
    // Set: the system gives no hotkeys, for this reason.
    std::optional<std::string> unavailable;

    // The user presses `hotkey`: reported only while the program holds it.
    void Press(Hotkey hotkey) {
        if (registered_) post_(reportTo_, kReportMessage, hotkey);
    }

    std::optional<Hotkey> Register(WindowHandle reportTo) override {
        ++registerCount;
        for (Hotkey hotkey : {Hotkey::Encrypt, Hotkey::Decrypt}) {
            if (heldElsewhere.contains(hotkey)) return hotkey;
        }
        registered_ = true;
        reportTo_ = reportTo;
        return std::nullopt;
    }
    std::optional<std::string> Unavailable() const override { return unavailable; }
    void Unregister() override { registered_ = false; }
    bool Registered() const override { return registered_; }
    std::uint32_t ReportMessage() const override { return kReportMessage; }

private:
    Post post_;
    bool registered_ = false;
    WindowHandle reportTo_ = 0;
};

}  // namespace mv
