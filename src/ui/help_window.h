#pragma once
// The help window: a tab strip of topics and an OK button. The topics' texts
// and pictures come with the help window's own work.

#include "forms/controls.h"
#include "forms/form.h"

namespace mv::ui {

class Program;

class THelp : public forms::Form {
public:
    explicit THelp(Program& program);

    // Opens the window modally at tab `tab` (0 "Main Window" ...).
    void ShowTopic(int tab);

    forms::TabStrip TabControl1{this, "TabControl1"};
    forms::BitBtn BitBtn2{this, "BitBtn2"};  // OK
};

}  // namespace mv::ui
