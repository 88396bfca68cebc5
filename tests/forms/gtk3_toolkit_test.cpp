// The GTK 3 backend on a virtual display of the test's own: the model's state
// reaches the widgets at the model's pixels, and real input (XTest, through
// xdotool) reaches the model.
#include "forms/gtk3/gtk3_toolkit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "forms/gtk3/drawing.h"
#include "forms/gtk3/look_css.h"
#include "forms/text_printer.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <gtk/gtk.h>
#include <gdk/gdkx.h>

namespace mv::forms {
namespace {

class DisplayEnvironment : public ::testing::Environment {
public:
    void SetUp() override { display_ = std::make_unique<test::VirtualDisplay>(1280, 1024); }
    void TearDown() override { display_.reset(); }

private:
    std::unique_ptr<test::VirtualDisplay> display_;
};
[[maybe_unused]] ::testing::Environment* const kDisplay = ::testing::AddGlobalTestEnvironment(new DisplayEnvironment);

class TestForm : public Form {
public:
    explicit TestForm(Toolkit& toolkit) : Form(toolkit, "TestForm") {
        SetBounds({120, 100, 320, 240});
        SetCaption("Test form");
        panel.SetBounds({10, 10, 200, 60});
        panel.SetCaption("Panel");
        toggle.SetBounds({20, 15, 60, 30});
        toggle.toggle = true;
        toggle.SetCaption("Toggle");
        list.SetBounds({10, 80, 150, 100});
        list.itemHeight = 16;
        edit.SetBounds({170, 80, 100, 21});
        edit.maxLength = 5;
        named.SetBounds({220, 15, 30, 30});
        named.tabStop = true;
        named.accessibleName = "Keep running";
        label.SetBounds({170, 110, 140, 16});
        label.SetCaption("Label");
        box.SetBounds({170, 130, 140, 20});
        box.SetCaption("Check");
        number.SetBounds({170, 160, 40, 21});
        ok.SetBounds({230, 200, 80, 25});
        ok.SetCaption("OK");
        ok.modalResult = kModalOk;
    }

    Panel panel{this, "Panel"};
    SpeedButton toggle{&panel, "Toggle"};
    ListBox list{this, "List"};
    Edit edit{this, "Name"};
    SpeedButton named{this, "Named"};  // no caption: a glyph's place
    Label label{this, "Label"};
    CheckBox box{this, "Box"};
    NumberEdit number{this, "Number"};
    BitBtn ok{this, "OK"};
    Timer timer{*this, "Ticker"};
};

// A form whose Cancel button takes the Escape key.
class CancelForm : public Form {
public:
    explicit CancelForm(Toolkit& toolkit) : Form(toolkit, "CancelForm") {
        SetBounds({500, 150, 200, 100});
        cancel.SetBounds({60, 30, 80, 30});
        cancel.SetCaption("Cancel");
        cancel.modalResult = kModalCancel;
    }

    BitBtn cancel{this, "Cancel"};
};

// The grid, the tabs and the multi-line texts.
class TableForm : public Form {
public:
    explicit TableForm(Toolkit& toolkit) : Form(toolkit, "TableForm") {
        SetBounds({480, 100, 400, 400});
        tabs.tabs = {"One", "Two"};
        tabs.SetBounds({10, 10, 200, 30});
        grid.SetBounds({10, 50, 260, 120});
        grid.columnWidth = 120;
        grid.rowHeight = 16;
        grid.SetCells(2, {{"Identification", "Passphrase"}, {"Alice", "apple"}, {"Bob", "banana"}});
        view.SetBounds({10, 180, 200, 100});
        view.readOnly = false;
        memo.SetBounds({220, 180, 170, 100});
    }

    TabStrip tabs{this, "Tabs"};
    StringGrid grid{this, "Grid"};
    RichView view{this, "View"};
    Memo memo{this, "Memo"};
};

GtkWidget* WidgetOf(const Control& control) { return reinterpret_cast<GtkWidget*>(control.Handle()); }

void PumpFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        PumpFor(std::chrono::milliseconds(10));
    }
    return true;
}

