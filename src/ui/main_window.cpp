#include "ui/main_window.h"

#include <cctype>
#include <filesystem>
#include <optional>

#include "common/io_error.h"
#include "forms/control_place.h"
#include "forms/handler.h"
#include "forms/toolkit.h"
#include "ops/leftover_working_files.h"
#include "store/settings.h"
#include "ui/help_topic.h"
#include "ui/parameters_dialog.h"
#include "ui/setup_dialog.h"
#include "ui/pictures/pictures.h"
#include "ui/program.h"
#include "common/secure_wipe.h"
#include "ui/display_window.h"
#include "ui/warning_dialog.h"

namespace mv::ui {
namespace {

using forms::Bevel;
using forms::Bounds;

// "Marrowvane" and 32 spaces: the panel centres its caption, so the name shows at the left.
const std::string kTitleCaption = "Marrowvane" + std::string(32, ' ');
// Beyond the window's width of 162, so its edge cuts them off.
constexpr int kOutside = 180;  // left edge of the controls that are never seen

}  // namespace

// LayOut must come before FormCreate, which shows the tray icon with the picture, hint and menu
// set there. operation_ refers to the model's own state, not to a copy.
TForm1::TForm1(Program& program)
    : Form(program.Services().toolkit, "Form1"),
      program_(program),
      operation_(program.Model().operation),
      operations_(WorkingMemory()) {
    LayOut();
    ConnectEvents();
    FormCreate();
}

void TForm1::LayOut() {
    SetCaption("Marrowvane");
    borderless = true;
    SetTopmost(true);
    SetColor(forms::kWindowBackground);
    SetBounds({321, 131, kMainWindowWidth, kMainWindowHeight});

    forms::PlaceControls({
        {Image1, {0, 0, kMainWindowWidth, kMainWindowHeight}},
        {Panel1, {3, 3, 156, 18}, kTitleCaption},
        {Image2, {56, 7, 7, 5}},
        {Image3, {56, 7, 7, 5}},
        {SpeedButton10, {112, 2, 14, 14}},
        {SpeedButton8, {126, 2, 14, 14}},
        {SpeedButton7, {140, 2, 14, 14}},
        {SpeedButton1, {4, 21, 154, 19}, "Decrypt"},
        {SpeedButton2, {4, 40, 154, 18}, "Cancel"},
        {ListBox1, {4, 59, 154, 188}},
        {Panel5, {4, 249, 154, 42}},
        {Panel6, {2, 20, 150, 2}},
        {SpeedButton4, {1, 1, 76, 19}, "Control"},
        {SpeedButton5, {77, 1, 76, 19}, "Help"},
        {SpeedButton3, {1, 22, 152, 19}, "Quit"},
        // Outside the visible area.
        {Edit1, {kOutside, 0, 120, 21}},
        {Memo4, {kOutside, 68, 120, 40}},
        {Memo5, {kOutside, 112, 120, 40}},
        {Panel3, {kOutside, 156, 154, 270}},  // covers all below the title panel when shown
        {Label1, {8, 8, 138, 14}, "Enter Password:"},
        {umEdit2, {8, 26, 138, 21}},
        {SpeedButton6, {8, 52, 138, 21}, "Enter"},
        {SysHookBtn, {kOutside, 386, 120, 21}, "Set System Hook"},
        {TaskHookBtn, {kOutside, 410, 120, 21}, "Set Task Hook"},
        {RemoveHookBtn, {kOutside, 434, 120, 21}, "Remove Hook"},
        {lblMousePos, {kOutside, 458, 120, 14}},
    });

    Image1.SetPicture(MainBackground());
    Panel1.innerBevel = Bevel::Lowered;
    Panel1.SetColor(kTitlePanelColor);
    Panel1.SetFontColor(forms::kNavy);
    Image2.SetPicture(TitleMark());
    Image3.SetPicture(TitleMarkBlink());
    Image3.Hide();
    SpeedButton10.glyph = PlusGlyph();
    SpeedButton10.toggle = true;
    SpeedButton10.accessibleName = "Keep running";
    SpeedButton8.glyph = HideGlyph();
    SpeedButton8.accessibleName = "Hide to the notification area";
    SpeedButton7.glyph = CloseGlyph();
    SpeedButton7.accessibleName = "Quit";

    SpeedButton1.glyph = DecryptGlyph();
    SpeedButton1.hint = "Click 'Decrypt' and then click on the window \r\ncontaining the data to be decrypted.";
    SpeedButton2.glyph = CancelGlyph();
    SpeedButton2.hint = "Cancel a pending encrypt or decrypt operation.";

    ListBox1.SetColor(forms::SystemWindowColor());
    ListBox1.SetFontColor(forms::kNavy);
    ListBox1.itemHeight = 13;

    Panel5.innerBevel = Bevel::Lowered;
    Panel5.outerBevel = Bevel::Lowered;
    Panel6.innerBevel = Bevel::Lowered;
    SpeedButton4.glyph = ControlGlyph();
    SpeedButton4.hint = "Control parameters.";
    SpeedButton5.glyph = HelpGlyph();
    SpeedButton3.glyph = QuitGlyph();
    SpeedButton3.hint = "Quit program.";
    for (forms::SpeedButton* button : {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4, &SpeedButton5,
                                       &SpeedButton7, &SpeedButton8, &SpeedButton10, &SpeedButton6}) {
        button->SetFontColor(forms::kNavy);
        button->tabStop = true;
    }

    for (forms::Control* hidden : std::initializer_list<forms::Control*>{&Memo4, &Memo5})
        hidden->nativeWindow = false;
    Edit1.tabStop = false;
    for (forms::BitBtn* hook : {&SysHookBtn, &TaskHookBtn, &RemoveHookBtn}) hook->tabStop = false;
    Panel3.SetColor(forms::kWindowBackground);
    Label1.SetFontColor(forms::kNavy);
    umEdit2.passwordChar = '*';
    Panel3.Hide();

    RxTrayIcon1.icon = SmallProgramIcon();
    RxTrayIcon1.hint = "Marrowvane";
    RxTrayIcon1.menu.items = {{"Lock", [this] { LockClick(); }}, {"Quit", [this] { Quit1Click(); }}};
}

void TForm1::ConnectEvents() {
    OnActivate = [this] { FormActivate(); };
    OnDestroy = [this] { FormDestroy(); };
    OnEscape = [this] { FormEscape(); };
    // Alt+F4 is Quit: nothing while armed, the preferences saved.
    OnCloseRequest = [this] { SpeedButton3Click(); };
    OnMessage = [this](std::uint32_t message, std::uintptr_t first, std::intptr_t second) {
        if (message == program_.Services().hook.ReportMessage()) {
            ClickHandler(static_cast<forms::WindowHandle>(second));
            return true;
        }
        if (message == program_.Services().hotkeys.ReportMessage()) {
            HotkeyPressed(static_cast<Hotkey>(first));
            return true;
        }
        return false;
    };
    Panel1.OnMouseDown = [this](forms::MouseButton button) { Panel1MouseDown(button); };
    SpeedButton3.OnClick = [this] { SpeedButton3Click(); };
    SpeedButton4.OnClick = [this] { SpeedButton4Click(); };
    SpeedButton5.OnClick = [this] { SpeedButton5Click(); };
    SpeedButton7.OnClick = [this] { SpeedButton7Click(); };
    SpeedButton8.OnClick = [this] { SpeedButton8Click(); };
    SpeedButton6.OnClick = [this] { PasswordEnterClick(); };
    umEdit2.OnEnter = [this] { PasswordEnterClick(); };
    RxTrayIcon1.OnClick = [this] { RxTrayIcon1Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    ListBox1.OnKeySelect = [this] { ListBox1KeySelect(); };
    SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this] { SpeedButton2Click(); };
    SpeedButton10.OnClick = [this] { SpeedButton10Click(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
    LockTimer.OnTimer = [this] { LockTimerTimer(); };
    Timer2.OnTimer = [this] { Timer2Timer(); };
    Timer3.OnTimer = [this] { Timer3Timer(); };
    Timer4.OnTimer = [this] { Timer4Timer(); };
    SysHookBtn.OnClick = [this] { SysHookBtnClick(); };
    TaskHookBtn.OnClick = [this] { TaskHookBtnClick(); };
    RemoveHookBtn.OnClick = [this] { RemoveHookBtnClick(); };
}

void TForm1::FormCreate() {
    const ProgramServices& services = program_.Services();
    if (!services.platform.AcquireSingleInstance(services.title)) {
        std::string title = services.title;
        // The cast to unsigned char comes first because toupper is undefined for most negative
        // values, which a char above 127 has where char is signed.
        for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        program_.Warn("You can only have one instance of [" + title + "] running at one time.",
                      forms::MessageIcon::None);
        // The constructor still finishes after this. Returning here keeps a second instance from
        // scrubbing working files that the first may be using, and from adding a tray icon.
        GetToolkit().Terminate();
        return;
    }
    // A failed scrub is reported; the program starts all the same.
    forms::RunHandler(GetToolkit(), [&] { ScrubLeftoverWorkingFiles(WorkingFiles::In(services.dataFolder)); });
    SetClientSize(kMainWindowWidth, kMainWindowHeight);
    fixedSize = true;
    program_.GetApplication().hints = {forms::Rgb(255, 255, 204), 200, 9000};
    RefreshHookControls();
    RxTrayIcon1.Show();
}

void TForm1::FormActivate() {
    if (started_) return;
    // Damaged preferences are reported once the list shows: they keep no one from the store.
    const std::optional<std::string> preferencesProblem = LoadPreferences();
    program_.Passphrase().LoadGrid();
    program_.Passphrase().LoadListBoxs();
    started_ = true;
    if (program_.Model().table.lock.passwordProtect) {
        CoverWithPasswordPanel(true);
        umEdit2.SetFocus();
    }
    RestartLockTimer();
    if (preferencesProblem) GetToolkit().ReportError(*preferencesProblem);
    if (const std::optional<std::string>& notice = program_.Services().startNotice)
        program_.Warn(*notice, forms::MessageIcon::Information);
    ApplyHotkeySetting();
}

// Also cleans up after the tray menu's Quit, which can end the window while the hook is still set.
void TForm1::FormDestroy() {
    program_.Services().hotkeys.Unregister();
    MouseHook& hook = program_.Services().hook;
    while (hook.IsHookSet()) hook.RemoveHook();
}

void TForm1::InitializeParameters(ParametersMode mode) {
    if (mode == ParametersMode::PgmStart) {
        if (const std::optional<std::string> problem = LoadPreferences()) GetToolkit().ReportError(*problem);
        ApplyHotkeySetting();
        RestartLockTimer();
        return;
    }
    Settings& settings = program_.Model().settings;
    settings.plusButtonDown = SpeedButton10.Down();
    settings.windowLeft = Left();
    settings.windowTop = Top();
    settings.ParmUpdate(program_.Services().dataFolder);
    ApplyHotkeySetting();
    RestartLockTimer();
}

std::optional<std::string> TForm1::LoadPreferences() {
    const std::filesystem::path& folder = program_.Services().dataFolder;
    Settings& settings = program_.Model().settings;
    // A new installation may have no preferences yet: the defaults stay.
    if (!std::filesystem::exists(folder / kPreferencesFileName)) return std::nullopt;
    std::optional<std::string> problem;
    try {
        const PreferencesDamage damage = settings.PgmStart(folder);
        if (damage.Found()) problem = damage.Report();
    } catch (const IoError& unreadable) {
        // The controls are still set below, from whatever the settings hold, so an unreadable file
        // does not stop the start.
        problem = unreadable.what();
    }
    SpeedButton10.SetDown(settings.plusButtonDown);
    program_.Parameters().ShowSettings();
    SetPositionOnScreen(settings.windowLeft, settings.windowTop);
    return problem;
}

// The list may have changed: the name for the hotkeys is chosen anew.
void TForm1::ShowIdentifications(IdentificationLists lists) {
    ListBox1.SetItems(std::move(lists.identifications));
    ListBox2 = std::move(lists.passphrases);
    listForms_ = std::move(lists.forms);
    operation_.hotkeyPosition = -1;
}

void TForm1::ShowKeyProgress(const SealedKeyRing::Status& status) {
    Panel1.SetCaption(status.Ready() ? kTitleCaption
                                     : "Keys " + std::to_string(status.done) + " of " + std::to_string(status.total));
}

// Asks whether the hotkeys are registered, not whether the setting is on, since an unregistered
// key could not start another operation. SpeedButton3Click still refuses if an operation is armed.
void TForm1::EndUnlessKeptRunning() {
    if (!SpeedButton10.Down() && !program_.Services().hotkeys.Registered()) SpeedButton3Click();
}

void TForm1::Panel1MouseDown(forms::MouseButton) { GetToolkit().BeginMove(*this); }

void TForm1::SpeedButton3Click() {
    if (operation_.operationArmed || ended_) return;
    // Saved before ended_ is set: if the write throws, the window stays open and Quit can be tried
    // again.
    InitializeParameters(ParametersMode::ParmUpdate);
    captureList.clear();
    ended_ = true;
    Close();
}

// Unlike SpeedButton3Click, this ends the program even with an operation armed, and saves nothing.
// ended_ then makes a later SpeedButton3Click, such as one from EndUnlessKeptRunning, return at
// once.
void TForm1::Quit1Click() {
    ended_ = true;
    Close();
}

void TForm1::SpeedButton4Click() {
    // Hiding the window would take the blinking prompt and the Cancel button away from an armed
    // operation.
    if (operation_.operationArmed) return;
    Hide();
    program_.Parameters().ShowModal();
}

void TForm1::SpeedButton5Click() {
    program_.OpenHelp(kMainWindowTopic);
}

void TForm1::SpeedButton8Click() {
    if (operation_.operationArmed) return;
    // Hidden without an icon to click, the window could not be had back.
    if (!GetToolkit().TrayIconReachable(RxTrayIcon1)) {
        if (!noTrayIconSaid_)
            program_.Warn("No notification area shows Marrowvane's icon on this desktop, so the main window "
                          "stays in view: the hide button cannot hide it.");
        noTrayIconSaid_ = true;
        return;
    }
    Hide();
}

void TForm1::RxTrayIcon1Click() { Show(); }

void TForm1::CoverWithPasswordPanel(bool covered) {
    if (covered) {
        // At 4, 21 and 154 by 270, the panel reaches down to 291, the foot of Panel5 (249 + 42),
        // and leaves the title panel's buttons free.
        Panel3.SetPosition(4, 21);
        Panel3.Show();
    } else {
        Panel3.Hide();
        Panel3.SetPosition(kOutside, Panel3.Top());
    }
    for (forms::Control* below : std::initializer_list<forms::Control*>{&SpeedButton1, &SpeedButton2, &ListBox1, &Panel5})
        below->SetEnabled(!covered);
}

void TForm1::PasswordEnterClick() {
    if (program_.Passphrase().PasswordOpens(umEdit2.Text())) {
        CoverWithPasswordPanel(false);
        RestartLockTimer();
    } else {
        program_.Warn("Incorrect password!");
    }
}

bool TForm1::Occupied() const {
    const bool busy = operation_.operationArmed || operation_.registerMode || RunWaiting();
    return busy || program_.DialogOpen() || program_.WarnMessages().Visible() || program_.MVDisplay().Visible();
}

void TForm1::LockClick() {
    if (!program_.Model().table.lock.passwordProtect || Panel3.Visible() || Occupied()) return;
    LockTimer.Stop();
    program_.Passphrase().Shut();
    armedPassphrase_.Clear();
    ShowIdentifications({});
    umEdit2.SetText("");
    CoverWithPasswordPanel(true);
    if (Visible()) umEdit2.SetFocus();
    WipeStackBelow();
}

// Minutes with an operation or an open window under way do not count: they start again.
void TForm1::LockTimerTimer() {
    LockTimer.Stop();
    if (Occupied()) RestartLockTimer();
    else LockClick();
}

void TForm1::RestartLockTimer() {
    const int minutes = program_.Model().settings.autoLockMinutes;
    if (minutes == 0 || Panel3.Visible()) LockTimer.Stop();
    else LockTimer.Start(minutes * 60 * 1000);
}

}  // namespace mv::ui
