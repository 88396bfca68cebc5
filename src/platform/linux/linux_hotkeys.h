#pragma once
// The hotkeys on Linux, until keys can be grabbed there: registering takes
// nothing from other programs and no press is ever reported.

#include "platform/global_hotkeys.h"

namespace mv {

class LinuxHotkeys : public GlobalHotkeys {
public:
    std::optional<Hotkey> Register(WindowHandle) override {
        registered_ = true;
        return std::nullopt;
    }
    void Unregister() override { registered_ = false; }
    bool Registered() const override { return registered_; }
    std::uint32_t ReportMessage() const override { return 0; }

private:
    bool registered_ = false;
};

}  // namespace mv
