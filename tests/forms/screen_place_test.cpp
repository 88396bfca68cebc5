/*
 * Checks where a window is placed for a given set of monitors: one that is still reachable keeps
 * its place, and any other is moved onto the nearest monitor with its size unchanged. Bounds hold
 * left, top, width and height.
 */
#include "forms/screen_place.h"

#include <gtest/gtest.h>

#include <vector>

namespace mv::forms {
namespace {

// Two monitors side by side, the left one with a task bar at its foot.
const Bounds kLeftMonitor{0, 0, 1280, 984};
// Its top lies above the left monitor's and its foot is at -200 + 768 = 568, so negative tops can
// be on screen and the area below 568 is a gap.
const Bounds kRightMonitor{1280, -200, 1024, 768};

// Reachable takes 24 pixels: a left of -138 plus the width 162 shows 24, while -139 shows 23 and
// moves the window. Far right gives 1280 + 1024 - 162 = 2142. A window too wide keeps its left
// edge on the monitor.
TEST(ScreenPlace, AWindowOffEveryMonitorComesWhollyOntoTheNearestOne) {
    const struct {
        const char* what;
        Bounds window;
        Bounds placed;
    } cases[] = {
        {"wholly on the left monitor", {321, 131, 162, 294}, {321, 131, 162, 294}},
        {"on the right monitor, above the left one's top", {1500, -150, 162, 294}, {1500, -150, 162, 294}},
        {"across both", {1200, 100, 162, 294}, {1200, 100, 162, 294}},
        {"partly off, the reachable part left", {-138, 960, 162, 294}, {-138, 960, 162, 294}},
        {"23 pixels in: not reachable", {-139, 100, 162, 294}, {0, 100, 162, 294}},
        {"far up and left", {-5000, -5000, 162, 294}, {0, 0, 162, 294}},
        {"far right: nearest is the right monitor", {9000, 100, 162, 294}, {2142, 100, 162, 294}},
        {"below the left monitor", {600, 3000, 162, 294}, {600, 690, 162, 294}},
        {"above the right monitor only", {1700, -900, 162, 294}, {1700, -200, 162, 294}},
        {"in the gap below the right monitor", {1600, 700, 162, 294}, {1600, 274, 162, 294}},
        {"larger than the nearest monitor", {-3000, 50, 1400, 294}, {0, 50, 1400, 294}},
        {"at the extremes of int", {-2147483647, 2147483000, 162, 294}, {0, 690, 162, 294}},
    };
    const std::vector<Bounds> monitors = {kLeftMonitor, kRightMonitor};
    for (const auto& c : cases) EXPECT_EQ(BroughtOnScreen(c.window, monitors), c.placed) << c.what;
}

TEST(ScreenPlace, EquallyNearMonitorsGiveTheFirstAndNoMonitorsLeaveThePlace) {
    const Bounds above{0, -1000, 800, 700};
    const Bounds below{0, 894, 800, 600};
    const Bounds between{100, 150, 162, 294};  // 450 pixels from each
    // The order of the list breaks the tie; the window's foot goes to -300, so its top is -300 -
    // 294 = -594.
    EXPECT_EQ(BroughtOnScreen(between, std::vector<Bounds>{above, below}), (Bounds{100, -594, 162, 294}));
    EXPECT_EQ(BroughtOnScreen(between, std::vector<Bounds>{below, above}), (Bounds{100, 894, 162, 294}));
    EXPECT_EQ(BroughtOnScreen(between, std::vector<Bounds>{}), between);
}

}  // namespace
}  // namespace mv::forms
