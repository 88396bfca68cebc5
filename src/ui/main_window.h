#pragma once
// The main window: a small borderless panel that stays on top of all other
// windows. It lists the identifications, arms and cancels operations (the
// operation controller, operation_controller.cpp), installs and removes the
// mouse hook (main_window_hook.cpp), answers the hotkeys (hotkeys.cpp), opens
// the other windows and ends the program.

#include <exception>
#include <optional>
#include <string>

#include "capture/click_capture.h"
#include "capture/write_back.h"
#include "common/line_list.h"
#include "common/secret_text.h"
#include "ops/sealed_key_ring.h"
#include "forms/components.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "ops/operations.h"
#include "platform/global_hotkeys.h"
#include "store/identification_lists.h"
#include "ui/program_model.h"

namespace mv::ui {

class Program;

inline constexpr forms::Color kTitlePanelColor = forms::Rgb(192, 176, 144);
inline constexpr int kMainWindowWidth = 162;
inline constexpr int kMainWindowHeight = 294;
inline constexpr int kIndicatorInterval = 400;  // milliseconds
inline constexpr int kRunRetryInterval = 200;   // milliseconds, while a dialog keeps the run waiting

class TForm1 : public forms::Form {
public:
    explicit TForm1(Program& program);

    // Creation and start.
    void FormCreate();
    void FormActivate();
    void FormDestroy();
    // PgmStart reads prefs.mvd and applies every setting it can, reporting
    // what it cannot; ParmUpdate writes every setting to it.
    enum class ParametersMode { PgmStart, ParmUpdate };
    void InitializeParameters(ParametersMode mode);

    // The main window's own buttons.
    void Panel1MouseDown(forms::MouseButton button);
    void SpeedButton3Click();  // Quit
    void SpeedButton4Click();  // Control
    void SpeedButton5Click();  // Help
    void SpeedButton7Click() { SpeedButton3Click(); }
    void SpeedButton8Click();  // hide
    void RxTrayIcon1Click();
    void Quit1Click();
    void PasswordEnterClick();
    // The tray menu's "Lock", and the automatic lock when its minutes pass
    // with no operation: with the lock on and nothing under way, the store's
    // table and passphrases leave memory and the password panel covers the
    // window until the password brings them back. Otherwise nothing.
    void LockClick();
    void LockTimerTimer();
    // Starts the automatic lock's minutes again, or stops them while it is
    // off or the panel is up.
    void RestartLockTimer();

    // The operation controller.
    void ListBox1Click();
    void ListBox1KeySelect();  // the name for the hotkeys
    void FormEscape();  // cancels an armed operation
    void SpeedButton1Click();  // Decrypt
    void SpeedButton2Click();  // Cancel
    void SpeedButton10Click();  // plus
    void Timer1Timer();
    void RemoveHookBtnClick();  // the disarm step

    // The mouse hook.
    void SysHookBtnClick();
    void TaskHookBtnClick();
    void RefreshHookControls();
    // The hook's report of a click on `clicked` (capture_handlers.cpp).
    void ClickHandler(forms::WindowHandle clicked);
    void Timer2Timer();  // the clipboard
    void Timer3Timer();  // the operation run

    // The hotkeys (hotkeys.cpp): registered while the setting is on; a press
    // waits one delay, then captures the focused control of the foreground
    // window like a clicked one.
    void ApplyHotkeySetting();
    void HotkeyPressed(Hotkey hotkey);
    void Timer4Timer();  // the hotkey's delay
    // The register dialog's find button: the next click registers its window's class.
    void ArmRegisterMode();
    // The register dialog closed: register mode, if armed, ends unused.
    void EndRegisterMode();
    // The identifications in the list (UTF-8), and their passphrases in the
    // hidden list beside it (Windows-1252).
    void ShowIdentifications(IdentificationLists lists);
    // What the capture took from the clicked window, for Return.
    CapturedWindow CapturedTarget() const {
        return {targetWindow_, captureList, capturedByGetText_, capturedSelection_, CopiedSelection()};
    }
    // After an operation that went to the display window: the program ends,
    // unless the plus button is down or the hotkeys are on, which keep it
    // there for the next press.
    void EndUnlessKeptRunning();
    // The warning dialog's steps on the main window.
    void StartWarningIndicator();
    void ClearPendingOperations();

    bool Started() const { return started_; }
    // The captured text; emptied, not released, at Quit, since a run may still read it.
    LineList captureList;
    CaptureMethod LastCaptureMethod() const { return captureMethod_; }

    // The visible area, on the background picture. Tab goes from the control
    // declared last to the first (forms::Form::TabOrder), so the controls are
    // declared from the foot of the window up: Tab goes from the title panel
    // down, left to right.
    forms::Image Image1{this, "Image1"};
    forms::Panel Panel5{this, "Panel5"};
    forms::Panel Panel6{&Panel5, "Panel6"};
    forms::SpeedButton SpeedButton3{&Panel5, "SpeedButton3"};
    forms::SpeedButton SpeedButton5{&Panel5, "SpeedButton5"};
    forms::SpeedButton SpeedButton4{&Panel5, "SpeedButton4"};
    forms::ListBox ListBox1{this, "ListBox1"};
    forms::SpeedButton SpeedButton2{this, "SpeedButton2"};
    forms::SpeedButton SpeedButton1{this, "SpeedButton1"};
    forms::Panel Panel1{this, "Panel1"};
    forms::Image Image2{&Panel1, "Image2"};
    forms::Image Image3{&Panel1, "Image3"};
    forms::SpeedButton SpeedButton7{&Panel1, "SpeedButton7"};
    forms::SpeedButton SpeedButton8{&Panel1, "SpeedButton8"};
    forms::SpeedButton SpeedButton10{&Panel1, "SpeedButton10"};