// Without a window manager, nothing gives a new window the keyboard: the
// test does, as a window manager would, once the window can take it.
void FocusWindow(GtkWidget* window) {
    GdkWindow* native = gtk_widget_get_window(window);
    ASSERT_TRUE(PumpUntil([&] { return native != nullptr && gdk_window_is_viewable(native); }));
    ASSERT_TRUE(PumpUntil([&] {
        XSetInputFocus(GDK_WINDOW_XDISPLAY(native), GDK_WINDOW_XID(native), RevertToParent, CurrentTime);
        XSync(GDK_WINDOW_XDISPLAY(native), False);
        PumpFor(std::chrono::milliseconds(20));
        return gtk_window_has_toplevel_focus(GTK_WINDOW(window)) != 0;
    }));
}

void Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> command = {"xdotool", "key", "--delay", "30"};
    command.insert(command.end(), keys.begin(), keys.end());
    ASSERT_EQ(test::RunTool(command), 0);
    PumpFor(std::chrono::milliseconds(100));
}

void TypeText(const std::string& text) {
    ASSERT_EQ(test::RunTool({"xdotool", "type", "--delay", "30", text}), 0);
    PumpFor(std::chrono::milliseconds(100));
}

// A click at the screen point of the control's client pixel (x, y).
void ClickAt(const Toolkit& toolkit, const Control& control, int x, int y, int button = 1) {
    const Point origin = toolkit.ClientOrigin(control);
    ASSERT_EQ(test::RunTool({"xdotool", "mousemove", std::to_string(origin.x + x),
                             std::to_string(origin.y + y), "click", std::to_string(button)}),
              0);
    PumpFor(std::chrono::milliseconds(100));
}

// The dialog (a message box, a common dialog) that is shown, once it is;
// nullptr after the time limit.
GtkWidget* WaitForDialog() {
    GtkWidget* found = nullptr;
    PumpUntil([&] {
        GList* toplevels = gtk_window_list_toplevels();
        for (GList* entry = toplevels; entry != nullptr; entry = entry->next) {
            auto* window = static_cast<GtkWidget*>(entry->data);
            if (GTK_IS_DIALOG(window) && gtk_widget_get_mapped(window)) found = window;
        }
        g_list_free(toplevels);
        return found != nullptr;
    });
    return found;
}

