#pragma once
// The desktop program: its state (program_model.h), its seven windows,
// created once at start in a fixed order and kept until it ends, and what they
// share (the toolkit, the platform, the mouse hook, the data folder and the
// store key). The windows meet here and through each other's named methods,
// never through each other's controls.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "forms/application.h"
#include "forms/toolkit.h"
#include "platform/global_hotkeys.h"
#include "platform/mouse_hook.h"
#include "platform/platform.h"
#include "ui/help_topic.h"
#include "ops/sealed_key_ring.h"
#include "ui/program_model.h"

namespace mv::ui {

class TForm1;
class TPassphrase;
class TParameters;
class THelp;
class TRegisterWindow;
class TWarnMessages;
class TMVDisplay;

struct ProgramServices {
    forms::Toolkit& toolkit;
    Platform& platform;
    MouseHook& hook;
    GlobalHotkeys& hotkeys;
    // The application title: the executable's file name without its extension.
    std::string title;
    // Where the data files live: the executable's folder.
    std::filesystem::path dataFolder;
    std::string storeKey;
    // Told once, when the main window first shows: what the desktop allows
    // here (on Linux, a session without X11).
    std::optional<std::string> startNotice = std::nullopt;
};

class Program {
public:
    // Creates the seven windows in order; the main window's creation may end
    // the program at once (a second instance).
    explicit Program(ProgramServices services);
    ~Program();

    // Shows the main window and runs until it closes.
    void Run() { application_.Run(); }

    const ProgramServices& Services() const { return services_; }
    ProgramModel& Model() { return model_; }
    // The sealed form's keys of the table, derived in the background.
    SealedKeyRing& SealedKeys() { return sealedKeys_; }
    const ProgramModel& Model() const { return model_; }
    forms::Application& GetApplication() { return application_; }
    TForm1& Form1() { return *form1_; }
    TPassphrase& Passphrase() { return *passphrase_; }
    TParameters& Parameters() { return *parameters_; }
    THelp& Help() { return *help_; }
    TRegisterWindow& RegisterWindow() { return *registerWindow_; }
    TWarnMessages& WarnMessages() { return *warnMessages_; }
    TMVDisplay& MVDisplay() { return *mvDisplay_; }
    // The parameters, setup, register or help window is open.
    bool DialogOpen() const;

    // Opens the help window at `topic`; does nothing while an operation is
    // armed, whose next click must reach its target.
    void OpenHelp(HelpTopic topic);
    // A message box with the program's title: a warning with OK, or a
    // question with Yes and No, true after Yes.
    void Warn(const std::string& text, forms::MessageIcon icon = forms::MessageIcon::Warning);
    bool Ask(const std::string& text, forms::MessageIcon icon = forms::MessageIcon::Question);

private:
    ProgramServices services_;
    ProgramModel model_;
    // Declared before the windows, so that it goes, wiping the keys, after them.
    SealedKeyRing sealedKeys_;
    forms::Application application_;
    TForm1* form1_ = nullptr;
    TPassphrase* passphrase_ = nullptr;
    TParameters* parameters_ = nullptr;
    THelp* help_ = nullptr;
    TRegisterWindow* registerWindow_ = nullptr;
    TWarnMessages* warnMessages_ = nullptr;
    TMVDisplay* mvDisplay_ = nullptr;
};

}  // namespace mv::ui
