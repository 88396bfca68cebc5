// The main window's handlers of a counted click and of the run that follows
// it. The decisions are the capture's (src/capture/); these handlers connect
// them with the windows: the warnings, the display, the register dialog.

#include "capture/operation_run.h"
#include "capture/pointer_steps.h"
#include "capture/register_check.h"
#include "ui/main_window.h"
#include "ui/mv_display.h"
#include "ui/parameters_dialog.h"
#include "ui/passphrase_dialog.h"
#include "ui/program.h"
#include "ui/register_window.h"
#include "ui/warn_messages.h"

namespace mv::ui {

void TForm1::ClickHandler(forms::WindowHandle clicked) {
    if (IsIgnoredWindow(clicked)) return;  // the hook stays for the next click
    Platform& platform = program_.Services().platform;
    captureMethod_ = CaptureMethod::None;
    const std::string className = ReadClassName(platform, clicked);
    Edit1.SetText(className);
    platform.EmptyClipboard();
    captureList.clear();
    if (operation.registerMode) {
        RegisterStep(className);
        return;
    }

    ClickCapture capture =
        CaptureWindowText(platform, clicked, className, program_.RegisterWindow().RegisteredEntries(), DelaySeconds());
    captureMethod_ = capture.method;
    captureList = std::move(capture.captureList);
    if (capture.clipboardTimerMilliseconds) Timer2.Start(*capture.clipboardTimerMilliseconds);
    RemoveHookBtnClick();
    TakePointerSteps(platform, captureMethod_, operation.encryptPending, CancelButtonRect());
    if (captureMethod_ == CaptureMethod::None) {
        program_.WarnMessages().Raise(Warning::NotAccessible);
        return;
    }
    if (operation.encryptPending || operation.decryptPending) {
        targetWindow_ = clicked;
        Timer3.Start(OperationTimerMilliseconds(captureMethod_, DelaySeconds()));
    }
}

void TForm1::RegisterStep(const std::string& className) {
    RemoveHookBtnClick();
    TRegisterWindow& dialog = program_.RegisterWindow();
    dialog.RestoreFindButton();
    operation.registerMode = false;
    if (LooksLikeNoTextWindow(className) && !program_.WarnMessages().Raise(Warning::NotATextWindow)) return;
    dialog.AppendEntry(className);
    operation.indicatorMode = 5;
    Timer1.Start(kIndicatorInterval);
}

void TForm1::Timer2Timer() {
    Timer2.Stop();
    captureList = SplitLines(program_.Services().platform.ClipboardText().value_or(""));
}

void TForm1::Timer3Timer() {
    Timer3.Stop();
    // A keystroke capture with superscript two waits as long as its clipboard
    // timer: the run must see the copied text whichever fires first.
    if (Timer2.Running()) Timer2Timer();

    const TPassphrase& passphrases = program_.Passphrase();
    const Settings& settings = program_.Parameters().settings;
    const IdentificationLists lists{ListBox1.Items(), ListBox2.Items()};
    const std::vector<std::string> tablePassphrases = TablePassphrases(passphrases.table);
    RunOutcome outcome;
    try {
        outcome = RunOperation(program_.Services().platform, operations_,
                               {.encryptPending = operation.encryptPending,
                                .decryptPending = operation.decryptPending,
                                .captureList = captureList,
                                .method = captureMethod_,
                                .target = targetWindow_,
                                .selectedPosition = static_cast<std::size_t>(std::max(operation.selectedPosition, 0)),
                                .identificationOption = settings.identificationOption,
                                .browserOption = settings.browserOption,
                                .lists = lists,
                                .tablePassphrases = tablePassphrases});
    } catch (const std::runtime_error&) {
        // Nothing captured or decrypted may stay on disk.
        EndOperation();
        throw;
    }
    if (outcome.warning) program_.WarnMessages().Raise(*outcome.warning);
    if (outcome.displayText) program_.MVDisplay().ShowResult(*outcome.displayText);
    if (!outcome.closingSteps) return;
    EndOperation();
    if (!SpeedButton10.Down()) SpeedButton3Click();
}

void TForm1::EndOperation() {
    ClearPendingOperations();
    program_.Services().platform.ConfineCursor(std::nullopt);
    operations_.ScrubWorkingFiles();
}

ScreenRect TForm1::CancelButtonRect() const {
    const int left = Left() + SpeedButton2.Left();
    const int top = Top() + SpeedButton2.Top();
    return {left, top, left + SpeedButton2.Width(), top + SpeedButton2.Height()};
}

int TForm1::DelaySeconds() const { return program_.Parameters().settings.DelaySeconds(); }

}  // namespace mv::ui