// Runs `step` from within the modal loop that the test's next call opens.
void DuringNextModal(std::function<void()> step) {
    g_idle_add_full(
        G_PRIORITY_DEFAULT_IDLE,
        [](gpointer data) -> gboolean {
            (*static_cast<std::function<void()>*>(data))();
            return G_SOURCE_REMOVE;
        },
        new std::function<void()>(std::move(step)),
        [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

// Answers the dialog that the test's next call opens with `keys`. The
// dialog's own loop ends only once this step returns; a dialog that the keys
// leave open fails the test and is closed a while later, so that the test
// goes on.
void AnswerNextDialog(std::vector<std::string> keys, std::function<void(GtkWidget*)> first = {}) {
    DuringNextModal([=] {
        GtkWidget* dialog = WaitForDialog();
        ASSERT_NE(dialog, nullptr) << "no dialog opened";
        FocusWindow(dialog);
        if (first) first(dialog);
        Keys(keys);
        g_timeout_add_full(
            G_PRIORITY_DEFAULT, 5000,
            [](gpointer data) -> gboolean {
                auto* left = static_cast<GtkWidget*>(data);
                if (gtk_widget_get_mapped(left)) {
                    ADD_FAILURE() << "the keys left the dialog open";
                    gtk_dialog_response(GTK_DIALOG(left), GTK_RESPONSE_DELETE_EVENT);
                }
                return G_SOURCE_REMOVE;
            },
            g_object_ref(dialog), g_object_unref);
    });
}

// Answers the modal showing of `form` with `keys`; a form they leave open
// fails the test and is closed, so that the test goes on.
void AnswerNextModal(Form& form, std::vector<std::string> keys) {
    DuringNextModal([&form, keys] {
        EXPECT_TRUE(PumpUntil([&] { return gtk_widget_get_mapped(WidgetOf(form)); }));
        PumpFor(std::chrono::milliseconds(100));
        FocusWindow(WidgetOf(form));
        PumpFor(std::chrono::milliseconds(100));
        Keys(keys);
        if (!PumpUntil([&] { return form.GetModalResult() != kModalNone; }, std::chrono::seconds(2))) {
            ADD_FAILURE() << "the keys left " << form.Name() << " open";
            form.SetModalResult(-1);
        }
    });
}

class Gtk3ToolkitTest : public ::testing::Test {
protected:
    Gtk3ToolkitTest() : toolkit("Marrowvane"), form(toolkit) {
        toolkit.Realize(form);
        form.Show();
        PumpUntil([&] { return gtk_widget_get_mapped(WidgetOf(form)); });
        PumpFor(std::chrono::milliseconds(100));
        FocusWindow(WidgetOf(form));
        PumpUntil([&] { return gtk_window_is_active(GTK_WINDOW(WidgetOf(form))); });
    }

    Gtk3Toolkit toolkit;
    TestForm form;
};

TEST_F(Gtk3ToolkitTest, ControlsLieAtTheirBoundsInDesktopPixels) {
    for (const Control* control : std::vector<const Control*>{&form.panel, &form.toggle, &form.list, &form.edit,
                                                              &form.named, &form.label, &form.box, &form.ok}) {
        GtkAllocation allocation;
        gtk_widget_get_allocation(WidgetOf(*control), &allocation);
        EXPECT_EQ((Bounds{allocation.x, allocation.y, allocation.width, allocation.height}), control->GetBounds())
            << control->Name();
    }
    // Without a window manager there is no frame: the client area is where the form is.
    EXPECT_EQ(toolkit.ClientOrigin(form), (Point{120, 100}));
    EXPECT_EQ(toolkit.ClientOrigin(form.toggle), (Point{120 + 10 + 20, 100 + 10 + 15}));

    form.SetBounds({200, 150, 330, 250});
    PumpUntil([&] {
        return toolkit.ClientOrigin(form) == Point{200, 150} && gtk_widget_get_allocated_width(WidgetOf(form)) == 330;
    });
    EXPECT_EQ(toolkit.ClientOrigin(form), (Point{200, 150}));
    EXPECT_EQ(gtk_widget_get_allocated_width(WidgetOf(form)), 330);
    EXPECT_EQ(gtk_widget_get_allocated_height(WidgetOf(form)), 250);
    EXPECT_EQ(form.GetBounds(), (Bounds{200, 150, 330, 250})) << "the window's own report agrees";

    // Smaller than its controls reach, as the main window is beside its hidden
    // hook buttons: they are cut off and the window keeps the model's size.
    form.SetBounds({200, 150, 150, 90});
    PumpUntil([&] { return gtk_widget_get_allocated_width(WidgetOf(form)) == 150; });
    EXPECT_EQ(gtk_widget_get_allocated_width(WidgetOf(form)), 150);
    EXPECT_EQ(gtk_widget_get_allocated_height(WidgetOf(form)), 90);

    form.edit.SetVisible(false);
    form.box.SetEnabled(false);
    EXPECT_FALSE(gtk_widget_get_visible(WidgetOf(form.edit)));
    EXPECT_FALSE(gtk_widget_get_sensitive(WidgetOf(form.box)));
    EXPECT_TRUE(toolkit.OwnsWindow(form.toggle.Handle()));
    EXPECT_TRUE(toolkit.OwnsWindow(form.Handle()));
    EXPECT_FALSE(toolkit.OwnsWindow(0x1234));
}

// The look of the Windows program: its background, navy text, and a
// sans-serif of the model's pixel height.
TEST_F(Gtk3ToolkitTest, FormsAndLabelsShowTheModelsColoursAndFont) {
    form.SetColor(kWindowBackground);
    form.label.SetColor(kWindowBackground);
    form.label.SetFont({"MS Sans Serif", 11, true, kNavy});
    form.label.SetCaption("HHHH");
    form.label.SetBounds({170, 105, 140, 24});  // room for a font too large
    PumpFor(std::chrono::milliseconds(300));
    GdkWindow* window = gtk_widget_get_window(WidgetOf(form));
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(window, 0, 0, 330, 250);
    ASSERT_NE(shot, nullptr);
    const auto pixel = [&](int x, int y) {
        const guchar* at = gdk_pixbuf_get_pixels(shot) + y * gdk_pixbuf_get_rowstride(shot) +
                           x * gdk_pixbuf_get_n_channels(shot);
        return Rgb(at[0], at[1], at[2]);
    };
    EXPECT_EQ(pixel(5, 235), kWindowBackground);
    // The label's text: navy capitals as tall as a sans-serif's of 11
    // pixels (some three quarters of the height).
    int top = -1;
    int bottom = -1;
    for (int y = 105; y < 129; ++y)
        for (int x = 170; x < 230; ++x)
            if (pixel(x, y) == kNavy) {
                if (top < 0) top = y;
                bottom = y;
            }
    g_object_unref(shot);
    ASSERT_GE(top, 0) << "no navy text drawn";
    EXPECT_GE(bottom - top + 1, 7);
    EXPECT_LE(bottom - top + 1, 9);
}

// Captions that fit their places on Windows fit them here too: a face as
// wide as MS Sans Serif, and a check box whose square leaves its caption the
// room it has there.
TEST_F(Gtk3ToolkitTest, WindowsCaptionsFitTheirPlaces) {
    const Font font{"MS Sans Serif", 11, false, kNavy};
    PangoFontDescription* description = PangoFont(font);
    PangoLayout* layout = gtk_widget_create_pango_layout(WidgetOf(form), nullptr);
    pango_layout_set_font_description(layout, description);
    for (const auto& [caption, room] : {std::pair{"Data capture delay time (seconds):", 180},
                                        std::pair{"Message not returnable.", 130},
                                        std::pair{"Lock after idle minutes (0: never):", 180}}) {
        pango_layout_set_text(layout, caption, -1);
        int width = 0;
        pango_layout_get_pixel_size(layout, &width, nullptr);
        EXPECT_LE(width, room) << caption;
    }
    g_object_unref(layout);
    pango_font_description_free(description);

    form.box.SetFont(font);
    form.box.SetBounds({170, 130, 110, 17});
    form.box.SetCaption("Password protect:");
    PumpFor(std::chrono::milliseconds(100));
    int natural = 0;
    gtk_widget_get_preferred_width(WidgetOf(form.box), nullptr, &natural);
    EXPECT_LE(natural, 110);
}

// A caption a little wider here than in MS Sans Serif, as the setup window's
// heading is in its 147 pixels, is narrowed to fit whole; a caption far too
// wide keeps its widths and shows its beginning.
TEST_F(Gtk3ToolkitTest, CaptionsALittleTooWideAreNarrowedToFit) {
    PangoFontDescription* description = PangoFont({"MS Sans Serif", 11, false, kNavy});
    PangoLayout* layout = gtk_widget_create_pango_layout(WidgetOf(form), nullptr);
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout, "Mutual Passphrase (32 to 448)", -1);
    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    g_object_unref(layout);
    pango_font_description_free(description);
    constexpr double kRoom = 147;
    ASSERT_GT(width, kRoom) << "the heading fits without narrowing in this face";
    EXPECT_LT(CaptionNarrowing(width, kRoom), 1.0);
    EXPECT_LE(width * CaptionNarrowing(width, kRoom), kRoom);
    for (const auto& [textWidth, scale] : {std::pair{100.0, 1.0}, std::pair{kRoom, 1.0}, std::pair{kRoom / 0.9, 0.9},
                                           std::pair{kRoom / 0.89, 1.0}})
        EXPECT_DOUBLE_EQ(CaptionNarrowing(textWidth, kRoom), scale) << textWidth;
}

TEST_F(Gtk3ToolkitTest, RealInputReachesTheModel) {
    int toggleClicks = 0;
    form.toggle.OnClick = [&] { ++toggleClicks; };
    ClickAt(toolkit, form.toggle, 30, 15);
    ASSERT_TRUE(PumpUntil([&] { return toggleClicks == 1; }));
    EXPECT_TRUE(form.toggle.Down());
    ClickAt(toolkit, form.toggle, 30, 15);
    ASSERT_TRUE(PumpUntil([&] { return toggleClicks == 2; }));
    EXPECT_FALSE(form.toggle.Down());

    int listClicks = 0;
    form.list.OnClick = [&] { ++listClicks; };
    form.list.SetItems({"Alice", "Bob", "Carol"});
    PumpFor(std::chrono::milliseconds(100));
    ClickAt(toolkit, form.list, 40, 16 + 8);
    ASSERT_TRUE(PumpUntil([&] { return listClicks == 1; }));
    EXPECT_EQ(form.list.ItemIndex(), 1);
    ClickAt(toolkit, form.list, 40, 16 + 8);
    ASSERT_TRUE(PumpUntil([&] { return listClicks == 2; })) << "a click on the selected row is a click too";

    ClickAt(toolkit, form.edit, 20, 10);
    TypeText("abcdefg");
    PumpUntil([&] { return form.edit.Text().size() == 5; });
    EXPECT_EQ(form.edit.Text(), "abcde");
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(WidgetOf(form.edit))), "abcde");

    int boxClicks = 0;
    form.box.OnClick = [&] { ++boxClicks; };
    ClickAt(toolkit, form.box, 8, 10);
    ASSERT_TRUE(PumpUntil([&] { return boxClicks == 1; }));
    EXPECT_TRUE(form.box.Checked());
    form.box.SetChecked(false);
    EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(WidgetOf(form.box))));
    EXPECT_EQ(boxClicks, 1) << "the program's change is no click";
}

