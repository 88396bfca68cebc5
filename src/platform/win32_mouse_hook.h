#pragma once
// The mouse hook through HOOKDLL.DLL, which lies beside the program.

#include "platform/mouse_hook.h"

namespace mv {

class Win32MouseHook : public MouseHook {
public:
    bool InstallHook(bool systemWide, std::uint32_t threadId, WindowHandle reportTo) override;
    void RemoveHook() override;
    bool IsHookSet() override;
    std::uint32_t ReportMessage() override;
};

}  // namespace mv
