// The forms layer's own rules, on the headless backend: timers on the virtual
// clock, modal forms and message boxes answered by script, failed handlers.

#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/controls.h"
#include "forms/components.h"
#include "forms/headless/headless_toolkit.h"

namespace mv::forms {
namespace {

class Dialog : public Form {
public:
    explicit Dialog(Toolkit& toolkit) : Form(toolkit, "Dialog") {}
    BitBtn ok{this, "ok"};
    Edit edit{this, "edit"};
    Timer timer{*this, "timer"};
};

TEST(HeadlessToolkitTest, TimersFireOnTheVirtualClockUntilStopped) {
    HeadlessToolkit toolkit;
    Dialog dialog(toolkit);
    toolkit.Realize(dialog);
    std::vector<int> ticks;
    dialog.timer.OnTimer = [&] {
        ticks.push_back(toolkit.Now());
        if (ticks.size() == 3) dialog.timer.Stop();
    };
    dialog.timer.Start(400);
    toolkit.Advance(399);
    EXPECT_TRUE(ticks.empty());
    toolkit.Advance(3000);
    EXPECT_EQ(ticks, (std::vector<int>{400, 800, 1200}));

    // Starting a running timer starts its interval again.
    ticks.clear();
    dialog.timer.OnTimer = [&] { ticks.push_back(toolkit.Now()); };
    dialog.timer.Start(1000);
    toolkit.Advance(600);
    dialog.timer.Start(1000);
    const int restartedAt = toolkit.Now();
    toolkit.Advance(1000);
    EXPECT_EQ(ticks, std::vector<int>{restartedAt + 1000});
}

TEST(HeadlessToolkitTest, ModalFormsRunTheirScriptAndMustClose) {
    HeadlessToolkit toolkit;
    Dialog dialog(toolkit);
    toolkit.Realize(dialog);
    dialog.ok.modalResult = kModalOk;
    int closings = 0;
    dialog.OnClose = [&] { ++closings; };

    EXPECT_THROW(dialog.ShowModal(), UnscriptedDialog);  // nothing scripted

    toolkit.ScriptModal("Dialog", [](Form&) {});
    EXPECT_THROW(dialog.ShowModal(), UnscriptedDialog);  // the script left it open

    toolkit.ScriptModal("Dialog", [&](Form&) { dialog.ok.Click(); });
    EXPECT_EQ(dialog.ShowModal(), kModalOk);
    toolkit.ScriptModal("Dialog", [&](Form&) { dialog.Close(); });
    EXPECT_EQ(dialog.ShowModal(), kModalCancel);
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(toolkit.ModalShowings().size(), 3u);  // the unscripted showing never began
}

TEST(HeadlessToolkitTest, MessageAndInputBoxesAreAnsweredAndRecorded) {
    HeadlessToolkit toolkit;
    EXPECT_THROW(toolkit.ShowMessage({"title", "unexpected"}), UnscriptedDialog);
    toolkit.AnswerNextMessage(kModalNo);
    toolkit.AnswerNextInput("typed");
    toolkit.AnswerNextInput(std::nullopt);
    EXPECT_EQ(toolkit.ShowMessage({"title", "Delete?", MessageIcon::Warning, MessageButtons::YesNo}), kModalNo);
    EXPECT_EQ(toolkit.InputBox("title", "Name:", "old"), "typed");
    EXPECT_EQ(toolkit.InputBox("title", "Name:", "old"), std::nullopt);
    ASSERT_EQ(toolkit.Messages().size(), 3u);
    EXPECT_EQ(toolkit.Messages()[0].request.text, "Delete?");
}

TEST(HeadlessToolkitTest, FailedHandlerIsReportedAndTheProgramGoesOn) {
    HeadlessToolkit toolkit;
    Dialog dialog(toolkit);
    toolkit.Realize(dialog);
    dialog.ok.OnClick = [] { throw std::runtime_error("cannot open prefs.mvd"); };
    dialog.ok.Click();
    EXPECT_EQ(toolkit.ErrorReports(), std::vector<std::string>{"cannot open prefs.mvd"});

    dialog.ok.OnClick = [] { throw std::logic_error("a programming error"); };
    EXPECT_THROW(dialog.ok.Click(), std::logic_error);
}

TEST(HeadlessToolkitTest, ControlsTakeTheUsersInputWithinTheirLimits) {
    HeadlessToolkit toolkit;
    Dialog dialog(toolkit);
    toolkit.Realize(dialog);
    dialog.edit.maxLength = 5;
    dialog.edit.Type("password");
    EXPECT_EQ(dialog.edit.Text(), "passw");

    int clicks = 0;
    dialog.ok.OnClick = [&] { ++clicks; };
    dialog.ok.SetEnabled(false);
    dialog.ok.Click();
    dialog.edit.SetEnabled(false);
    dialog.edit.Type("other");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dialog.edit.Text(), "passw");

