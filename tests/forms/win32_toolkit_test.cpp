// The Win32 backend on a real desktop (Wine on a virtual display): the model's
// state reaches the windows, and real input reaches the model.
#include "forms/win32/win32_toolkit.h"

#include <gtest/gtest.h>
#include <richedit.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace mv::forms {
namespace {

class TestForm : public Form {
public:
    explicit TestForm(Toolkit& toolkit) : Form(toolkit, "TestForm") {
        SetBounds({120, 100, 320, 240});
        SetCaption("Test form");
        panel.SetBounds({10, 10, 200, 60});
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
    }

    Panel panel{this, "Panel"};
    SpeedButton toggle{&panel, "Toggle"};
    ListBox list{this, "List"};
    Edit edit{this, "Name"};
    SpeedButton named{this, "Named"};  // no caption: a glyph's place
    Timer timer{*this, "Ticker"};
};

class DialogForm : public Form {
public:
    explicit DialogForm(Toolkit& toolkit) : Form(toolkit, "DialogForm") {
        SetBounds({500, 150, 200, 100});
        fixedSize = true;
        ok.SetBounds({60, 30, 80, 30});
        ok.SetCaption("OK");
        ok.modalResult = kModalOk;
    }

    BitBtn ok{this, "OK"};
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

class ViewForm : public Form {
public:
    explicit ViewForm(Toolkit& toolkit) : Form(toolkit, "ViewForm") {
        SetBounds({500, 300, 160, 120});
        view.SetBounds({0, 0, 160, 120});
    }

    RichView view{this, "View"};
};

// Borderless, without a title bar or system menu, as the program's main window.
class BorderlessForm : public Form {
public:
    explicit BorderlessForm(Toolkit& toolkit) : Form(toolkit, "BorderlessForm") {
        borderless = true;
        SetBounds({500, 300, 160, 120});
        list.SetBounds({10, 10, 140, 100});
    }

    ListBox list{this, "List"};
};

// Controls in pairs: one as the control comes, one with its options off.
class OptionsForm : public Form {
public:
    explicit OptionsForm(Toolkit& toolkit) : Form(toolkit, "OptionsForm") {
        SetBounds({500, 300, 330, 160});
        undoable.SetBounds({0, 0, 160, 100});
        withoutUndo.SetBounds({170, 0, 160, 100});
        for (RichView* view : {&undoable, &withoutUndo}) view->readOnly = false;
        withoutUndo.undo = false;
        withoutUndo.wordSelection = false;
        tabStop.SetBounds({0, 110, 160, 40});
        noTabStop.SetBounds({170, 110, 160, 40});
        for (TabStrip* strip : {&tabStop, &noTabStop}) strip->tabs = {"One", "Two"};
        noTabStop.tabStop = false;
    }

    RichView undoable{this, "Undoable"};
    RichView withoutUndo{this, "WithoutUndo"};
    TabStrip tabStop{this, "TabStop"};
    TabStrip noTabStop{this, "NoTabStop"};
};

HWND WindowOf(const Control& control) { return reinterpret_cast<HWND>(control.Handle()); }

// Runs the message loop, as the toolkit runs it, until `done`, for at most
// `limit`: Wine passes synthetic input on in its own time.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchWithNavigation(message);
        Sleep(5);
    }
    return done();
}

// Runs the message loop for a while, for input that should change nothing.
void PumpAWhile() {
    PumpUntil([] { return false; }, std::chrono::milliseconds(300));
}

POINT ScreenPoint(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return point;
}

POINT CentreOf(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    return ScreenPoint(window, area.right / 2, area.bottom / 2);
}

void ClickAt(POINT point, DWORD down = MOUSEEVENTF_LEFTDOWN, DWORD up = MOUSEEVENTF_LEFTUP) {
    SetCursorPos(point.x, point.y);
    INPUT clicks[2] = {};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = down;
    clicks[1].mi.dwFlags = up;
    SendInput(2, clicks, sizeof(INPUT));
}

void TypeKeys(const char* keys) {
    for (const char* key = keys; *key != '\0'; ++key) {
        INPUT strokes[2] = {};
        strokes[0].type = strokes[1].type = INPUT_KEYBOARD;
        strokes[0].ki.wVk = strokes[1].ki.wVk = static_cast<WORD>(*key);
        strokes[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, strokes, sizeof(INPUT));
    }
}

