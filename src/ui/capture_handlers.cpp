// The main window's handlers of a counted click and of the run that follows
// it. The decisions are the capture's (src/capture/); these handlers connect
// them with the windows: the warnings, the display, the register dialog.

#include "capture/operation_run.h"
#include "capture/pointer_steps.h"
#include "capture/register_check.h"
#include "armour/sealed_block.h"
#include "capture/write_back.h"
#include "common/windows1252.h"
#include "store/passphrase_store.h"
#include "store/table_text.h"
#include "ui/main_window.h"
#include "ui/display_window.h"
#include "ui/program.h"
#include "ui/register_dialog.h"
#include "ui/setup_dialog.h"
#include "ui/warning_dialog.h"

namespace mv::ui {

// A report that waited in the queue while the hook was removed (a click made
// while a window did not answer) is dropped: only a click that the user made
// on an armed operation is ever taken as its target.
void TForm1::ClickHandler(forms::WindowHandle clicked) {
    if (!program_.Services().hook.IsHookSet() || IsIgnoredWindow(clicked)) return;
    CaptureTarget(clicked, CaptureScope::WholeText);
}

void TForm1::CaptureTarget(forms::WindowHandle target, CaptureScope scope) {
    Platform& platform = program_.Services().platform;
    captureMethod_ = CaptureMethod::None;
    captureScope_ = scope;
    const std::string className = ReadClassName(platform, target);
    Edit1.SetText(className);
    captureList.clear();
    if (operation_.registerMode) {
        RegisterStep(className);
        return;
    }

    const ControlStyle style = platform.TextControlStyle(target);
    if (LeavesControlAlone(style, operation_.encryptPending)) {
        RemoveHookBtnClick();
        program_.WarnMessages().Raise(Warning::FieldTakesNoBlock);
        return;
    }
    singleLineTarget_ = style.singleLine;

    ClickCapture capture;
    try {
        capture = CaptureWindowText(platform, target, className, program_.Model().registeredEntries,
                                    DelaySeconds(), scope, userClipboard_);
    } catch (const std::exception& failure) {
        RemoveHookBtnClick();
        EndRun(failure);
        return;
    }
    TakeCapture(std::move(capture));
    // A hotkey's pointer may be anywhere, and its selection is the user's: it stays.
    if (scope == CaptureScope::WholeText)
        TakePointerSteps(platform, captureMethod_, operation_.encryptPending, CancelButtonRect());
    AwaitRun(target);
}

// No window was clicked: the run has no target, and the clipboard capture's
// method lets nothing be returned.
void TForm1::CaptureClipboardBlock() {
    captureScope_ = CaptureScope::WholeText;
    Edit1.SetText("");
    TakeCapture(CaptureClipboardText(program_.Services().platform));
    AwaitRun(0);
}

void TForm1::TakeCapture(ClickCapture capture) {
    captureMethod_ = capture.method;
    capturedByGetText_ = !capture.clipboardTimerMilliseconds;
    capturedSelection_ = std::move(capture.selection);
    captureList = std::move(capture.captureList);
    if (capture.clipboardTimerMilliseconds) Timer2.Start(*capture.clipboardTimerMilliseconds);
    RemoveHookBtnClick();
}

void TForm1::AwaitRun(forms::WindowHandle target) {
    if (captureMethod_ == CaptureMethod::None) {
        program_.WarnMessages().Raise(Warning::NotAccessible);
        return;
    }
    if (operation_.encryptPending || operation_.decryptPending) {
        targetWindow_ = target;
        Timer3.Start(OperationTimerMilliseconds(captureMethod_, DelaySeconds()));
    }
}

void TForm1::RegisterStep(const std::string& className) {
    RemoveHookBtnClick();
    TRegisterWindow& dialog = program_.RegisterWindow();
    dialog.RestoreFindButton();
    operation_.registerMode = false;
    // No window there, or gone meanwhile: an empty entry would fit none.
    if (className.empty()) {
        program_.WarnMessages().Raise(Warning::NothingCaptured);
        return;
    }
    if (LooksLikeNoTextWindow(className) && !program_.WarnMessages().Raise(Warning::NotATextWindow)) return;
    dialog.AppendEntry(className);
    operation_.indicatorMode = IndicatorMode::AfterRegistration;
    Timer1.Start(kIndicatorInterval);
}

void TForm1::Timer2Timer() {
    Timer2.Stop();
    Platform& platform = program_.Services().platform;
    captureList = SplitLines(platform.ClipboardText().value_or(""));
    // A hotkey's copy brings nothing when nothing was selected: the whole
    // text then, as a click takes it, and the run waits for its copy.
    if (captureList.empty() && captureScope_ == CaptureScope::Selection) {
        captureScope_ = CaptureScope::WholeText;
        SendCopyKeys(platform, CaptureScope::WholeText);
        Timer2.Start(DelaySeconds() * 1000);
        Timer3.Start(OperationTimerMilliseconds(captureMethod_, DelaySeconds()));
    }
}

void TForm1::Timer3Timer() {
    Timer3.Stop();
    // Under an open dialog the run waits: its closing steps could end the
    // program and drop the dialog's unsaved edits.
    if (program_.DialogOpen()) {
        Timer3.Start(kRunRetryInterval);
        return;
    }
    RestartLockTimer();
    // A keystroke capture with superscript two waits as long as its clipboard
    // timer: the run must see the copied text whichever fires first.
    if (Timer2.Running()) {
        Timer2Timer();
        if (Timer3.Running()) return;  // the copy is made again, of the whole text
    }

    // A sealed block waits for the table's keys, and the title says how far they are.
    std::optional<SealedKeyTable> sealedKeys;
    const SecretList tablePassphrases = StoredPassphrases(program_.Model().table);
    if (operation_.decryptPending && HoldsSealedBlock(JoinLines(captureList))) {
        // A table changed since its keys were derived has its keys derived anew.
        if (!program_.SealedKeys().IsFor(tablePassphrases.values)) program_.SealedKeys().Derive(tablePassphrases.values);
        const SealedKeyRing::Status status = program_.SealedKeys().CurrentStatus();
        ShowKeyProgress(status);
        if (!status.Ready()) {
            Timer3.Start(kRunRetryInterval);
            return;
        }
        sealedKeys = program_.SealedKeys().Table();
    }

    const Settings& settings = program_.Model().settings;
    // Copied straight into the wiped list: a braced list would leave a copy behind unwiped.
    IdentificationLists lists{{armedIdentification_}, {}, {armedForm_}};
    lists.passphrases.values.push_back(armedPassphrase_);
    const PendingOperation pending = operation_.encryptPending   ? PendingOperation::Encrypt
                                     : operation_.decryptPending ? PendingOperation::Decrypt
                                                                 : PendingOperation::None;
    RunRequest request{.pending = pending,
                       .captureList = captureList,
                       .method = captureMethod_,
                       .capturedByGetText = capturedByGetText_,
                       .selection = capturedSelection_,
                       .copiedSelection = CopiedSelection(),
                       .target = targetWindow_,
                       .singleLineTarget = singleLineTarget_,
                       .selectedPosition = 0,
                       .identificationOption = settings.identificationOption,
                       .browserOption = settings.browserOption,
                       .lists = lists,
                       .tablePassphrases = tablePassphrases.values,
                       .sealedKeys = sealedKeys ? &*sealedKeys : nullptr};
    RunOutcome outcome;
    try {
        outcome = RunOperation(program_.Services().platform, operations_, request);
        // Asked while the run still holds the clipboard: a Yes may paste.
        if (outcome.warning == Warning::NeedsUnicode && program_.WarnMessages().Raise(Warning::NeedsUnicode)) {
            GiveFocusBack(program_.Services().platform, targetWindow_);
            request.allowUnicodeForm = true;
            outcome = RunOperation(program_.Services().platform, operations_, request);
        }
    } catch (const std::exception& failure) {
        EndRun(failure);
        return;
    }
    // Before the display window: what the user copies from it is theirs to keep.
    PutBackUserClipboard();
    if (outcome.warning && outcome.warning != Warning::NeedsUnicode) program_.WarnMessages().Raise(*outcome.warning);
    if (outcome.sealedPosition) SwitchRowToSealed(tablePassphrases.values.at(*outcome.sealedPosition));
    if (outcome.displayText) program_.MVDisplay().ShowResult(*outcome.displayText, outcome.displayForm);
    if (!outcome.closingSteps) return;
    EndOperation();
    EndUnlessKeptRunning();
}

void TForm1::EndOperation() {
    ClearPendingOperations();
    program_.Services().platform.ConfineCursor(std::nullopt);
    operations_.ScrubWorkingFiles();
}

void TForm1::SwitchRowToSealed(const SecretText& storedPassphrase) {
    PassphraseTable& table = program_.Model().table;
    for (std::size_t row = 1; row < table.RowCount(); ++row) {
        if (!FitsWindows1252(table.Cell(row, kPassphraseColumn)) ||
            SecretText(Utf8ToWindows1252(table.Cell(row, kPassphraseColumn))) != storedPassphrase)
            continue;
        if (table.Form(row) == MessageForm::Sealed) return;
        table.SetForm(row, MessageForm::Sealed);
        PassphraseStore(program_.Services().dataFolder, program_.Services().storeKey).SaveGrid(StoredTable(table));
        program_.Passphrase().LoadListBoxs();
        program_.Warn("The message was sealed with the passphrase of \"" + std::string(table.Cell(row, kIdentificationColumn)) +
                          "\": that correspondent reads the sealed form, and messages to them are sealed from now on.",
                      forms::MessageIcon::Information);
        return;
    }
}

void TForm1::PutBackUserClipboard() {
    if (!userClipboard_) return;
    program_.Services().platform.RestoreClipboard(*userClipboard_);
    userClipboard_.reset();
}

namespace {

// The failures of other programs' windows and of the clipboard, which the
// warning dialog reports; the others are errors.
std::optional<Warning> WarningFor(const std::exception& failure) {
    if (dynamic_cast<const WindowNotResponding*>(&failure) != nullptr) return Warning::NotResponding;
    if (dynamic_cast<const ClipboardUnavailable*>(&failure) != nullptr) return Warning::ClipboardInUse;
    if (dynamic_cast<const TextNotReadWhole*>(&failure) != nullptr) return Warning::NotReadWhole;
    return std::nullopt;
}

}  // namespace

// Nothing was written into the window when a run fails: the capture and the
// run write only after everything else has succeeded.
void TForm1::EndRun(const std::exception& failure) {
    Timer2.Stop();
    Timer3.Stop();
    EndOperation();
    PutBackUserClipboard();
    if (const std::optional<Warning> warning = WarningFor(failure)) {
        program_.WarnMessages().Raise(*warning);
        return;
    }
    GetToolkit().ReportError(std::string(failure.what()));
}

ScreenRect TForm1::CancelButtonRect() const {
    const int left = Left() + SpeedButton2.Left();
    const int top = Top() + SpeedButton2.Top();
    return {left, top, left + SpeedButton2.Width(), top + SpeedButton2.Height()};
}

int TForm1::DelaySeconds() const { return program_.Model().settings.DelaySeconds(); }

}  // namespace mv::ui