    // A right click opens the context menu where it was released; a control
    // without one, or a disabled one, opens none.
    PopupMenu menu;
    std::vector<MouseButton> presses;
    dialog.ok.OnMouseDown = [&](MouseButton button) { presses.push_back(button); };
    dialog.ok.SetEnabled(true);
    dialog.ok.MouseDown(MouseButton::Right);
    dialog.ok.ContextClick({40, 50});
    dialog.ok.contextMenu = &menu;
    dialog.ok.ContextClick({60, 70});
    dialog.ok.SetEnabled(false);
    dialog.ok.ContextClick({80, 90});
    EXPECT_EQ(presses, std::vector<MouseButton>{MouseButton::Right});
    ASSERT_EQ(toolkit.ShownMenus().size(), 1U);
    EXPECT_EQ(toolkit.ShownMenus()[0].menu, &menu);
    EXPECT_EQ(toolkit.ShownMenus()[0].at, (Point{60, 70}));

    EXPECT_TRUE(toolkit.OwnsWindow(dialog.edit.Handle()));
    EXPECT_EQ(toolkit.FormOf(dialog.Handle()), &dialog);
    EXPECT_FALSE(toolkit.OwnsWindow(0x42));
}

// The keyboard's choice in a list runs its own event: only a click runs
// OnClick, which may start something; a disabled list takes neither.
TEST(HeadlessToolkitTest, ListRunsOnClickForClicksAndOnKeySelectForKeys) {
    HeadlessToolkit toolkit;
    Dialog dialog(toolkit);
    ListBox list{&dialog, "list"};
    toolkit.Realize(dialog);
    list.SetItems({"one", "two", "three"});
    std::vector<std::string> events;
    list.OnClick = [&] { events.push_back("click " + std::to_string(list.ItemIndex())); };
    list.OnKeySelect = [&] { events.push_back("key " + std::to_string(list.ItemIndex())); };
    list.SelectItemByKey(1);
    list.SelectItemByKey(2);
    list.ClickItem(0);
    list.SetEnabled(false);
    list.SelectItemByKey(1);
    list.ClickItem(2);
    EXPECT_EQ(events, (std::vector<std::string>{"key 1", "key 2", "click 0"}));
    EXPECT_EQ(list.ItemIndex(), 0);
}

// Tab reaches the tab stops that are shown and enabled, on shown and enabled
// containers, and that have a window; the control declared last comes first.
TEST(HeadlessToolkitTest, TabOrderHoldsTheReachableTabStopsLastDeclaredFirst) {
    HeadlessToolkit toolkit;
    Form form(toolkit, "form");
    BitBtn button{&form, "button"};
    BitBtn noTabStop{&form, "noTabStop"};
    SpeedButton speedButton{&form, "speedButton"};
    SpeedButton speedTabStop{&form, "speedTabStop"};
    Panel panel{&form, "panel"};
    Edit inPanel{&panel, "inPanel"};
    CheckBox check{&panel, "check"};
    Panel hiddenPanel{&form, "hiddenPanel"};
    Edit inHiddenPanel{&hiddenPanel, "inHiddenPanel"};
    Panel disabledPanel{&form, "disabledPanel"};
    ListBox inDisabledPanel{&disabledPanel, "inDisabledPanel"};
    Edit hidden{&form, "hidden"};
    Edit disabled{&form, "disabled"};
    Memo withoutWindow{&form, "withoutWindow"};
    Label label{&form, "label"};
    StringGrid grid{&form, "grid"};
    noTabStop.tabStop = false;
    speedTabStop.tabStop = true;
    hiddenPanel.Hide();
    disabledPanel.SetEnabled(false);
    hidden.Hide();
    disabled.SetEnabled(false);
    withoutWindow.nativeWindow = false;
    toolkit.Realize(form);
    std::vector<std::string> names;
    for (const Control* stop : form.TabOrder()) names.push_back(stop->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"grid", "check", "inPanel", "speedTabStop", "button"}));
}