void PressWith(WORD modifier, WORD key) {
    INPUT strokes[4] = {};
    for (INPUT& stroke : strokes) stroke.type = INPUT_KEYBOARD;
    strokes[0].ki.wVk = strokes[3].ki.wVk = modifier;
    strokes[1].ki.wVk = strokes[2].ki.wVk = key;
    strokes[2].ki.dwFlags = strokes[3].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(4, strokes, sizeof(INPUT));
}

void PressWithControl(char key) { PressWith(VK_CONTROL, static_cast<WORD>(key)); }

class Win32ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        toolkit.Realize(form);
        form.Show();
        // Without a window manager, a window shown later could cover this one.
        form.SetTopmost(true);
        SetForegroundWindow(WindowOf(form));
    }

    Win32Toolkit toolkit{GetModuleHandleW(nullptr), "Toolkit test"};
    TestForm form{toolkit};
};

TEST_F(Win32ToolkitTest, WindowsShowTheModel) {
    const HWND window = WindowOf(form);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    EXPECT_STREQ(className, L"TTestForm");
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    EXPECT_STREQ(title, L"Test form");

    form.SetBounds({150, 130, 300, 200});
    RECT outer{};
    RECT client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    EXPECT_EQ(outer.left, 150);
    EXPECT_EQ(outer.top, 130);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 200);

    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    form.SetTopmost(false);
    EXPECT_FALSE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);

    // Found by name at its place within the panel; other programs see its kind.
    const HWND toggle = FindNamedControl(window, "Toggle");
    ASSERT_EQ(toggle, WindowOf(form.toggle));
    wchar_t kind[64] = {};
    GetClassNameW(toggle, kind, 64);
    EXPECT_STREQ(kind, L"TSpeedButton");
    GetClassNameW(WindowOf(form.panel), kind, 64);
    EXPECT_STREQ(kind, L"TPanel");
    RECT toggleArea{};
    GetWindowRect(toggle, &toggleArea);
    const POINT expected = ScreenPoint(window, 10 + 20, 10 + 15);
    EXPECT_EQ(toggleArea.left, expected.x);
    EXPECT_EQ(toggleArea.top, expected.y);
    EXPECT_EQ(toggleArea.right - toggleArea.left, 60);
    EXPECT_EQ(FindNamedControl(window, "Missing"), nullptr);

    form.list.SetItems({"one", "two", "three"});
    form.list.SetItemIndex(2);
    const HWND list = WindowOf(form.list);
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 2);
    // A long list goes in with the drawing off; it is on again after, so the
    // scroll bar reaches the last item.
    form.list.SetItems(std::vector<std::string>(50, "item"));
    SCROLLINFO scroll{};
    scroll.cbSize = sizeof scroll;
    scroll.fMask = SIF_RANGE;
    ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &scroll));
    EXPECT_EQ(scroll.nMax, 49);
    form.edit.SetText("Hello");
    wchar_t text[16] = {};
    GetWindowTextW(WindowOf(form.edit), text, 16);
    EXPECT_STREQ(text, L"Hello");

    EXPECT_TRUE(toolkit.OwnsWindow(form.Handle()));
    EXPECT_TRUE(toolkit.OwnsWindow(form.toggle.Handle()));
    EXPECT_FALSE(toolkit.OwnsWindow(reinterpret_cast<WindowHandle>(GetDesktopWindow())));
}

TEST_F(Win32ToolkitTest, RealInputReachesTheModel) {
    int toggleClicks = 0;
    form.toggle.OnClick = [&] { ++toggleClicks; };
    ClickAt(CentreOf(WindowOf(form.toggle)));
    ASSERT_TRUE(PumpUntil([&] { return toggleClicks == 1; }));
    EXPECT_TRUE(form.toggle.Down());
    ClickAt(CentreOf(WindowOf(form.toggle)));
    ASSERT_TRUE(PumpUntil([&] { return toggleClicks == 2; }));
    EXPECT_FALSE(form.toggle.Down());

    form.list.SetItems({"one", "two", "three"});
    int listClicks = 0;
    form.list.OnClick = [&] { ++listClicks; };
    ClickAt(ScreenPoint(WindowOf(form.list), 20, 16 + 8));
    ASSERT_TRUE(PumpUntil([&] { return listClicks == 1; }));
    EXPECT_EQ(form.list.ItemIndex(), 1);

    // Typing goes through the length limit into the model; the keys past the
    // limit change nothing.
    form.edit.SetFocus();
    TypeKeys("ABCDEFG");
    PumpUntil([&] { return form.edit.Text().size() == 5; });
    PumpUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(form.edit.Text(), "abcde");
    wchar_t shown[16] = {};
    GetWindowTextW(WindowOf(form.edit), shown, 16);
    EXPECT_STREQ(shown, L"abcde");
    EXPECT_TRUE(form.edit.Focused());
}

