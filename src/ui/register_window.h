#pragma once
// The registered-windows dialog. It holds the registered windows for the
// whole run, loaded at creation; the capture reads them here. Its editing and
// the register step come with the dialog's own work.

#include <vector>

#include "forms/controls.h"
#include "forms/form.h"
#include "store/registered_windows.h"

namespace mv::ui {

class Program;

class TRegisterWindow : public forms::Form {
public:
    explicit TRegisterWindow(Program& program);

    // The windows of this dialog that a click in register mode does not count.
    std::vector<forms::WindowHandle> IgnoredWindows() const;
    // The registered windows in effect: the list as it stands, saved or not.
    const std::vector<std::string>& RegisteredEntries() const { return ListBox1.Items(); }
    // The register step: the find button as it rests, Save enabled, and the
    // clicked window's class at the end of the list.
    void RestoreFindButton();
    void AppendEntry(const std::string& className);

    RegisteredWindows registeredWindows;

    forms::Panel Panel1{this, "Panel1"};
    forms::ListBox ListBox1{this, "ListBox1"};
    forms::BitBtn BitBtn1{this, "BitBtn1"};  // Save
    forms::BitBtn BitBtn2{this, "BitBtn2"};  // Cancel
    forms::BitBtn BitBtn3{this, "BitBtn3"};  // Find and Register Window...
    forms::SpeedButton SpeedButton1{this, "SpeedButton1"};  // Help
};

}  // namespace mv::ui
