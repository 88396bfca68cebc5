#pragma once
// Which of the program's own controls lies at a desktop point, as the mouse
// hook needs it: the handle that the control's Handle() gives, so that a
// click on one of the program's windows is known for what it is.

#include "forms/control.h"
#include "forms/look.h"

namespace mv::forms {

// The control whose widget shows topmost at `point` (the forms' logical
// pixels), the nearest control around a widget of GTK's own (a form's child
// area, a button's label); 0 when none of the program's windows shows there.
// On the main loop, on an X11 display (0 elsewhere).
WindowHandle OwnWidgetAt(Point point);

}  // namespace mv::forms
