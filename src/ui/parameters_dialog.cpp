#include "ui/parameters_dialog.h"

#include "forms/control_place.h"

#include "ui/help_topic.h"
#include "ui/main_window.h"
#include "ui/setup_dialog.h"
#include "ui/program.h"
#include "ui/register_dialog.h"

namespace mv::ui {

TParameters::TParameters(Program& program)
    : Form(program.Services().toolkit, "Parameters"), program_(program), settings_(program.Model().settings) {
    LayOut();
    ConnectEvents();
    ShowSettings();
}

void TParameters::LayOut() {
    MakeDialogFrame("Parameters", 265, 246);
    forms::PlaceControls({
        {CheckBox3, {16, 12, 233, 17}, "Add 'Identification' to message."},
        {CheckBox2, {16, 34, 233, 17}, "AOL browser used exclusively."},
        {CheckBox1, {16, 56, 233, 30}, "Hotkeys: Ctrl+Alt+E encrypts for the selected name, Ctrl+Alt+D decrypts."},
        {Label1, {16, 94, 180, 13}, "Data capture delay time (seconds):"},
        {DelayEdit1, {200, 90, 25, 21}},
        {Label2, {16, 118, 180, 13}, "Lock after idle minutes (0: never):"},
        {LockEdit1, {200, 114, 35, 21}},
        {BitBtn4, {16, 146, 233, 25}, "Identifications and Passphrases"},
        {BitBtn5, {16, 176, 233, 25}, "Register A Non-Standard Window"},
        {BitBtn1, {16, 212, 75, 25}, "OK"},
        {BitBtn2, {95, 212, 75, 25}, "Cancel"},
        {BitBtn3, {174, 212, 75, 25}, "Help"},
    });
    DelayEdit1.maxLength = 1;
    DelayEdit1.maxValue = 5;
    LockEdit1.maxLength = 3;
    LockEdit1.maxValue = kMostAutoLockMinutes;
    for (forms::Control* control : Children()) control->SetFontColor(forms::kNavy);
    if (const std::optional<std::string> reason = program_.Services().hotkeys.Unavailable()) {
        CheckBox1.SetCaption(*reason);
        CheckBox1.SetEnabled(false);
    }
}

void TParameters::ConnectEvents() {
    CheckBox3.OnClick = [this] { settings_.identificationOption = CheckBox3.Checked(); };
    CheckBox2.OnClick = [this] { settings_.browserOption = CheckBox2.Checked(); };
    // Registered or given back at OK, and at Cancel as the file has it.
    CheckBox1.OnClick = [this] { settings_.hotkeysOn = CheckBox1.Checked(); };
    DelayEdit1.OnChange = [this] { settings_.SetDelayText(DelayEdit1.Text()); };
    // Takes effect at OK, and at Cancel as the file has it.
    LockEdit1.OnChange = [this] { settings_.SetAutoLockText(LockEdit1.Text()); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    BitBtn3.OnClick = [this] { BitBtn3Click(); };
    BitBtn4.OnClick = [this] { BitBtn4Click(); };
    BitBtn5.OnClick = [this] { BitBtn5Click(); };
    // Closed without OK or Cancel (by the system): the main window comes back all the same.
    OnClose = [this] { program_.Form1().Show(); };
}

void TParameters::ShowSettings() {
    CheckBox3.SetChecked(settings_.identificationOption);
    CheckBox2.SetChecked(settings_.browserOption);
    CheckBox1.SetChecked(settings_.hotkeysOn && !program_.Services().hotkeys.Unavailable());
    DelayEdit1.SetText(settings_.delayText);
    LockEdit1.SetText(std::to_string(settings_.autoLockMinutes));
}

void TParameters::BitBtn1Click() {
    // The settings already hold the edits by now, so nothing is gathered from the controls here.
    program_.Form1().InitializeParameters(TForm1::ParametersMode::ParmUpdate);
    SetModalResult(forms::kModalOk);
}

void TParameters::BitBtn2Click() {
    program_.Form1().InitializeParameters(TForm1::ParametersMode::PgmStart);
    SetModalResult(forms::kModalCancel);
}

void TParameters::BitBtn3Click() {
    program_.OpenHelp(kControlWindowTopic);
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
