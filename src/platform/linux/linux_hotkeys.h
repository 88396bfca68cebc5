#pragma once
// The hotkeys on Linux, until keys can be grabbed there: the program says so
// where the setting is, and never registers them.

#include "platform/global_hotkeys.h"

namespace mv {

class LinuxHotkeys : public GlobalHotkeys {
public:
    std::optional<Hotkey> Register(WindowHandle) override { return std::nullopt; }
    void Unregister() override {}
    bool Registered() const override { return false; }
    std::uint32_t ReportMessage() const override { return 0; }
    std::optional<std::string> Unavailable() const override {
        return "Hotkeys: on Linux they come with the next version.";
    }
};

}  // namespace mv