// Keys that move a list's selection run OnKeySelect, never OnClick; a click
// runs OnClick, also on the item that the keys selected.
TEST_F(Win32ToolkitTest, ListTellsTheKeyboardsSelectionFromTheMouses) {
    form.list.SetItems({"one", "two", "three"});
    std::vector<std::string> events;
    form.list.OnClick = [&] { events.push_back("click " + std::to_string(form.list.ItemIndex())); };
    form.list.OnKeySelect = [&] { events.push_back("key " + std::to_string(form.list.ItemIndex())); };
    form.list.SetFocus();
    // Without a selection the first key selects the item with the caret, the first.
    const struct {
        const char* keys;
        int selected;
    } steps[] = {{"\x28", 0}, {"\x23", 2}, {"\x24", 0}, {"\x28", 1}, {"T", 2}};  // Down, End, Home, Down, typing
    std::vector<std::string> expected;
    for (const auto& step : steps) {
        TypeKeys(step.keys);
        expected.push_back("key " + std::to_string(step.selected));
        ASSERT_TRUE(PumpUntil([&] { return events.size() == expected.size(); })) << step.keys;
        EXPECT_EQ(form.list.ItemIndex(), step.selected) << step.keys;
    }
    ClickAt(ScreenPoint(WindowOf(form.list), 20, 2 * 16 + 8));
    ASSERT_TRUE(PumpUntil([&] { return !events.empty() && events.back() == "click 2"; }));
    PumpAWhile();
    expected.push_back("click 2");
    EXPECT_EQ(events, expected);
}

// Escape runs the form's OnEscape, also when the control that had the focus
// was disabled meanwhile; a form's Cancel button takes the key instead.
TEST_F(Win32ToolkitTest, EscapeRunsOnEscapeUnlessACancelButtonTakesIt) {
    int escapes = 0;
    form.OnEscape = [&] { ++escapes; };
    form.list.SetItems({"one"});
    form.list.SetFocus();
    form.list.SetEnabled(false);
    TypeKeys("\x1B");
    ASSERT_TRUE(PumpUntil([&] { return escapes == 1; }));
    form.list.SetEnabled(true);

    CancelForm withCancel(toolkit);
    toolkit.Realize(withCancel);
    int cancelled = 0;
    withCancel.cancel.OnClick = [&] { ++cancelled; };
    withCancel.OnEscape = [&] { ++escapes; };
    withCancel.Show();
    withCancel.SetTopmost(true);
    SetForegroundWindow(WindowOf(withCancel));
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == WindowOf(withCancel); }));
    TypeKeys("\x1B");
    ASSERT_TRUE(PumpUntil([&] { return cancelled == 1; }));
    PumpAWhile();
    EXPECT_EQ(escapes, 1);
    withCancel.Hide();
}

