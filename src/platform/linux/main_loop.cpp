#include "platform/linux/main_loop.h"

#include <glib.h>

namespace mv {

// Always queued, never run at once: g_main_context_invoke would run the task
// on the calling thread whenever no loop holds the main context, as between
// two of the forms' steps of the loop.
void RunOnMainLoop(std::function<void()> task) {
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
            (*static_cast<std::function<void()>*>(data))();
            return G_SOURCE_REMOVE;
        },
        new std::function<void()>(std::move(task)), [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace mv