TEST_F(Gtk3ToolkitTest, NumberFieldRefusesWhatTheModelRefuses) {
    ClickAt(toolkit, form.number, 10, 10);
    TypeText("7x");
    EXPECT_EQ(form.number.Text(), "7");
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(WidgetOf(form.number))), "7");
    TypeText("3");
    EXPECT_EQ(form.number.Text(), "7") << "73 is past the largest value";
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(WidgetOf(form.number))), "7");
}

TEST_F(Gtk3ToolkitTest, ListTellsTheKeyboardsSelectionFromTheMouses) {
    std::vector<std::string> events;
    form.list.OnClick = [&] { events.push_back("click " + std::to_string(form.list.ItemIndex())); };
    form.list.OnKeySelect = [&] { events.push_back("key " + std::to_string(form.list.ItemIndex())); };
    form.list.SetItems({"Alice", "Bob", "Carol"});
    PumpFor(std::chrono::milliseconds(100));  // the list lays out its rows
    ClickAt(toolkit, form.list, 40, 8);
    Keys({"Down", "Down", "Up"});
    ClickAt(toolkit, form.list, 40, 32 + 8);
    PumpUntil([&] { return events.size() == 5; });
    EXPECT_EQ(events, (std::vector<std::string>{"click 0", "key 1", "key 2", "key 1", "click 2"}));
}

