#pragma once
// The mouse hook on Linux, until clicks on other programs' windows can be
// picked up there: the system "refuses" every hook, and the warning says so in
// plain words; Decrypt reads the block that the user copied instead.

#include "platform/mouse_hook.h"

namespace mv {

class LinuxMouseHook : public MouseHook {
public:
    bool InstallHook(bool, std::uint32_t, WindowHandle) override { return false; }
    void RemoveHook() override {}
    bool IsHookSet() override { return false; }
    std::uint32_t ReportMessage() override { return 0; }
    bool DecryptsFromClipboard() const override { return true; }
    std::string RefusalWarning(bool) const override {
        return "Capturing the text of other programs' windows is not available on Linux yet: encrypting "
               "needs the next version. To decrypt, copy the message's block to the clipboard and click Decrypt.";
    }
};

}  // namespace mv