// The grid's focused cell stays on a data row: clicks on the headings do not
// take it, and a grid that shrinks brings it back inside. The user's edits
// are reported, the program's are not.
TEST(HeadlessToolkitTest, GridKeepsItsFocusedCellOnADataRow) {
    HeadlessToolkit toolkit;
    Dialog dialog(toolkit);
    StringGrid grid{&dialog, "grid"};
    toolkit.Realize(dialog);
    std::vector<std::pair<std::size_t, std::size_t>> edited;
    grid.OnEdited = [&](std::size_t row, std::size_t column) { edited.emplace_back(row, column); };
    grid.SetSize(2, 8);
    EXPECT_EQ(grid.Row(), 1u);
    grid.ClickCell(0, 1);  // a heading
    EXPECT_EQ(grid.Row(), 1u);
    EXPECT_FALSE(grid.Highlighted());
    grid.ClickCell(7, 1);
    EXPECT_EQ(grid.Row(), 7u);
    EXPECT_EQ(grid.Column(), 1u);
    EXPECT_TRUE(grid.Highlighted());
    grid.SetSize(2, 7);
    EXPECT_EQ(grid.Row(), 6u);
    grid.ClearSelection();
    EXPECT_FALSE(grid.Highlighted());

    grid.SetCell(2, 0, "by the program");
    grid.EditCell(3, 1, "by the user");
    grid.EditCell(0, 0, "a heading");  // refused
    EXPECT_EQ(grid.Cell(3, 1), "by the user");
    EXPECT_EQ(grid.Cell(0, 0), "");
    EXPECT_EQ(edited, (std::vector<std::pair<std::size_t, std::size_t>>{{3, 1}}));
}

// Undo puts back what the user's last edit replaced, never a text the program
// set; a view without undo keeps every edit.
TEST(HeadlessToolkitTest, RichViewUndoesTheLastEditWhereUndoIsOn) {
    HeadlessToolkit toolkit;
    Dialog dialog(toolkit);
    RichView view{&dialog, "view"};
    RichView withoutUndo{&dialog, "withoutUndo"};
    for (RichView* editable : {&view, &withoutUndo}) editable->readOnly = false;
    withoutUndo.undo = false;
    toolkit.Realize(dialog);
    std::vector<std::string> changes;
    view.OnChange = [&] { changes.push_back(view.Text()); };

    view.SetText("shown");
    view.Undo();
    EXPECT_EQ(view.Text(), "shown");
    view.Edit("edited once");
    view.Edit("edited twice");
    view.Undo();
    EXPECT_EQ(view.Text(), "edited once");
    EXPECT_EQ(changes, (std::vector<std::string>{"edited once", "edited twice", "edited once"}));
    view.SetText("shown again");
    view.Undo();
    EXPECT_EQ(view.Text(), "shown again");

    withoutUndo.SetText("shown");
    withoutUndo.Edit("kept");
    withoutUndo.Undo();
    EXPECT_EQ(withoutUndo.Text(), "kept");
}

}  // namespace
}  // namespace mv::forms

namespace mv::forms {
namespace {

// A field's text becomes lines whatever its line ends, and the lines give
// the text back with Windows' CR LF.
TEST(HeadlessToolkitTest, MemoSplitsItsFieldsTextAtEveryLineEnd) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"", {}, ""},
        {"one", {"one"}, "one"},
        {"one\r\ntwo", {"one", "two"}, "one\r\ntwo"},
        {"one\ntwo", {"one", "two"}, "one\r\ntwo"},
        {"one\r\n", {"one", ""}, "one\r\n"},  // the caret on the new empty line
        {"\r\n\r\n", {"", "", ""}, "\r\n\r\n"},
        {"a\rb", {"a\rb"}, "a\rb"},  // a lone CR ends no line in a text field
    };
    HeadlessToolkit toolkit;
    Dialog dialog(toolkit);
    Memo memo(&dialog, "Memo");
    for (const Case& c : cases) {
        memo.SetText(c.text);
        EXPECT_EQ(memo.Lines(), c.lines) << c.text;
        EXPECT_EQ(memo.Text(), c.shown) << c.text;
    }
}

}  // namespace
}  // namespace mv::forms