TEST_F(Gtk3ToolkitTest, TabVisitsTheTabOrderAndSpeedButtonsTakeSpaceAndEnter) {
    const std::vector<Control*> order = form.TabOrder();
    ASSERT_GE(order.size(), 3u);
    order.front()->SetFocus();
    PumpFor(std::chrono::milliseconds(100));
    for (std::size_t i = 1; i < order.size(); ++i) {
        Keys({"Tab"});
        EXPECT_TRUE(order[i]->Focused()) << "Tab " << i << " should reach " << order[i]->Name();
    }
    Keys({"Tab"});
    EXPECT_TRUE(order.front()->Focused()) << "Tab wraps round";
    Keys({"shift+Tab"});
    EXPECT_TRUE(order.back()->Focused()) << "Shift+Tab goes back";

    int clicks = 0;
    form.named.OnClick = [&] { ++clicks; };
    form.named.SetFocus();
    PumpFor(std::chrono::milliseconds(100));
    Keys({"space"});
    EXPECT_EQ(clicks, 1);
    Keys({"Return"});
    EXPECT_EQ(clicks, 2) << "Enter clicks the focused speed button, not the OK button";
}

TEST_F(Gtk3ToolkitTest, EnterPressesOkAndEscapeRunsOnEscapeUnlessACancelButtonTakesIt) {
    int escapes = 0;
    form.OnEscape = [&] { ++escapes; };
    Keys({"Escape"});
    EXPECT_EQ(escapes, 1);

    CancelForm withCancel(toolkit);
    toolkit.Realize(withCancel);
    withCancel.OnEscape = [&] { ++escapes; };
    AnswerNextModal(withCancel, {"Escape"});
    EXPECT_EQ(withCancel.ShowModal(), kModalCancel);
    EXPECT_EQ(escapes, 1) << "the Cancel button took the key";

    form.edit.SetFocus();
    AnswerNextModal(form, {"Return"});
    EXPECT_EQ(form.ShowModal(), kModalOk) << "Enter in a field without its own Enter presses OK";

    int enters = 0;
    form.edit.OnEnter = [&] { ++enters; };
    form.OnEscape = [&] { form.SetModalResult(kModalCancel); };
    form.edit.SetFocus();
    AnswerNextModal(form, {"Return", "Escape"});
    EXPECT_EQ(form.ShowModal(), kModalCancel);
    EXPECT_EQ(enters, 1) << "a field with its own Enter takes the key";
}

