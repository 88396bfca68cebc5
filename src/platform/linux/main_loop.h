#pragma once
// Work handed from another thread to GTK's main loop, where the forms and
// every GTK and accessibility call live.

#include <functional>

namespace mv {

// Runs `task` on the main loop once it gets there; safe from any thread.
void RunOnMainLoop(std::function<void()> task);

}  // namespace mv
