// A click on one of the program's own windows is known by the handle of the
// control under it, topmost first, and the hook's report reaches the form.
#include "forms/gtk3/own_widget_at.h"

#include <gtest/gtest.h>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/gtk3/form_messages.h"
#include "forms/gtk3/gtk3_toolkit.h"
#include "platform/linux/x11_mouse_hook.h"
#include "x11_desktop/test_desktop.h"

#include <gtk/gtk.h>

namespace mv::forms {
namespace {

using test::ProbeWindow;
using test::PumpFor;
using test::PumpUntil;

class HookedForm : public Form {
public:
    explicit HookedForm(Toolkit& toolkit) : Form(toolkit, "HookedForm") {
        SetBounds({60, 60, 320, 220});
        panel.SetBounds({10, 10, 200, 60});
        button.SetBounds({20, 15, 60, 30});
        button.SetCaption("Inside");
        list.SetBounds({10, 80, 150, 100});
        edit.SetBounds({170, 80, 100, 21});
        OnMessage = [this](std::uint32_t message, std::uintptr_t, std::intptr_t second) {
            messages.emplace_back(message, static_cast<WindowHandle>(second));
            return true;
        };
    }

    Panel panel{this, "Panel"};
    SpeedButton button{&panel, "Button"};
    ListBox list{this, "List"};
    Edit edit{this, "Name"};
    std::vector<std::pair<std::uint32_t, WindowHandle>> messages;
};

class OwnWidgetAtTest : public ::testing::Test {
protected:
    OwnWidgetAtTest() : toolkit("Marrowvane"), form(toolkit) {
        toolkit.Realize(form);
        form.Show();
        PumpUntil([&] { return gtk_widget_get_mapped(reinterpret_cast<GtkWidget*>(form.Handle())); });
        PumpFor(std::chrono::milliseconds(300));
    }

    // The desktop point of the control's client pixel (x, y).
    Point At(const Control& control, int x, int y) const {
        const Point origin = toolkit.ClientOrigin(control);
        return {origin.x + x, origin.y + y};
    }

    Gtk3Toolkit toolkit;
    HookedForm form;
};

TEST_F(OwnWidgetAtTest, APointGivesTheTopmostControlThere) {
    const struct {
        const char* where;
        Point point;
        WindowHandle expected;
    } cases[] = {
        {"a button on a panel", At(form.button, 30, 15), form.button.Handle()},
        {"the panel beside the button", At(form.panel, 150, 30), form.panel.Handle()},
        {"the list", At(form.list, 20, 50), form.list.Handle()},
        {"the edit field", At(form.edit, 50, 10), form.edit.Handle()},
        {"the form's own background", At(form, 300, 200), form.Handle()},
        {"the bare desktop", {1000, 740}, 0},
    };
    for (const auto& test : cases) EXPECT_EQ(OwnWidgetAt(test.point), test.expected) << test.where;
}

TEST_F(OwnWidgetAtTest, AnotherProgramsWindowAboveTheFormHidesIt) {
    const Point underneath = At(form.list, 20, 50);
    ProbeWindow above(1024, 768, test::kOtherProgram);  // the window manager fits it to the screen, over the form
    EXPECT_EQ(OwnWidgetAt(underneath), 0U);
}

TEST_F(OwnWidgetAtTest, TheHooksReportOfAClickReachesTheFormWithTheClickedControl) {
    X11MouseHook hook([](ScreenPoint point) { return OwnWidgetAt({point.x, point.y}); },
                      [](WindowHandle target, std::uint32_t message, std::uintptr_t first, std::intptr_t second) {
                          DeliverFormMessage(target, message, first, second);
                      });
    ASSERT_TRUE(hook.InstallHook(true, 0, form.Handle()));
    const Point point = At(form.edit, 50, 10);
    test::User().Click({point.x, point.y});
    ASSERT_TRUE(PumpUntil([&] { return !form.messages.empty(); })) << "the form got no report";
    EXPECT_EQ(form.messages[0], std::make_pair(hook.ReportMessage(), form.edit.Handle()));
    EXPECT_FALSE(DeliverFormMessage(form.edit.Handle(), hook.ReportMessage(), 0, 0)) << "a control is no form";
}

}  // namespace
}  // namespace mv::forms
