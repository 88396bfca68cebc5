#pragma once
// The input box: a small modal form with a prompt, an edit field, OK and
// Cancel, the same on every backend that shows forms.

#include <optional>
#include <string>
#include <string_view>

#include "forms/toolkit.h"

namespace mv::forms {

// The text entered, or nullopt when the user cancels.
std::optional<std::string> RunInputBox(Toolkit& toolkit, std::string_view caption, std::string_view prompt,
                                       std::string_view initialText);

}  // namespace mv::forms
