/*
 * Shows the registered window classes in a list box that serves as the working list. The
 * constructor fills it from the data folder, and AppendEntry later extends the list box alone,
 * leaving registeredWindows as it was loaded.
 */
#include "ui/register_window.h"

#include "forms/handler.h"
#include "ui/program.h"

namespace mv::ui {

TRegisterWindow::TRegisterWindow(Program& program) : Form(program.Services().toolkit, "RegisterWindow") {
    MakeDialogFrame("Register A Non-Standard Window", 290, 330);
    Panel1.SetCaption("Registered Windows");
    Panel1.SetBounds({8, 8, 274, 20});
    ListBox1.SetBounds({8, 28, 274, 160});
    BitBtn3.SetCaption("Find and Register Window...");
    BitBtn3.SetBounds({8, 264, 274, 25});
    BitBtn1.SetCaption("Save");
    BitBtn1.SetBounds({8, 296, 90, 25});
    BitBtn2.SetCaption("Cancel");
    BitBtn2.SetBounds({100, 296, 90, 25});
    SpeedButton1.SetCaption("Help");
    SpeedButton1.SetBounds({192, 296, 90, 25});
    for (forms::Control* control : Children()) control->SetFontColor(forms::kNavy);

    forms::RunHandler(GetToolkit(), [&] {
        // If Load throws, SetItems is not reached and the list box stays empty.
        registeredWindows.Load(program.Services().dataFolder);
        ListBox1.SetItems(registeredWindows.entries);
    });
}

void TRegisterWindow::RestoreFindButton() {
    BitBtn3.SetCaption("Find and Register Window...");
    BitBtn3.SetFontBold(false);
    BitBtn3.SetFontColor(forms::kNavy);
    BitBtn1.SetEnabled(true);
}

void TRegisterWindow::AppendEntry(const std::string& className) {
    std::vector<std::string> entries = ListBox1.Items();
    entries.push_back(className);
    ListBox1.SetItems(std::move(entries));
}

// The handles are listed by hand: a control added to this dialog must be added here too, or a
// click on it in register mode would count.
std::vector<forms::WindowHandle> TRegisterWindow::IgnoredWindows() const {
    return {Handle(),         Panel1.Handle(),  BitBtn1.Handle(),     BitBtn2.Handle(),
            BitBtn3.Handle(), ListBox1.Handle(), SpeedButton1.Handle()};
}

}  // namespace mv::ui
