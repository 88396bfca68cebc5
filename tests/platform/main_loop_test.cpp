#include "platform/linux/main_loop.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <thread>

namespace mv {
namespace {

// Work handed over by another thread runs on the thread that steps the main
// loop, even when the hand-over falls between two steps, where no loop holds
// the main context (the forms step it one iteration at a time). Run on the
// thread that handed it over, a click's report would have that thread stop
// itself ("Resource deadlock avoided") and the forms touched off their thread.
TEST(MainLoopTest, WorkFromAnotherThreadRunsOnTheThreadOfTheLoop) {
    bool ran = false;
    std::thread::id ranOn;
    std::thread([&] {
        RunOnMainLoop([&] {
            ran = true;
            ranOn = std::this_thread::get_id();
        });
    }).join();
    for (int step = 0; step < 100 && !ran; ++step) g_main_context_iteration(nullptr, FALSE);
    ASSERT_TRUE(ran);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace mv
