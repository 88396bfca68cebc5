#pragma once
// Every event handler runs through RunHandler: a failure that ends a handler
// (input/output or conversion errors, std::runtime_error) is shown by the
// standard error report and the program goes on, as after any event.
// Programming errors (std::logic_error) are not caught.

#include <functional>

namespace mv::forms {

class Toolkit;

void RunHandler(Toolkit& toolkit, const std::function<void()>& handler);

}  // namespace mv::forms
