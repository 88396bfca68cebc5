#include "ui/help_window.h"

#include "ui/program.h"

namespace mv::ui {

THelp::THelp(Program& program) : Form(program.Services().toolkit, "Help") {
    MakeDialogFrame("Help", 519, 425);
    SetColor(forms::SystemButtonFaceColor());
    SetTopmost(true);
    TabControl1.SetBounds({1, 1, 518, 424});
    TabControl1.tabs = {"Main Window", "Control Window", "Names/Passphrases Window", "Register Window", "Disclaimer",
                        "About"};
    BitBtn2.SetCaption("OK");
    BitBtn2.SetBounds({221, 385, 75, 23});
    BitBtn2.tabStop = false;
    BitBtn2.modalResult = forms::kModalOk;
}

void THelp::ShowTopic(int tab) {
    TabControl1.SetTabIndex(tab);
    ShowModal();
}

}  // namespace mv::ui
