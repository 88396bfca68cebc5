// The main window's side of the mouse hook: installing it when an operation
// is armed, the hidden controls that show whether it is set, and the windows
// whose clicks it does not count.

#include <algorithm>

#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/register_dialog.h"

namespace mv::ui {

void TForm1::InstallSystemHook() {
    const ProgramServices& services = program_.Services();
    if (operation_.decryptPending && services.hook.DecryptsFromClipboard()) {
        CaptureClipboardBlock();
        return;
    }
    // The click must be seen before anything else runs.
    services.platform.SetPriority(Priority::RealTime);
    if (!services.hook.InstallHook(true, 0, Handle()))
        program_.Warn(services.hook.RefusalWarning(true), forms::MessageIcon::None);
    RefreshHookControls();
}

void TForm1::SysHookBtnClick() { InstallSystemHook(); }

void TForm1::TaskHookBtnClick() {
    const ProgramServices& services = program_.Services();
    if (!services.hook.InstallHook(false, services.platform.CurrentThreadId(), Handle()))
        program_.Warn(services.hook.RefusalWarning(false), forms::MessageIcon::None);
    RefreshHookControls();
}

void TForm1::RefreshHookControls() {
    const bool set = program_.Services().hook.IsHookSet();
    SysHookBtn.SetEnabled(!set);
    TaskHookBtn.SetEnabled(!set);
    RemoveHookBtn.SetEnabled(set);
    if (!set) lblMousePos.SetCaption("Hook not set");
}

bool TForm1::IsIgnoredWindow(forms::WindowHandle window) const {
    // The main window and the parts of it that act as one with it: the title
    // panel with its pictures and buttons, the background, Decrypt and Cancel.
    std::vector<forms::WindowHandle> ignored = {Handle(),         Image1.Handle(),        Panel1.Handle(),
                                                Image2.Handle(),  Image3.Handle(),        SpeedButton10.Handle(),
                                                SpeedButton8.Handle(), SpeedButton7.Handle(), SpeedButton1.Handle(),
                                                SpeedButton2.Handle()};
    const std::vector<forms::WindowHandle> dialog = program_.RegisterWindow().IgnoredWindows();
    ignored.insert(ignored.end(), dialog.begin(), dialog.end());
    return std::find(ignored.begin(), ignored.end(), window) != ignored.end();
}

}  // namespace mv::ui
