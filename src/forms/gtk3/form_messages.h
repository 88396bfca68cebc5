#pragma once
// Messages that come from outside the forms (the mouse hook's report, a
// hotkey) delivered to a form, as a window message reaches a form on Windows.

#include <cstdint>

#include "forms/control.h"

namespace mv::forms {

// Hands the message to the form whose Handle() is `form`, through
// Form::HandleMessage; false when no live form has that handle (it closed
// while the message was on its way). On the main loop.
bool DeliverFormMessage(WindowHandle form, std::uint32_t message, std::uintptr_t first, std::intptr_t second);

}  // namespace mv::forms
