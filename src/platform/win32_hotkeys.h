#pragma once
// The hotkeys on Windows: RegisterHotKey for the program's window, which then
// receives WM_HOTKEY.

#include "platform/global_hotkeys.h"

namespace mv {

class Win32Hotkeys : public GlobalHotkeys {
public:
    ~Win32Hotkeys() override { Unregister(); }

    std::optional<Hotkey> Register(WindowHandle reportTo) override;
    void Unregister() override;
    bool Registered() const override { return reportTo_ != 0; }
    std::uint32_t ReportMessage() const override;

private:
    WindowHandle reportTo_ = 0;
};

}  // namespace mv
