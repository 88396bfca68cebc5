#pragma once
// The warning dialog. Its warnings come with the dialog's own work; until
// then it is an empty window created at start like every other.

#include "forms/form.h"

namespace mv::ui {

class Program;

class TWarnMessages : public forms::Form {
public:
    explicit TWarnMessages(Program& program);
};

}  // namespace mv::ui