// Tab visits the form's tab order; a speed button among them shows its
// accessible name to screen readers as its window text, and Space and Enter
// click it. A speed button is no tab stop unless it says so, and a click never
// gives it the focus.
TEST_F(Win32ToolkitTest, TabVisitsTheTabOrderAndSpeedButtonsTakeSpaceAndEnter) {
    std::vector<HWND> expected;
    for (const Control* stop : form.TabOrder()) expected.push_back(WindowOf(*stop));
    ASSERT_EQ(expected, (std::vector<HWND>{WindowOf(form.named), WindowOf(form.edit), WindowOf(form.list)}));
    std::vector<HWND> visited;
    for (std::size_t i = 0; i < expected.size() + 1; ++i) {
        const HWND before = GetFocus();
        TypeKeys("\t");
        ASSERT_TRUE(PumpUntil([&] { return GetFocus() != before; })) << "Tab " << i + 1;
        visited.push_back(GetFocus());
    }
    expected.push_back(expected.front());  // round again
    EXPECT_EQ(visited, expected);
    EXPECT_FALSE(GetWindowLongPtrW(WindowOf(form.toggle), GWL_STYLE) & WS_TABSTOP);
    wchar_t name[32] = {};
    GetWindowTextW(WindowOf(form.named), name, 32);
    EXPECT_STREQ(name, L"Keep running");

    int clicks = 0;
    form.named.OnClick = [&] { ++clicks; };
    ASSERT_EQ(GetFocus(), WindowOf(form.named));
    EXPECT_TRUE(form.named.Focused());
    TypeKeys(" ");
    ASSERT_TRUE(PumpUntil([&] { return clicks == 1; }));
    TypeKeys("\r");
    ASSERT_TRUE(PumpUntil([&] { return clicks == 2; }));

    form.edit.SetFocus();
    ClickAt(CentreOf(WindowOf(form.named)));
    ASSERT_TRUE(PumpUntil([&] { return clicks == 3; }));
    EXPECT_EQ(GetFocus(), WindowOf(form.edit));
}

// A right click on a system control is reported, and opens its context menu
// at the pointer; the menu's item runs when the user picks it.
TEST_F(Win32ToolkitTest, RightClickOpensTheContextMenu) {
    std::vector<MouseButton> presses;
    form.list.OnMouseDown = [&](MouseButton button) { presses.push_back(button); };
    int picks = 0;
    PopupMenu menu;
    menu.items = {{"Pick", [&] { ++picks; }}};
    form.list.contextMenu = &menu;
    ClickAt(ScreenPoint(WindowOf(form.list), 20, 8), MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    // The menu takes the keys once it is open: the first item, then Enter.
    TypeKeys("\x28\x0D");
    ASSERT_TRUE(PumpUntil([&] { return picks == 1; }));
    EXPECT_EQ(presses, std::vector<MouseButton>{MouseButton::Right});
}

// A field focused by the activation keeps the focus, and its Enter key runs
// its handler; activation runs when another form of the program became active.
TEST_F(Win32ToolkitTest, FieldFocusedOnActivationTakesTypingAndEnter) {
    DialogForm dialog(toolkit);
    toolkit.Realize(dialog);
    int activations = 0;
    form.OnActivate = [&] {
        ++activations;
        form.edit.SetFocus();
    };
    int enters = 0;
    form.edit.OnEnter = [&] { ++enters; };
    dialog.Show();
    SetForegroundWindow(WindowOf(dialog));
    PumpUntil([&] { return GetActiveWindow() == WindowOf(dialog); });
    SetForegroundWindow(WindowOf(form));
    ASSERT_TRUE(PumpUntil([&] { return activations == 1; }));
    EXPECT_EQ(GetFocus(), WindowOf(form.edit));

    TypeKeys("AB\r");
    ASSERT_TRUE(PumpUntil([&] { return enters == 1; }));
    EXPECT_EQ(form.edit.Text(), "ab");
    dialog.Hide();
}

TEST_F(Win32ToolkitTest, TimerTicksWhileMessagesArePumped) {
    int ticks = 0;
    form.timer.OnTimer = [&] { ++ticks; };
    form.timer.Start(20);
    EXPECT_TRUE(PumpUntil([&] { return ticks >= 3; }));
    form.timer.Stop();
    const int stoppedAt = ticks;
    PumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(ticks, stoppedAt);
}

TEST_F(Win32ToolkitTest, RichViewGivesItsScreenLinesWrappedOrNot) {
    ViewForm viewForm(toolkit);
    toolkit.Realize(viewForm);
    viewForm.Show();
    RichView& view = viewForm.view;
    const std::string paragraph = "one two three four five six seven eight nine ten eleven twelve";
    view.SetText(paragraph + "\r\nshort\r\n");

    view.SetWordWrap(false);
    EXPECT_EQ(view.Lines(), (std::vector<std::string>{paragraph, "short"}));

    // Wrapped, the paragraph takes several screen lines that together hold all of it.
    view.SetWordWrap(true);
    const std::vector<std::string> wrapped = view.Lines();
    ASSERT_GT(wrapped.size(), 3u);
    EXPECT_EQ(wrapped.back(), "short");
    std::string joined;
    for (std::size_t i = 0; i + 1 < wrapped.size(); ++i) joined += wrapped[i];
    EXPECT_EQ(joined, paragraph);

    view.SetText("");
    EXPECT_TRUE(view.Lines().empty());
}

// The user's typing can be undone with Ctrl+Z, and a drag selects whole
// words, only in a view that keeps these options of a rich edit.
TEST_F(Win32ToolkitTest, RichViewUndoesAndSelectsWordsOnlyWithItsOptions) {
    OptionsForm options(toolkit);
    toolkit.Realize(options);
    options.Show();
    options.SetTopmost(true);
    SetForegroundWindow(WindowOf(options));
    for (RichView* view : {&options.undoable, &options.withoutUndo}) {
        SCOPED_TRACE(view->Name());
        const bool undoable = view == &options.undoable;
        const HWND window = WindowOf(*view);
        EXPECT_EQ((SendMessageW(window, EM_GETOPTIONS, 0, 0) & ECO_AUTOWORDSELECTION) != 0, undoable);

        view->SetText("shown");
        view->SetFocus();
        TypeKeys("\x23" "A");  // End, then a letter
        ASSERT_TRUE(PumpUntil([&] { return view->Text() == "showna"; }));
        EXPECT_EQ(SendMessageW(window, EM_CANUNDO, 0, 0) != 0, undoable);
        PressWithControl('Z');
        PumpUntil([&] { return view->Text() == "shown"; }, std::chrono::milliseconds(undoable ? 5000 : 300));
        EXPECT_EQ(view->Text(), undoable ? "shown" : "showna");
    }
}

// Alt+F4 reaches a borderless form too, from the control with the focus, as
// a request to close, which OnCloseRequest answers; without one the form closes.
TEST_F(Win32ToolkitTest, AltF4AsksTheFormToClose) {
    BorderlessForm borderless(toolkit);
    toolkit.Realize(borderless);
    int requests = 0;
    int closings = 0;
    borderless.OnCloseRequest = [&] { ++requests; };
    borderless.OnClose = [&] { ++closings; };
    borderless.list.SetItems({"one"});
    borderless.Show();
    borderless.SetTopmost(true);
    SetForegroundWindow(WindowOf(borderless));
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == WindowOf(borderless); }));
    borderless.list.SetFocus();

    PressWith(VK_MENU, VK_F4);
    ASSERT_TRUE(PumpUntil([&] { return requests == 1; })) << closings << " closings without a request";
    PumpAWhile();
    EXPECT_EQ(closings, 0);
    EXPECT_TRUE(IsWindowVisible(WindowOf(borderless)));

    borderless.OnCloseRequest = nullptr;
    PressWith(VK_MENU, VK_F4);
    ASSERT_TRUE(PumpUntil([&] { return closings == 1; }));
    EXPECT_FALSE(IsWindowVisible(WindowOf(borderless)));
}

