#pragma once
// The program's view of the mouse-hook library (HOOKDLL.DLL on Windows):
// while a hook is set, each click is reported to the given window as the
// message ReportMessage(), whose second parameter is the clicked window.

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace mv {

class MouseHook {
public:
    virtual ~MouseHook() = default;
    // System-wide: clicks on any window (threadId 0); otherwise only on the
    // windows of thread `threadId`. False when the system refuses the hook.
    virtual bool InstallHook(bool systemWide, std::uint32_t threadId, WindowHandle reportTo) = 0;
    virtual void RemoveHook() = 0;
    virtual bool IsHookSet() = 0;
    virtual std::uint32_t ReportMessage() = 0;
    // Where no click on another program's window can be seen, Decrypt takes
    // the block from the clipboard instead of waiting for a click.
    virtual bool DecryptsFromClipboard() const { return false; }
    // The warning shown when InstallHook returns false.
    virtual std::string RefusalWarning(bool systemWide) const {
        return systemWide ? "Could not install mouse hook.  SetWindowsHookEx() failed."
                          : "Could not install task hook.  SetWindowsHookEx() failed.";
    }
};

}  // namespace mv
