// The operation controller: a click on an identification arms an encryption,
// Decrypt a decryption; the next click on another window is captured, or
// Cancel forgets the operation. While armed, the indicator timer blinks a
// prompt with a period of two intervals.

#include "common/windows1252.h"
#include "forms/toolkit.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/register_dialog.h"
#include "ui/warning_dialog.h"

namespace mv::ui {

void TForm1::ListBox1Click() {
    if (RunWaiting() || !TakeIdentification(ListBox1.ItemIndex())) return;
    SpeedButton1.SetEnabled(false);
    ListBox1.SetColor(forms::kYellow);
    operation_.indicatorMode = IndicatorMode::Encrypt;
    Timer1.Start(kIndicatorInterval);
    operation_.firstBlinkPhase = true;
    operation_.encryptPending = true;
    ListBox1.SetEnabled(false);
    operation_.operationArmed = true;
    operation_.decryptRefusal = true;
    InstallSystemHook();
}

bool TForm1::TakeIdentification(int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= ListBox1.Items().size()) return false;
    operation_.selectedPosition = position;
    // The list shows the name in UTF-8; the block's begin line takes it in Windows-1252.
    armedIdentification_ = Utf8ToWindows1252(ListBox1.Items().at(static_cast<std::size_t>(position)));
    armedPassphrase_ = ListBox2.values.at(static_cast<std::size_t>(position));
    const auto index = static_cast<std::size_t>(position);
    armedForm_ = index < listForms_.size() ? listForms_[index] : MessageForm::Classic;
    return true;
}

// The arrow keys choose the name that the hotkeys encrypt for; they arm nothing.
void TForm1::ListBox1KeySelect() { operation_.hotkeyPosition = ListBox1.ItemIndex(); }

// Escape cancels an armed operation as Cancel does; an encryption's name
// stays selected, as the name for the hotkeys.
void TForm1::FormEscape() {
    if (!operation_.operationArmed) return;
    if (operation_.encryptPending) operation_.hotkeyPosition = operation_.selectedPosition;
    SpeedButton2Click();
}

void TForm1::SpeedButton1Click() {
    if (operation_.decryptRefusal || RunWaiting()) return;
    operation_.indicatorMode = IndicatorMode::Decrypt;
    operation_.firstBlinkPhase = true;
    Timer1.Start(kIndicatorInterval);
    ListBox1.SetItemIndex(-1);
    Panel1.SetColor(kTitlePanelColor);
    ListBox1.SetEnabled(false);
    ListBox1.SetColor(forms::kNavy);
    operation_.decryptPending = true;
    operation_.operationArmed = true;
    operation_.decryptRefusal = true;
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
    // The name for the hotkeys shows, so that the user sees whom they encrypt for.
    if (operation_.hotkeyPosition != -1) ListBox1.SetItemIndex(operation_.hotkeyPosition);
    Panel1.SetColor(kTitlePanelColor);
    ListBox1.SetColor(forms::SystemWindowColor());
    // Disabled and enabled again, so the list drops any click that waited while it was armed.
    ListBox1.SetEnabled(false);
    ListBox1.SetEnabled(true);
    EnableDecryptButton();
    Image3.Hide();
    operation_.firstBlinkPhase = true;
    operation_.operationArmed = false;
    operation_.decryptRefusal = false;
}

void TForm1::SpeedButton2Click() {
    RemoveHookBtnClick();
    ListBox1.SetEnabled(false);
    ListBox1.SetEnabled(true);
    EnableDecryptButton();
    Image3.Hide();
    operation_.registerMode = false;
    operation_.firstBlinkPhase = true;
    operation_.encryptPending = false;
    operation_.decryptPending = false;
}

void TForm1::ArmRegisterMode() {
    operation_.indicatorMode = IndicatorMode::Register;
    operation_.firstBlinkPhase = true;
    Timer1.Start(kIndicatorInterval);
    operation_.registerMode = true;
    InstallSystemHook();
}

void TForm1::EndRegisterMode() {
    if (!operation_.registerMode) return;
    operation_.registerMode = false;
    RemoveHookBtnClick();
}

void TForm1::StartWarningIndicator() {
    operation_.indicatorMode = IndicatorMode::Warning;
    Timer1.Start(kIndicatorInterval);
}

void TForm1::ClearPendingOperations() {
    operation_.encryptPending = false;
    operation_.decryptPending = false;
}

void TForm1::EnableDecryptButton() {
    SpeedButton1.SetEnabled(true);
    SpeedButton1.SetFontBold(false);
    SpeedButton1.SetFontColor(forms::kNavy);
}

void TForm1::SpeedButton10Click() { InitializeParameters(ParametersMode::ParmUpdate); }

void TForm1::Timer1Timer() {
    const bool firstPhase = operation_.firstBlinkPhase;
    operation_.firstBlinkPhase = !firstPhase;
    switch (operation_.indicatorMode) {
        case IndicatorMode::Encrypt:
            ListBox1.SetItemIndex(firstPhase ? operation_.selectedPosition : -1);
            Panel1.SetColor(firstPhase ? kTitlePanelColor : forms::kRed);
            Image3.SetVisible(!firstPhase);
            break;
        case IndicatorMode::Decrypt:
            SpeedButton1.SetFontBold(firstPhase);
            SpeedButton1.SetFontColor(firstPhase ? forms::kYellow : forms::kNavy);
            Panel1.SetColor(firstPhase ? kTitlePanelColor : forms::kRed);
            Image3.SetVisible(!firstPhase);
            break;
        case IndicatorMode::Register:
            program_.RegisterWindow().BlinkFindButton(firstPhase);
            break;
        case IndicatorMode::Warning:
            // Keeps each window's place and size; the warning ends on top.
            SetTopmost(true);
            program_.RegisterWindow().SetTopmost(true);
            program_.WarnMessages().SetTopmost(true);
            Timer1.Stop();
            break;
        case IndicatorMode::AfterRegistration:
            Timer1.Stop();
            break;
    }
}

}  // namespace mv::ui