TEST_F(Win32ToolkitTest, TabStripIsATabStopUnlessItSaysNot) {
    OptionsForm options(toolkit);
    toolkit.Realize(options);
    EXPECT_TRUE(GetWindowLongPtrW(WindowOf(options.tabStop), GWL_STYLE) & WS_TABSTOP);
    EXPECT_FALSE(GetWindowLongPtrW(WindowOf(options.noTabStop), GWL_STYLE) & WS_TABSTOP);
}

TEST_F(Win32ToolkitTest, ModalFormRunsUntilAClickGivesItsResult) {
    DialogForm dialog(toolkit);
    toolkit.Realize(dialog);
    dialog.SetTopmost(true);
    bool othersDisabled = false;
    form.timer.OnTimer = [&] {
        form.timer.Stop();
        othersDisabled = !IsWindowEnabled(WindowOf(form));
        ClickAt(CentreOf(WindowOf(dialog.ok)));
    };
    form.timer.Start(300);
    // Should the click never arrive, the test fails instead of hanging.
    Timer giveUp(form, "GiveUp");
    giveUp.OnTimer = [&] { dialog.SetModalResult(kModalCancel); };
    giveUp.Start(10000);

    EXPECT_EQ(dialog.ShowModal(), kModalOk);
    EXPECT_TRUE(othersDisabled);
    EXPECT_TRUE(IsWindowEnabled(WindowOf(form)));
    EXPECT_FALSE(IsWindowVisible(WindowOf(dialog)));
}

}  // namespace
}  // namespace mv::forms
