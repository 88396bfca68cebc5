/*
 * Creates the program's windows and gives them common message boxes. Each window receives this
 * Program and reaches the shared state and the other windows through it, so the constructor's
 * order matters: a window's pointer is null until its own creation has returned.
 */
#include "ui/program.h"

#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/display_window.h"
#include "ui/parameters_dialog.h"
#include "ui/setup_dialog.h"
#include "ui/register_dialog.h"
#include "ui/warning_dialog.h"

namespace mv::ui {

Program::Program(ProgramServices services)
    : services_(std::move(services)), application_(services_.toolkit, services_.title) {
    // TForm1's constructor runs while all seven pointers are still null, so it must not use the
    // window accessors.
    form1_ = &application_.CreateForm<TForm1>(*this);
    passphrase_ = &application_.CreateForm<TPassphrase>(*this);
    parameters_ = &application_.CreateForm<TParameters>(*this);
    help_ = &application_.CreateForm<THelp>(*this);
    registerWindow_ = &application_.CreateForm<TRegisterWindow>(*this);
    warnMessages_ = &application_.CreateForm<TWarnMessages>(*this);
    mvDisplay_ = &application_.CreateForm<TMVDisplay>(*this);
}

Program::~Program() = default;

void Program::OpenHelp(HelpTopic topic) {
    if (model_.operation.operationArmed) return;
    help_->ShowTopic(topic);
}

void Program::Warn(const std::string& text, forms::MessageIcon icon) {
    services_.toolkit.ShowMessage({services_.title, text, icon, forms::MessageButtons::Ok});
}

bool Program::Ask(const std::string& text, forms::MessageIcon icon) {
    // Any result other than Yes, however the box was closed, counts as No.
    return services_.toolkit.ShowMessage({services_.title, text, icon, forms::MessageButtons::YesNo}) ==
           forms::kModalYes;
}

bool Program::DialogOpen() const {
    return parameters_->Visible() || passphrase_->Visible() || registerWindow_->Visible() || help_->Visible();
}

}  // namespace mv::ui
