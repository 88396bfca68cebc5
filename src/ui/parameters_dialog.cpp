#include "ui/parameters_dialog.h"

#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/setup_dialog.h"
#include "ui/program.h"
#include "ui/register_dialog.h"

namespace mv::ui {

TParameters::TParameters(Program& program)
    : Form(program.Services().toolkit, "Parameters"), program_(program), settings_(program.Model().settings) {
    MakeDialogFrame("Parameters", 265, 190);
    CheckBox3.SetBounds({16, 12, 233, 17});
    CheckBox3.SetCaption("Add 'Identification' to message.");
    CheckBox2.SetBounds({16, 34, 233, 17});
    CheckBox2.SetCaption("AOL browser used exclusively.");
    Label1.SetBounds({16, 62, 180, 13});
    Label1.SetCaption("Data capture delay time (seconds):");
    DelayEdit1.SetBounds({200, 58, 25, 21});
    DelayEdit1.maxLength = 1;
    DelayEdit1.maxValue = 5;
    BitBtn4.SetBounds({16, 90, 233, 25});
    BitBtn4.SetCaption("Identifications and Passphrases");
    BitBtn5.SetBounds({16, 120, 233, 25});
    BitBtn5.SetCaption("Register A Non-Standard Window");
    BitBtn1.SetBounds({16, 156, 75, 25});
    BitBtn1.SetCaption("OK");
    BitBtn2.SetBounds({95, 156, 75, 25});
    BitBtn2.SetCaption("Cancel");
    BitBtn3.SetBounds({174, 156, 75, 25});
    BitBtn3.SetCaption("Help");
    for (forms::Control* control : Children()) control->SetFontColor(forms::kNavy);
    ShowSettings();

    CheckBox3.OnClick = [this] { settings_.identificationOption = CheckBox3.Checked(); };
    CheckBox2.OnClick = [this] { settings_.browserOption = CheckBox2.Checked(); };
    DelayEdit1.OnChange = [this] { settings_.SetDelayText(DelayEdit1.Text()); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    BitBtn3.OnClick = [this] { BitBtn3Click(); };
    BitBtn4.OnClick = [this] { BitBtn4Click(); };
    BitBtn5.OnClick = [this] { BitBtn5Click(); };
    // Closed without OK or Cancel (by the system): the main window comes back all the same.
    OnClose = [&program] { program.Form1().Show(); };
}

void TParameters::ShowSettings() {
    CheckBox3.SetChecked(settings_.identificationOption);
    CheckBox2.SetChecked(settings_.browserOption);
    DelayEdit1.SetText(settings_.delayText);
}

void TParameters::BitBtn1Click() {
    program_.Form1().InitializeParameters(TForm1::ParametersMode::ParmUpdate);
    SetModalResult(forms::kModalOk);
}

void TParameters::BitBtn2Click() {
    program_.Form1().InitializeParameters(TForm1::ParametersMode::PgmStart);
    SetModalResult(forms::kModalCancel);
}

void TParameters::BitBtn3Click() {
    program_.OpenHelp(THelp::kControlWindowTopic);
}

void TParameters::BitBtn4Click() {
    Hide();
    program_.Passphrase().ShowModal();
}

void TParameters::BitBtn5Click() {
    Hide();
    program_.RegisterWindow().ShowModal();
}

}  // namespace mv::ui
