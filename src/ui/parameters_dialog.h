#pragma once
// The parameters dialog: the identification and browser options, the
// hotkeys, the operation delay and the automatic lock's minutes, and the way into the passphrase setup and the registered
// windows. Its controls edit the model's settings: a change takes effect at once,
// OK writes the preferences, Cancel reads them back. The plus button and the
// main window's position live in the main window.

#include "forms/controls.h"
#include "forms/form.h"
#include "store/settings.h"

namespace mv::ui {

class Program;

class TParameters : public forms::Form {
public:
    explicit TParameters(Program& program);

    // Shows the model's settings in the controls, after they were read from the file.
    void ShowSettings();

    void BitBtn1Click();  // OK
    void BitBtn2Click();  // Cancel
    void BitBtn3Click();  // Help
    void BitBtn4Click();  // Identifications and Passphrases
    void BitBtn5Click();  // Register A Non-Standard Window

    forms::CheckBox CheckBox3{this, "CheckBox3"};  // Add 'Identification' to message.
    forms::CheckBox CheckBox2{this, "CheckBox2"};  // AOL browser used exclusively.
    forms::CheckBox CheckBox1{this, "CheckBox1"};  // Hotkeys: Ctrl+Alt+E ... Ctrl+Alt+D ...
    forms::Label Label1{this, "Label1"};
    forms::NumberEdit DelayEdit1{this, "DelayEdit1"};
    forms::Label Label2{this, "Label2"};
    forms::NumberEdit LockEdit1{this, "LockEdit1"};  // minutes of the automatic lock
    forms::BitBtn BitBtn4{this, "BitBtn4"};
    forms::BitBtn BitBtn5{this, "BitBtn5"};
    forms::BitBtn BitBtn1{this, "BitBtn1"};
    forms::BitBtn BitBtn2{this, "BitBtn2"};
    forms::BitBtn BitBtn3{this, "BitBtn3"};

private:
    void LayOut();
    void ConnectEvents();

    Program& program_;
    Settings& settings_;  // the model's
};

}  // namespace mv::ui
