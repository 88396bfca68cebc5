#pragma once
// The desktop program: its seven windows, created once at start in a fixed
// order and kept until it ends, and what they share (the toolkit, the
// platform, the mouse hook, the data folder and the store key).

#include <filesystem>
#include <memory>
#include <string>

#include "platform/mouse_hook.h"
#include "platform/platform.h"
#include "forms/application.h"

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
    // The application title: the executable's file name without its extension.
    std::string title;
    // Where the data files live: the executable's folder.
    std::filesystem::path dataFolder;
    std::string storeKey;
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

private:
    ProgramServices services_;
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
