#pragma once
// The warning dialog: reports every warning of the encrypt, decrypt and
// register operations, and asks the one question of register mode. Every
// warning ends the operation that was waiting; the main window is hidden
// while the dialog is up. Two warnings are questions, with Yes and No:
// register mode's, and whether to encrypt a text outside Windows-1252 in the
// Unicode form.

#include <array>

#include "capture/operation_run.h"
#include "forms/controls.h"
#include "forms/form.h"

namespace mv::ui {

class Program;

class TWarnMessages : public forms::Form {
public:
    explicit TWarnMessages(Program& program);

    // Shows warning `type` modally; true when the user answered Yes or OK.
    bool Raise(Warning type);

    void FormActivate();
    void FormClose();
    void BitBtn1Click();  // Yes, or OK
    void BitBtn2Click();  // No

    Warning warningType = Warning::NotAccessible;
    bool warningReply = false;  // true after Yes or OK

    forms::Image Image1{this, "Image1"};
    forms::Label Label1{this, "Label1"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label5{this, "Label5"};
    forms::Label Label6{this, "Label6"};
    forms::Label Label7{this, "Label7"};
    forms::Label Label8{this, "Label8"};
    forms::Label Label9{this, "Label9"};
    forms::Label Label10{this, "Label10"};  // the question of the Unicode form
    forms::Label Label11{this, "Label11"};  // the encrypt hotkey without a chosen name
    forms::Label Label12{this, "Label12"};  // a damaged message
    forms::Label Label13{this, "Label13"};  // the user's clipboard cannot be saved
    forms::Label Label14{this, "Label14"};  // the window's text cannot be read whole
    forms::Label Label15{this, "Label15"};  // a read-only or password field
    forms::Label Label16{this, "Label16"};  // a sealed block that no stored passphrase opens
    forms::Label Label17{this, "Label17"};  // a sealed block that asks for too much
    forms::BitBtn BitBtn1{this, "BitBtn1"};
    forms::BitBtn BitBtn2{this, "BitBtn2"};

private:
    void LayOut();
    void ConnectEvents();
    // Every warning's label, one of them shown at a time.
    std::array<forms::Label*, 15> Labels();
    forms::Label& LabelOf(Warning type);

    Program& program_;
};

}  // namespace mv::ui
