// The operation controller: a click on an identification arms an encryption,
// Decrypt a decryption; the next click on another window is captured, or
// Cancel forgets the operation. While armed, the indicator timer blinks a
// prompt with a period of two intervals.

#include "common/windows1252.h"
#include "forms/toolkit.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/register_window.h"
#include "ui/warn_messages.h"

namespace mv::ui {

// A new operation waits until the run of a captured one is over: the run
// would take the new pending flag for its own.
void TForm1::ListBox1Click() {
    if (ListBox1.ItemIndex() < 0 || Timer3.Running()) return;
    SpeedButton1.SetEnabled(false);
    operation.selectedPosition = ListBox1.ItemIndex();
    // The list shows the name in UTF-8; the block's begin line takes it in Windows-1252.
    armedIdentification_ = Utf8ToWindows1252(ListBox1.Items().at(static_cast<std::size_t>(operation.selectedPosition)));
    armedPassphrase_.text = ListBox2.Items().at(static_cast<std::size_t>(operation.selectedPosition));
    ListBox1.SetColor(forms::kYellow);
    operation.indicatorMode = 1;
    Timer1.Start(kIndicatorInterval);
    operation.blinkPhase = 1;
    operation.encryptPending = true;
    ListBox1.SetEnabled(false);
    operation.operationArmed = true;
    operation.decryptRefusal = true;
    InstallSystemHook();
}

void TForm1::SpeedButton1Click() {
    if (operation.decryptRefusal || Timer3.Running()) return;
    operation.indicatorMode = 2;
    operation.blinkPhase = 1;
    Timer1.Start(kIndicatorInterval);
    ListBox1.SetItemIndex(-1);
    Panel1.SetColor(kTitlePanelColor);
    ListBox1.SetEnabled(false);
    ListBox1.SetColor(forms::kNavy);
    operation.decryptPending = true;
    operation.operationArmed = true;
    operation.decryptRefusal = true;
    SetTopmost(true);
    InstallSystemHook();
}

void TForm1::RemoveHookBtnClick() {
    MouseHook& hook = program_.Services().hook;
    if (hook.IsHookSet()) {
        hook.RemoveHook();
        RefreshHookControls();
    }
    program_.Services().platform.SetPriority(Priority::Normal);
    Timer1.Stop();
    ListBox1.SetItemIndex(-1);
    Panel1.SetColor(kTitlePanelColor);
    ListBox1.SetColor(forms::SystemWindowColor());
    // Disabled and enabled again, so the list drops any click that waited while it was armed.
    ListBox1.SetEnabled(false);
    ListBox1.SetEnabled(true);
    EnableDecryptButton();
    Image3.Hide();
    operation.blinkPhase = 1;
    operation.operationArmed = false;
    operation.decryptRefusal = false;
}

void TForm1::SpeedButton2Click() {
    RemoveHookBtnClick();
    ListBox1.SetEnabled(false);
    ListBox1.SetEnabled(true);
    EnableDecryptButton();
    Image3.Hide();
    operation.registerMode = false;
    operation.blinkPhase = 1;
    operation.encryptPending = false;
    operation.decryptPending = false;
}

void TForm1::ArmRegisterMode() {
    operation.indicatorMode = 3;
    operation.blinkPhase = 1;
    Timer1.Start(kIndicatorInterval);
    operation.registerMode = true;
    InstallSystemHook();
}

void TForm1::EndRegisterMode() {
    if (!operation.registerMode) return;
    operation.registerMode = false;
    RemoveHookBtnClick();
}

void TForm1::StartWarningIndicator() {
    operation.indicatorMode = 4;
    Timer1.Start(kIndicatorInterval);
}

void TForm1::ClearPendingOperations() {
    operation.encryptPending = false;
    operation.decryptPending = false;
}

void TForm1::EnableDecryptButton() {
    SpeedButton1.SetEnabled(true);
    SpeedButton1.SetFontBold(false);
    SpeedButton1.SetFontColor(forms::kNavy);
}

void TForm1::SpeedButton10Click() { InitializeParameters("ParmUpdate"); }

void TForm1::Timer1Timer() {
    const bool firstPhase = operation.blinkPhase == 1;
    operation.blinkPhase = firstPhase ? 0 : 1;
    switch (operation.indicatorMode) {
        case 1:
            ListBox1.SetItemIndex(firstPhase ? operation.selectedPosition : -1);
            Panel1.SetColor(firstPhase ? kTitlePanelColor : forms::kRed);
            Image3.SetVisible(!firstPhase);
            break;
        case 2:
            SpeedButton1.SetFontBold(firstPhase);
            SpeedButton1.SetFontColor(firstPhase ? forms::kYellow : forms::kNavy);
            Panel1.SetColor(firstPhase ? kTitlePanelColor : forms::kRed);
            Image3.SetVisible(!firstPhase);
            break;
        case 3: {
            forms::BitBtn& findButton = program_.RegisterWindow().BitBtn3;
            findButton.SetCaption(firstPhase ? "Click On Window..." : kFindButtonCaption);
            findButton.SetFontBold(firstPhase);
            break;
        }
        case 4:
            // Keeps each window's place and size; the warning ends on top.
            SetTopmost(true);
            program_.RegisterWindow().SetTopmost(true);
            program_.WarnMessages().SetTopmost(true);
            Timer1.Stop();
            break;
        case 5:
            Timer1.Stop();
            break;
    }
}

}  // namespace mv::ui
