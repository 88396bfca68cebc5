#pragma once
// The parameters dialog. It holds the settings that its check boxes and
// delay field show (the plus button and the main window's position live in
// the main window); the controls themselves come with the dialog's own work.
// Closing it shows the main window again.

#include "forms/controls.h"
#include "forms/form.h"
#include "store/settings.h"

namespace mv::ui {

class Program;

class TParameters : public forms::Form {
public:
    explicit TParameters(Program& program);

    Settings settings;
    forms::BitBtn BitBtn1{this, "BitBtn1"};  // OK
};

}  // namespace mv::ui
