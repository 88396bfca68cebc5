#pragma once
// The display window. Its result view and buttons come with the display's
// own work; until then it is an empty window created at start like every other.

#include "forms/form.h"

namespace mv::ui {

class Program;

class TMVDisplay : public forms::Form {
public:
    explicit TMVDisplay(Program& program);
};

}  // namespace mv::ui
