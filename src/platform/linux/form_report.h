#pragma once
// How the X11 hook and hotkeys hand a report to one of the program's forms:
// a function that the forms' backend gives, called on the main loop, with
// the form's handle and the message's number and parameters.

#include <cstdint>
#include <functional>

#include "platform/platform.h"

namespace mv {

using FormReport =
    std::function<void(WindowHandle form, std::uint32_t message, std::uintptr_t first, std::intptr_t second)>;

}  // namespace mv
