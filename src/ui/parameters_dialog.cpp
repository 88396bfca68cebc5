#include "ui/parameters_dialog.h"

#include "ui/main_window.h"
#include "ui/program.h"

namespace mv::ui {

TParameters::TParameters(Program& program) : Form(program.Services().toolkit, "Parameters") {
    MakeDialogFrame("Parameters", 300, 120);
    BitBtn1.SetCaption("OK");
    BitBtn1.SetBounds({112, 84, 75, 25});
    BitBtn1.modalResult = forms::kModalOk;
    OnClose = [&program] { program.Form1().Show(); };
}

}  // namespace mv::ui