TEST_F(Gtk3ToolkitTest, MessageBoxesAnswerWhatTheUserChose) {
    struct Case {
        MessageButtons buttons;
        std::vector<std::string> keys;
        int answer;
    };
    const std::vector<Case> cases = {
        {MessageButtons::YesNo, {"alt+y"}, kModalYes},
        {MessageButtons::YesNo, {"alt+n"}, kModalNo},
        {MessageButtons::YesNo, {"Escape"}, kModalNo},
        {MessageButtons::Ok, {"Return"}, kModalOk},
        {MessageButtons::Ok, {"Escape"}, kModalOk},
    };
    for (const Case& c : cases) {
        std::string caption;
        AnswerNextDialog(c.keys, [&](GtkWidget* box) { caption = gtk_window_get_title(GTK_WINDOW(box)); });
        EXPECT_EQ(toolkit.ShowMessage({"Marrowvane", "Go on?", MessageIcon::Question, c.buttons}), c.answer)
            << c.keys.front();
        EXPECT_EQ(caption, "Marrowvane");
    }
}

TEST_F(Gtk3ToolkitTest, InputBoxGivesTheTextOrNothingWhenCancelled) {
    // The input box is a form of ours, the one other window shown.
    const auto answer = [&](std::vector<std::string> keys, std::string typed) {
        DuringNextModal([this, keys, typed] {
            GtkWidget* box = nullptr;
            ASSERT_TRUE(PumpUntil([&] {
                GList* toplevels = gtk_window_list_toplevels();
                for (GList* entry = toplevels; entry != nullptr; entry = entry->next) {
                    auto* window = GTK_WIDGET(entry->data);
                    if (gtk_widget_get_mapped(window) && window != WidgetOf(form)) box = window;
                }
                g_list_free(toplevels);
                return box != nullptr;
            }));
            PumpFor(std::chrono::milliseconds(200));
            FocusWindow(box);
            PumpFor(std::chrono::milliseconds(100));
            Keys({"ctrl+a"});
            if (!typed.empty()) TypeText(typed);
            Keys(keys);
        });
    };
    answer({"Return"}, "Bob");
    EXPECT_EQ(toolkit.InputBox("Add", "Identification:", "Alice"), "Bob");
    answer({"Escape"}, "Carol");
    EXPECT_EQ(toolkit.InputBox("Add", "Identification:", "Alice"), std::nullopt);
}

