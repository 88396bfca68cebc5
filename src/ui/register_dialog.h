#pragma once
// The registered-windows dialog. Its list shows the model's registered
// windows, which the capture reads at every click: loaded at creation and at
// each opening, changed by registering, modifying and deleting, and written to
// regwins.mvd only by Save.

#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/form.h"
#include "store/registered_windows.h"

namespace mv::ui {

class Program;

// The find button's caption at rest; register mode blinks it.
inline constexpr const char* kFindButtonCaption = "Find and Register Window...";

class TRegisterWindow : public forms::Form {
public:
    explicit TRegisterWindow(Program& program);

    // The dialog and its controls: a click on them in register mode does not count.
    std::vector<forms::WindowHandle> IgnoredWindows() const;
    // The register step: the find button as it rests, Save enabled, and the
    // clicked window's class at the end of the list.
    void RestoreFindButton();
    void AppendEntry(const std::string& className);
    // Register mode's blink: the prompt in bold, or the caption at rest.
    void BlinkFindButton(bool firstPhase);

    void FormActivate();
    void FormClose();
    void BitBtn3Click();  // Find and Register Window...
    void BitBtn1Click();  // Save
    void BitBtn2Click();  // Cancel
    void SpeedButton1Click();  // Help
    void ListBox1MouseDown(forms::MouseButton button);
    void ModifyClick();
    void DeleteClick();

    forms::Panel Panel1{this, "Panel1"};
    forms::ListBox ListBox1{this, "ListBox1"};
    forms::Label Label1{this, "Label1"};
    forms::BitBtn BitBtn3{this, "BitBtn3"};  // Find and Register Window...
    forms::BitBtn BitBtn1{this, "BitBtn1"};  // Save
    forms::BitBtn BitBtn2{this, "BitBtn2"};  // Cancel
    forms::SpeedButton SpeedButton1{this, "SpeedButton1"};  // Help
    forms::Label Label2{this, "Label2"};
    forms::PopupMenu PopupMenu1;

private:
    void LayOut();
    void ConnectEvents();
    void LoadList();
    std::vector<std::string>& Entries();
    // The note of a standard entry, before the user changes it.
    void ShowStandardEntryNote(const std::string& entry);

    Program& program_;
};

}  // namespace mv::ui
