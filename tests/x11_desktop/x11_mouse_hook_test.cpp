// The mouse hook sees each click first and lets it go on: the clicked
// program still gets its click and its focus.
#include "platform/linux/x11_mouse_hook.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/linux/x11_hotkeys.h"
#include "support/environment.h"
#include "x11_desktop/test_desktop.h"

namespace mv {
namespace {

using test::ProbeWindow;
using test::PumpFor;
using test::PumpUntil;
using test::User;

constexpr WindowHandle kClicked = 42;

struct Report {
    WindowHandle form;
    std::uint32_t message;
    std::uintptr_t first;
    std::intptr_t second;
};

class X11MouseHookTest : public ::testing::Test {
protected:
    std::vector<ScreenPoint> asked;
    std::vector<Report> reports;
    X11MouseHook hook{[this](ScreenPoint point) {
                          asked.push_back(point);
                          return kClicked;
                      },
                      [this](WindowHandle form, std::uint32_t message, std::uintptr_t first, std::intptr_t second) {
                          reports.push_back({form, message, first, second});
                      }};
    User user;
};

TEST_F(X11MouseHookTest, ReportsTheClickedPointAndTheProgramStillGetsItsClickAndFocus) {
    ProbeWindow target(200, 150, test::kOtherProgram);
    ProbeWindow focused(200, 150, test::kOtherProgram);
    focused.Focus();
    ASSERT_FALSE(target.HasFocus());
    ASSERT_TRUE(hook.InstallHook(true, 0, test::kReportTo));
    EXPECT_TRUE(hook.IsHookSet());
    EXPECT_FALSE(hook.DecryptsFromClipboard());

    target.Forget();
    user.Click(target.Middle());
    ASSERT_TRUE(PumpUntil([&] { return !reports.empty(); })) << "no click reported";
    EXPECT_EQ(asked, std::vector<ScreenPoint>{target.Middle()});
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].form, test::kReportTo);
    EXPECT_EQ(reports[0].message, hook.ReportMessage());
    EXPECT_EQ(reports[0].second, static_cast<std::intptr_t>(kClicked));
    EXPECT_TRUE(target.Receives(ButtonPress)) << "the program lost its click";
    EXPECT_TRUE(target.Receives(ButtonRelease));
    EXPECT_TRUE(PumpUntil([&] { return target.HasFocus(); })) << "the click did not focus the program";

    hook.RemoveHook();
    EXPECT_FALSE(hook.IsHookSet());
    target.Forget();
    user.Click(target.Middle());
    EXPECT_TRUE(target.Receives(ButtonPress));
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(reports.size(), 1U) << "a removed hook reported a click";
}

TEST_F(X11MouseHookTest, TheTaskHookReportsOnlyClicksOnThisProcesssWindows) {
    ProbeWindow foreign(200, 150, test::kOtherProgram);
    ProbeWindow own(200, 150, static_cast<unsigned long>(getpid()));
    ASSERT_TRUE(hook.InstallHook(false, 0, test::kReportTo));
    user.Click(foreign.Middle());
    EXPECT_TRUE(foreign.Receives(ButtonPress));
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_TRUE(reports.empty()) << "a click on another program's window was reported";
    user.Click(own.Middle());
    ASSERT_TRUE(PumpUntil([&] { return !reports.empty(); }));
    EXPECT_EQ(asked, std::vector<ScreenPoint>{own.Middle()});
    EXPECT_TRUE(own.Receives(ButtonPress));
}

TEST_F(X11MouseHookTest, IsRefusedWhileAnotherProgramHoldsTheButton) {
    Display* other = user.Connection();
    XGrabButton(other, Button1, AnyModifier, DefaultRootWindow(other), False, ButtonPressMask, GrabModeAsync,
                GrabModeAsync, None, None);
    XSync(other, False);
    EXPECT_FALSE(hook.InstallHook(true, 0, test::kReportTo));
    EXPECT_FALSE(hook.IsHookSet());
    EXPECT_NE(hook.RefusalWarning(true).find("Another program holds the left mouse button"), std::string::npos)
        << hook.RefusalWarning(true);

    XUngrabButton(other, Button1, AnyModifier, DefaultRootWindow(other));
    XSync(other, False);
    EXPECT_TRUE(hook.InstallHook(true, 0, test::kReportTo));
}

// Wayland without Xwayland: no X display to grab on. The hook says so, and
// Decrypt takes the block from the clipboard; the hotkeys box says so too.
TEST(X11WithoutDisplay, TheHookIsRefusedInPlainWordsAndDecryptReadsTheClipboard) {
    const std::string display = std::getenv("DISPLAY");
    test::SetEnvironment("DISPLAY", ":65000");  // no server listens there
    X11MouseHook hook([](ScreenPoint) { return WindowHandle{0}; }, [](WindowHandle, std::uint32_t, std::uintptr_t,
                                                                      std::intptr_t) {});
    const bool installed = hook.InstallHook(true, 0, test::kReportTo);
    const X11Hotkeys hotkeys([](WindowHandle, std::uint32_t, std::uintptr_t, std::intptr_t) {});
    test::SetEnvironment("DISPLAY", display.c_str());

    EXPECT_FALSE(installed);
    EXPECT_FALSE(hook.IsHookSet());
    EXPECT_TRUE(hook.DecryptsFromClipboard());
    EXPECT_NE(hook.RefusalWarning(true).find("only on an X11 display"), std::string::npos) << hook.RefusalWarning(true);
    EXPECT_TRUE(hotkeys.Unavailable().has_value());
}

}  // namespace
}  // namespace mv
