/*
 * Gives the display window its caption and a fixed size, 665 by 363, centred.
 */
#include "ui/mv_display.h"

#include "ui/program.h"

namespace mv::ui {

TMVDisplay::TMVDisplay(Program& program) : Form(program.Services().toolkit, "MVDisplay") {
    SetCaption("Marrowvane");
    centredOnScreen = true;
    fixedSize = true;
    SetBounds({0, 0, 665, 363});
}

}  // namespace mv::ui