TEST_F(Gtk3ToolkitTest, SaveDialogGivesThePathTypedThereOrNothingWhenCancelled) {
    test::TempDir folder;
    AnswerNextDialog({"alt+s"}, [](GtkWidget*) { TypeText("letter.txt"); });
    const std::optional<std::string> path =
        toolkit.AskSaveFileName({folder.path().string(), "Text Files (*.txt)|*.txt|All Files (*.*)|*.*", 1});
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, (folder.path() / "letter.txt").string());

    AnswerNextDialog({"Escape"});
    EXPECT_EQ(toolkit.AskSaveFileName({folder.path().string(), "", 1}), std::nullopt);
}

// The text printer's pages reach a PDF file, every line and every page.
TEST_F(Gtk3ToolkitTest, PrintingToAFileWritesEveryPage) {
    test::TempDir folder;
    const std::filesystem::path pdf = folder.path() / "printed.pdf";
    toolkit.PrintToFile(pdf.string());
    auto job = toolkit.StartPrintJob("Letter", 10);
    TextPrinter printer(*job);
    printer.WriteLine("First line of the letter");
    printer.WriteLine("\f");
    printer.WriteLine("Second page, ünïcödé");
    job->Finish();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = (folder.path() / "printed.txt").string();
    ASSERT_EQ(test::RunTool({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=txtwrite", "-sOutputFile=" + text,
                             pdf.string()}),
              0);
    std::ifstream read(text);
    std::stringstream content;
    content << read.rdbuf();
    EXPECT_NE(content.str().find("First line of the letter"), std::string::npos) << content.str();
    EXPECT_NE(content.str().find("Second page, ünïcödé"), std::string::npos) << content.str();
}