    // Outside the visible area, and no tab stops. The text buffers are never
    // shown and get no window that another program could read.
    forms::Edit Edit1{this, "Edit1"};  // the class name of the last counted click
    forms::Memo Memo4{this, "Memo4"};
    forms::Memo Memo5{this, "Memo5"};
    // The hidden list: the passphrases beside ListBox1, position for position.
    // Not a control: they stay in locked memory and are never drawn.
    SecretList ListBox2;
    // The password panel; over the controls below the title panel while shown.
    forms::Panel Panel3{this, "Panel3"};
    forms::Label Label1{&Panel3, "Label1"};
    forms::SpeedButton SpeedButton6{&Panel3, "SpeedButton6"};
    forms::Edit umEdit2{&Panel3, "umEdit2"};
    forms::BitBtn SysHookBtn{this, "SysHookBtn"};
    forms::BitBtn TaskHookBtn{this, "TaskHookBtn"};
    forms::BitBtn RemoveHookBtn{this, "RemoveHookBtn"};
    forms::Label lblMousePos{this, "lblMousePos"};

    forms::Timer Timer1{*this, "Timer1"};  // the indicator
    forms::Timer Timer2{*this, "Timer2"};  // the clipboard
    forms::Timer Timer3{*this, "Timer3"};  // the operation
    forms::Timer Timer4{*this, "Timer4"};  // a hotkey's delay
    forms::Timer LockTimer{*this, "LockTimer"};  // the automatic lock
    forms::TrayIcon RxTrayIcon1{*this, "RxTrayIcon1"};

private:
    void LayOut();
    void ConnectEvents();
    // The password panel over the controls below the title panel, which
    // take neither clicks nor keys meanwhile; or out of the way.
    void CoverWithPasswordPanel(bool covered);
    // Reads prefs.mvd and shows its settings, the window's place brought on
    // screen; returns what could not be read, in words for the user.
    std::optional<std::string> LoadPreferences();
    bool IsIgnoredWindow(forms::WindowHandle window) const;
    // An operation armed or running, or one of the program's windows open.
    bool Occupied() const;
    void InstallSystemHook();
    void EnableDecryptButton();
    void RegisterStep(const std::string& className);
    // Captures the text of a clicked window, or of the focused control for a
    // hotkey, and starts the timers of the run.
    void CaptureTarget(forms::WindowHandle target, CaptureScope scope);
    // Decrypt where no click can be seen: the clipboard's text is the capture.
    void CaptureClipboardBlock();
    // Keeps what a capture took for the run, and disarms.
    void TakeCapture(ClickCapture capture);
    // Starts the run's timer on what was captured from `target`, or warns
    // that nothing was.
    void AwaitRun(forms::WindowHandle target);
    // Copies the identification at `position` and its passphrase for the
    // run; false when the list has no such position.
    bool TakeIdentification(int position);
    // A hotkey's keystroke capture copied the selection alone.
    bool CopiedSelection() const { return captureScope_ == CaptureScope::Selection && !capturedByGetText_; }
    // A captured operation waits for its run, or a hotkey's press for its
    // capture: a new operation would take the waiting one's pending flag.
    bool RunWaiting() const { return Timer3.Running() || Timer4.Running(); }
    ScreenRect CancelButtonRect() const;
    int DelaySeconds() const;
    // Clears the pending flags, scrubs the working store and releases the pointer.
    void EndOperation();
    // The first row whose passphrase opened a sealed block reads the sealed
    // form from now on: switched, saved, and said, once.
    void SwitchRowToSealed(const SecretText& storedPassphrase);
    // The title panel says how many of the table's keys are derived while a
    // Decrypt waits for them, and is the title again once they are.
    void ShowKeyProgress(const SealedKeyRing::Status& status);
    // Puts back what the clipboard held before the click, once.
    void PutBackUserClipboard();
    // Ends a run that failed before it wrote anything, and says why.
    void EndRun(const std::exception& failure);

    Program& program_;
    OperationState& operation_;  // the model's
    Operations operations_;
    CaptureMethod captureMethod_ = CaptureMethod::None;
    bool capturedByGetText_ = false;
    CaptureScope captureScope_ = CaptureScope::WholeText;
    // A hotkey's get-text capture of the selection alone: the text around it.
    std::optional<TextAroundSelection> capturedSelection_;
    bool singleLineTarget_ = false;
    forms::WindowHandle targetWindow_ = 0;
    // The identification and passphrase that the encryption was armed with:
    // the run uses them whatever happens to the list meanwhile.
    std::string armedIdentification_;
    SecretText armedPassphrase_;
    MessageForm armedForm_ = MessageForm::Classic;
    // The form of each name of the list, position for position.
    std::vector<MessageForm> listForms_;
    // The clipboard as it was before the capture emptied it.
    std::optional<ClipboardContents> userClipboard_;
    bool started_ = false;
    bool noTrayIconSaid_ = false;
    bool ended_ = false;
};

}  // namespace mv::ui
