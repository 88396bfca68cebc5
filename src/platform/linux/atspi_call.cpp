#include "platform/linux/atspi_call.h"

#include <cstring>

#include "platform/platform.h"

namespace mv::atspi {

void ThrowOnError(GError*& error) {
    if (error == nullptr) return;
    // libatspi reports a call that ran out of time as an IPC error of its
    // bus layer ("timeout from dbind"), D-Bus itself as NoReply.
    const bool timedOut = error->message != nullptr &&
                          (std::strstr(error->message, "timeout") != nullptr ||
                           std::strstr(error->message, "NoReply") != nullptr ||
                           std::strstr(error->message, "Did not receive a reply") != nullptr);
    g_clear_error(&error);
    if (timedOut) throw WindowNotResponding();
    throw ObjectGone();
}

void EnsureAnswers(AtspiAccessible* object) {
    GError* error = nullptr;
    g_free(atspi_accessible_get_role_name(object, &error));
    ThrowOnError(error);
}

}  // namespace mv::atspi