TEST_F(Gtk3ToolkitTest, TimersTickOnTheMainLoopUntilStopped) {
    int ticks = 0;
    form.timer.OnTimer = [&] {
        if (++ticks == 3) form.timer.Stop();
    };
    form.timer.Start(20);
    ASSERT_TRUE(PumpUntil([&] { return ticks == 3; }));
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace mv::forms

namespace mv::forms {
namespace {

class Gtk3TableTest : public Gtk3ToolkitTest {
protected:
    Gtk3TableTest() : table(toolkit) {
        toolkit.Realize(table);
        table.Show();
        PumpUntil([&] { return gtk_widget_get_mapped(WidgetOf(table)); });
        FocusWindow(WidgetOf(table));
    }

    TableForm table;
};

// The cell's editor takes what is typed; Enter commits it, Escape drops it,
// and a heading is never edited.
TEST_F(Gtk3TableTest, GridEditsACellByItsEditor) {
    std::vector<std::string> edits;
    table.grid.OnEdited = [&](std::size_t row, std::size_t column) {
        edits.push_back(std::to_string(row) + "," + std::to_string(column) + "=" + std::string(table.grid.Cell(row, column)));
    };
    ClickAt(toolkit, table.grid, 130, 16 * 2 + 8);
    EXPECT_EQ(table.grid.Row(), 2u);
    EXPECT_EQ(table.grid.Column(), 1u);
    EXPECT_TRUE(table.grid.Highlighted());
    TypeText("cherry");
    Keys({"Return"});
    EXPECT_EQ(table.grid.Cell(2, 1), "cherry");

    ClickAt(toolkit, table.grid, 10, 16 + 8);
    TypeText("Eve");
    Keys({"Escape"});
    EXPECT_EQ(table.grid.Cell(1, 0), "Alice");

    ClickAt(toolkit, table.grid, 10, 8);
    TypeText("Name");
    EXPECT_EQ(table.grid.Cell(0, 0), "Identification");

    // Leaving a cell for another commits it.
    ClickAt(toolkit, table.grid, 130, 16 + 8);
    TypeText("pear");
    ClickAt(toolkit, table.grid, 10, 16 * 2 + 8);
    Keys({"Escape"});
    EXPECT_EQ(table.grid.Cell(1, 1), "pear");
    EXPECT_EQ(edits, (std::vector<std::string>{"2,1=cherry", "1,1=pear"}));
}

// A click finds the cell by each column's own width; a shown-only column
// takes the focus but opens no editor.
TEST_F(Gtk3TableTest, GridColumnsHaveWidthsOfTheirOwnAndAShownOnlyColumnTakesNoTyping) {
    table.grid.columnWidths = {60, 120};
    table.grid.editableColumns = 2;
    table.grid.SetCells(3, {{"Name", "Passphrase", "Form"}, {"Alice", "apple", "classic"}});
    ClickAt(toolkit, table.grid, 70, 16 + 8);
    EXPECT_EQ(table.grid.Column(), 1u) << "past the first column's 60 pixels";
    TypeText("pear");
    Keys({"Return"});
    EXPECT_EQ(table.grid.Cell(1, 1), "pear");

    ClickAt(toolkit, table.grid, 190, 16 + 8);
    EXPECT_EQ(table.grid.Column(), 2u);
    TypeText("sealed");
    Keys({"Return"});
    EXPECT_EQ(table.grid.Cell(1, 2), "classic");
}

TEST_F(Gtk3TableTest, TabsReportTheUsersChoiceNotTheProgramsOwn) {
    int changes = 0;
    table.tabs.OnChange = [&] { ++changes; };
    table.tabs.SetTabIndex(1);
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(gtk_notebook_get_current_page(GTK_NOTEBOOK(WidgetOf(table.tabs))), 1);
    ClickAt(toolkit, table.tabs, 15, 12);
    EXPECT_EQ(table.tabs.TabIndex(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(Gtk3TableTest, TextViewsTakeTheUsersEditsAndUndoThem) {
    int changes = 0;
    table.view.OnChange = [&] { ++changes; };
    table.view.SetText("Dear Bob,");
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(changes, 0) << "the program's text is no edit";
    table.view.SetFocus();
    Keys({"ctrl+End"});
    TypeText("!");
    EXPECT_EQ(table.view.Text(), "Dear Bob,!");
    EXPECT_GE(changes, 1);
    Keys({"ctrl+z"});
    EXPECT_EQ(table.view.Text(), "Dear Bob,");

    // The screen's lines: a line too long for the view wraps.
    table.view.SetText("short\n" + std::string(60, 'x'));
    PumpFor(std::chrono::milliseconds(200));
    const std::vector<std::string> wrapped = table.view.Lines();
    ASSERT_GE(wrapped.size(), 3u);
    EXPECT_EQ(wrapped[0], "short");
    table.view.SetWordWrap(false);
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(table.view.Lines(), (std::vector<std::string>{"short", std::string(60, 'x')}));

    table.memo.SetLines({"one", "two"});
    EXPECT_EQ(table.memo.Lines(), (std::vector<std::string>{"one", "two"}));
    table.memo.SetFocus();
    Keys({"ctrl+End", "Return"});
    TypeText("three");
    EXPECT_EQ(table.memo.Lines(), (std::vector<std::string>{"one", "two", "three"}));
}

}  // namespace
}  // namespace mv::forms
