/*
 * Sets up an empty, captioned, topmost window of fixed size, centred on the screen.
 */
#include "ui/warn_messages.h"

#include "ui/program.h"

namespace mv::ui {

TWarnMessages::TWarnMessages(Program& program) : Form(program.Services().toolkit, "WarnMessages") {
    SetCaption("Warning");
    centredOnScreen = true;
    fixedSize = true;
    SetTopmost(true);
    SetBounds({0, 0, 433, 86});
}

}  // namespace mv::ui
