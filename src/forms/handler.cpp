/*
 * Calls a handler, if one is set, and passes the text of a std::runtime_error to the toolkit.
 */
#include "forms/handler.h"

#include <stdexcept>

#include "forms/toolkit.h"

namespace mv::forms {

void RunHandler(Toolkit& toolkit, const std::function<void()>& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const std::runtime_error& failure) {
        toolkit.ReportError(failure.what());
    }
}

}  // namespace mv::forms
