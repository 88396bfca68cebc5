#include "ui/warning_dialog.h"

#include <string>

#include "forms/control_place.h"

#include "ui/main_window.h"
#include "ui/parameters_dialog.h"
#include "ui/pictures/pictures.h"
#include "ui/program.h"

namespace mv::ui {
namespace {

// Both suit a dialog 433 wide with buttons 75 wide. A pair runs from 140 to 292 with a gap of 2,
// leaving 140 and 141 at the sides; a single button is centred at (433 - 75) / 2 = 179.
constexpr int kTwoButtonLeft = 140;
constexpr int kOneButtonLeft = 179;
// Where the pointer waits, from the dialog's outer top-left corner: on the button row.
constexpr forms::Point kPointerOffset{220, 94};

}  // namespace

TWarnMessages::TWarnMessages(Program& program) : Form(program.Services().toolkit, "WarnMessages"), program_(program) {
    LayOut();
    ConnectEvents();
}

void TWarnMessages::LayOut() {
    MakeDialogFrame("Warning", 433, 86);
    SetTopmost(true);
    forms::PlaceControls({
        {Image1, {8, 8, 35, 35}},
        // As wide as the dialog allows: Wine's substitute for MS Sans Serif
        // draws its second line 10 pixels wider than 361.
        {Label1, {52, 8, 375, 39},
         "Text in the clicked object is not accessible, or the window type is not known.\r\n"
         "If a valid text window was clicked, go to the 'Control' and 'Parameters' area\r\n"
         "and click 'Register A Non-Standard Window'."},
        {Label3, {67, 15, 342, 26},
         " There is an indication that the object clicked is not a valid text window.\r\n"
         "If you are absolutely sure that the object was correctly clicked, reply Yes."},
        {Label5, {52, 15, 375, 26},
         "The data in the clicked window is not recognized as being Marrowvane encrypted\r\n"
         "data or the header, version, and/or trailer records are not correct."},
        {Label6, {52, 22, 375, 13}, "The pass phrase to decrypt this Marrowvane encrypted data was not found."},
        {Label7, {52, 22, 375, 13}},  // its text comes with the warning
        {Label8, {50, 22, 375, 13}, "No data was captured. Please try again."},
        {Label9, {50, 22, 375, 13}, "The clicked window is not responding. Nothing was changed."},
        {Label10, {52, 8, 375, 39},
         "The text holds characters outside Windows-1252. Encrypt it as Unicode? "
         "Older versions of Marrowvane show such characters garbled."},
        {Label11, {58, 8, 361, 39},
         "No name is selected for the hotkey Ctrl+Alt+E.\r\n"
         "Choose the name in Marrowvane's list with the arrow keys, then press\r\n"
         "Ctrl+Alt+E again in the window whose text is to be encrypted."},
        {Label12, {52, 15, 375, 26},
         "This Marrowvane message was damaged on its way: its text is not whole.\r\n"
         "Nothing of it is shown. Please ask the sender to send it again."},
        {Label13, {52, 15, 375, 26},
         "The clipboard is held by another program, or its owner is not responding.\r\n"
         "Nothing was changed."},
        {Label14, {52, 15, 375, 26}, "The text in the clicked window could not be read whole.\r\nNothing was changed."},
        {Label15, {52, 15, 375, 26},
         "The field is read-only or holds a password: Marrowvane leaves it alone.\r\n"
         "Nothing was read or changed."},
        {Label16, {52, 15, 375, 26},
         "No stored pass phrase opens this sealed Marrowvane message, or it was changed\r\n"
         "on the way: a sealed message cannot tell these apart."},
        {Label17, {52, 15, 375, 26},
         "This sealed Marrowvane message asks for more memory or time than Marrowvane\r\n"
         "grants to open it (1 GiB, 10 passes). Nothing was decrypted."},
        {BitBtn1, {kTwoButtonLeft, 56, 75, 23}},
        {BitBtn2, {217, 56, 75, 23}, "No"},
    });
    Image1.SetPicture(WarningSign());
    for (forms::Label* label : Labels()) {
        label->SetFontColor(forms::kNavy);
        label->Hide();
    }
    for (forms::Label* label : {&Label6, &Label7, &Label8, &Label9, &Label12, &Label13, &Label14})
        label->alignment = forms::Alignment::Centre;
    Label10.wordWrap = true;
    for (forms::BitBtn* button : {&BitBtn1, &BitBtn2}) {
        button->SetFontColor(forms::kNavy);
        button->tabStop = false;
    }
}

void TWarnMessages::ConnectEvents() {
    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { FormClose(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
}

std::array<forms::Label*, 15> TWarnMessages::Labels() {
    return {&Label1,  &Label3,  &Label5,  &Label6,  &Label7,  &Label8,  &Label9, &Label10,
            &Label11, &Label12, &Label13, &Label14, &Label15, &Label16, &Label17};
}

// The type has to be stored before ShowModal, because FormActivate chooses the label and buttons
// from it. FormActivate also sets the reply to false, so closing the dialog without a button
// counts as No.
bool TWarnMessages::Raise(Warning type) {
    warningType = type;
    ShowModal();
    return warningReply;
}

forms::Label& TWarnMessages::LabelOf(Warning type) {
    switch (type) {
        case Warning::NotAccessible: return Label1;
        case Warning::NotATextWindow: return Label3;
        case Warning::NoBlock: return Label5;
        case Warning::NoPassphraseFits: return Label6;
        case Warning::TooLong: return Label7;
        case Warning::NothingCaptured: return Label8;
        case Warning::NotResponding: return Label9;
        case Warning::NoNameSelected: return Label11;
        case Warning::DamagedMessage: return Label12;
        case Warning::ClipboardInUse: return Label13;
        case Warning::NotReadWhole: return Label14;
        case Warning::FieldTakesNoBlock: return Label15;
        case Warning::SealedNotOpened: return Label16;
        case Warning::SealedCostRefused: return Label17;
        case Warning::NeedsUnicode: break;
    }
    return Label10;
}

void TWarnMessages::FormActivate() {
    Platform& platform = program_.Services().platform;
    TForm1& main = program_.Form1();
    platform.ConfineCursor(std::nullopt);
    main.SetTopmost(false);
    SetTopmost(true);
    main.Hide();
    main.StartWarningIndicator();

    // Back to the Yes and No layout first: the previous warning may have left its label showing, a
    // single OK button in the middle and a reply of true.
    for (forms::Label* label : Labels()) label->Hide();
    BitBtn1.SetPosition(kTwoButtonLeft, BitBtn1.Top());
    BitBtn1.SetCaption("Yes");
    BitBtn2.Show();
    warningReply = false;

    // The limit is put in from kMessageLimit, so the wording follows the constant when it changes.
    if (warningType == Warning::TooLong)
        Label7.SetCaption("Message text can not exceed aproximately " + std::to_string(kMessageLimit) + " characters!");
    LabelOf(warningType).Show();
    if (warningType != Warning::NotATextWindow && warningType != Warning::NeedsUnicode) {
        BitBtn1.SetCaption("OK");
        BitBtn1.SetPosition(kOneButtonLeft, BitBtn1.Top());
        BitBtn2.Hide();
    }
    main.ClearPendingOperations();
    platform.SetCursorPosition({Left() + kPointerOffset.x, Top() + kPointerOffset.y});
}

void TWarnMessages::BitBtn1Click() {
    warningReply = true;
    Close();
}

void TWarnMessages::BitBtn2Click() {
    warningReply = false;
    Close();
}

// The main window comes back, unless the parameters dialog, or a dialog it
// opened (register mode's warning comes over the register dialog), is still
// up: that keeps it hidden and shows it when it closes.
void TWarnMessages::FormClose() {
    SetTopmost(false);
    if (!program_.Parameters().IsModal()) program_.Form1().Show();
}

}  // namespace mv::ui
