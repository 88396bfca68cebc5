// Which registered entry takes a clicked window's text and how, the pointer
// steps after it, and the register check, on the simulated desktop.
#include "capture/click_capture.h"

#include <gtest/gtest.h>

#include "capture/pointer_steps.h"
#include "capture/register_check.h"
#include "edit_window_sequences.h"
#include "platform/simulated_desktop.h"

namespace mv {
namespace {

using Keys = std::vector<std::pair<Key, KeyMotion>>;
const Keys kSelectAllAndCopy = {{Key::Control, KeyMotion::Down}, {Key::A, KeyMotion::Down}, {Key::A, KeyMotion::Up},
                                {Key::C, KeyMotion::Down},       {Key::C, KeyMotion::Up},    {Key::Control, KeyMotion::Up}};

struct CaptureCase {
    const char* what;
    std::vector<std::string> entries;
    SimulatedWindow window;
    CaptureMethod method;
    LineList captureList;  // the get-text capture
    bool byKeystrokes;
};
// By its name: printed as raw bytes, the case's pointers can hold a bracket that
// breaks CTest's reading of the test list.
void PrintTo(const CaptureCase& c, std::ostream* out) { *out << c.what; }

class ClickCaptureTest : public testing::TestWithParam<CaptureCase> {};

TEST_P(ClickCaptureTest, TakesTheTextByTheEntriesThatMatch) {
    const CaptureCase& c = GetParam();
    SimulatedDesktop desktop;
    const WindowHandle window = desktop.AddWindow(c.window);
    desktop.Focus(window);
    desktop.SetClipboardText("the user's clipboard");
    std::optional<ClipboardContents> userClipboard;

    const ClickCapture capture =
        CaptureWindowText(desktop, window, c.window.className, c.entries, 3, CaptureScope::WholeText, userClipboard);

    EXPECT_EQ(capture.method, c.method);
    EXPECT_EQ(capture.captureList, c.captureList);
    // The click's button, which may still be down, is released before the keys.
    std::vector<SimulatedDesktop::SentInput> input;
    if (c.byKeystrokes) {
        input.emplace_back(ButtonMotion::LeftUp);
        input.insert(input.end(), kSelectAllAndCopy.begin(), kSelectAllAndCopy.end());
    }
    EXPECT_EQ(desktop.SentInputs(), input);
    EXPECT_EQ(capture.clipboardTimerMilliseconds, c.byKeystrokes ? std::optional(3000) : std::nullopt);
    // Keystrokes: the user's clipboard saved, and only what the window copied
    // can be on the clipboard now. The get-text route leaves it alone.
    if (c.byKeystrokes) {
        EXPECT_EQ(userClipboard, (ClipboardContents{{kClipboardTextFormat, "the user's clipboard"}}));
        EXPECT_EQ(desktop.ClipboardText(), c.window.ignoresKeys ? "" : c.window.text);
    } else {
        EXPECT_FALSE(userClipboard);
        EXPECT_EQ(desktop.ClipboardUses(), 1u) << "only the test's own";
    }
}

const std::vector<std::string> kInstalled = {"Memo",           "RichEdit",  "Edit",
                                             "Afx:400000:3028", "Internet Explorer\u00B9", "RICHCNTL\u00B2"};

INSTANTIATE_TEST_SUITE_P(
    Routes, ClickCaptureTest,
    testing::Values(
        CaptureCase{"three kinds of line break make four lines", kInstalled,
                    {.className = "Edit", .text = "one\ntwo\r\nthree\rfour"}, CaptureMethod::GetText,
                    {"one", "two", "three", "four"}, false},
        CaptureCase{"a part of the class name matches, case-sensitively", {"edit", "Edit"},
                    {.className = "RichEdit20A", .text = "mail"}, CaptureMethod::GetText, {"mail"}, false},
        CaptureCase{"superscript two by get-text", kInstalled, {.className = "RICHCNTL", .text = "aol mail"},
                    CaptureMethod::SetTextAlways, {"aol mail"}, false},
        CaptureCase{"superscript two by keystrokes", kInstalled,
                    {.className = "RICHCNTL", .text = "aol mail", .answersNoText = true}, CaptureMethod::SetTextAlways,
                    {}, true},
        CaptureCase{"superscript one by keystrokes", kInstalled,
                    {.className = "Internet Explorer_Server", .text = "web mail", .answersNoText = true},
                    CaptureMethod::KeystrokesPaste, {}, true},
        CaptureCase{"tilde by keystrokes", {"Mail~"}, {.className = "MailView", .text = "x", .answersNoText = true},
                    CaptureMethod::KeystrokesPaste, {}, true},
        CaptureCase{"an entry without marks by keystrokes", kInstalled,
                    {.className = "Edit", .text = "hidden", .answersNoText = true}, CaptureMethod::Keystrokes, {},
                    true},
        CaptureCase{"an empty window text falls back to keystrokes", kInstalled, {.className = "Edit", .text = ""},
                    CaptureMethod::Keystrokes, {}, true},
        CaptureCase{"a program that copies nothing leaves the empty text", kInstalled,
                    {.className = "Edit", .text = "t", .ignoresKeys = true, .answersNoText = true},
                    CaptureMethod::Keystrokes, {}, true},
        CaptureCase{"marks alone and empty entries match nothing", {"~", "", "\u00B2\u00B9"},
                    {.className = "Edit", .text = "text"}, CaptureMethod::None, {}, false},
        CaptureCase{"no entry matches", kInstalled, {.className = "Notepad", .text = "text"}, CaptureMethod::None, {},
                    false}),
    [](const testing::TestParamInfo<CaptureCase>& param) { return "Case" + std::to_string(param.index); });

// The window answers each get-text message with the next of its texts, so the
// capture list tells which match read it.
TEST(ClickCapture, LaterMatchesReplaceEarlierOnesUntilSuperscriptTwo) {
    struct Case {
        std::vector<std::string> entries;
        CaptureMethod method;
        LineList captureList;
    };
    const Case cases[] = {
        {{"Edit", "RichEdit"}, CaptureMethod::GetText, {"second read"}},
        {{"Edit\u00B2", "RichEdit"}, CaptureMethod::SetTextAlways, {"first read"}},
        {{"RichEdit", "Edit\u00B2"}, CaptureMethod::SetTextAlways, {"second read"}},
        {{"Edit", "Nothing", "Rich"}, CaptureMethod::GetText, {"second read"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.front() + ", " + c.entries.back());
        SimulatedDesktop desktop;
        const WindowHandle window = desktop.AddWindow(
            {.className = "RichEdit20A", .text = "later reads", .getTextAnswers = {"first read", "second read"}});
        std::optional<ClipboardContents> userClipboard;
        const ClickCapture capture =
            CaptureWindowText(desktop, window, "RichEdit20A", c.entries, 1, CaptureScope::WholeText, userClipboard);
        EXPECT_EQ(capture.method, c.method);
        EXPECT_EQ(capture.captureList, c.captureList);
    }
}

// A hotkey takes the selection where the route can read and replace one,
// else the whole text; its keystrokes copy without selecting all and without
// a button release, since no click came before them.
TEST(ClickCapture, SelectionScopeTakesTheSelectionWhereTheRouteCanReadIt) {
    const Keys copy = {{Key::Control, KeyMotion::Down}, {Key::C, KeyMotion::Down}, {Key::C, KeyMotion::Up},
                       {Key::Control, KeyMotion::Up}};
    struct Case {
        const char* what;
        SimulatedWindow window;
        LineList captureList;
        std::optional<TextAroundSelection> selection;
        Keys keys;
        std::optional<std::string> clipboard;
    };
    const Case cases[] = {
        {"get-text route, a selection", {.className = "Edit", .text = "> old\r\nnew\r\n> old", .selectionStart = 7,
                                          .selectionEnd = 10},
         {"new"}, TextAroundSelection{"> old\r\n", "new", "\r\n> old"}, {}, std::nullopt},
        {"get-text route, no selection", {.className = "Edit", .text = "all\r\nof it", .selectionStart = 2,
                                           .selectionEnd = 2},
         {"all", "of it"}, std::nullopt, {}, std::nullopt},
        {"get-text route, no answer to the selection message",
         {.className = "Edit", .text = "all of it", .answersNoSelection = true, .selectionStart = 0,
          .selectionEnd = 3},
         {"all of it"}, std::nullopt, {}, std::nullopt},
        {"keystroke route, a selection",
         {.className = "Edit", .text = "old new", .answersNoText = true, .selectionStart = 4, .selectionEnd = 7},
         {}, std::nullopt, copy, "new"},
        {"keystroke route, no selection: the copy brings nothing",
         {.className = "Edit", .text = "old new", .answersNoText = true}, {}, std::nullopt, copy, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedDesktop desktop;
        const WindowHandle window = desktop.AddWindow(c.window);
        desktop.Focus(window);
        std::optional<ClipboardContents> userClipboard;
        const ClickCapture capture =
            CaptureWindowText(desktop, window, "Edit", kInstalled, 1, CaptureScope::Selection, userClipboard);
        EXPECT_EQ(capture.captureList, c.captureList);
        EXPECT_EQ(capture.selection, c.selection);
        EXPECT_EQ(desktop.SentKeys(), c.keys);
        EXPECT_TRUE(desktop.SentButtons().empty());
        EXPECT_EQ(desktop.ClipboardText(), c.clipboard);
        EXPECT_EQ(desktop.Window(window).text, c.window.text);
    }
}

TEST(ClickCapture, ClassNameFitsItsBuffer) {
    SimulatedDesktop desktop;
    const WindowHandle window = desktop.AddWindow({.className = std::string(300, 'W')});
    EXPECT_EQ(ReadClassName(desktop, window), std::string(254, 'W'));
    EXPECT_EQ(ReadClassName(desktop, 0x9999), "");
}

TEST(ClickCapture, OperationWaitsTwoDelaysAfterKeystrokesWithoutSuperscriptTwo) {
    EXPECT_EQ(OperationTimerMilliseconds(CaptureMethod::GetText, 2), 2000);
    EXPECT_EQ(OperationTimerMilliseconds(CaptureMethod::SetTextAlways, 2), 2000);
    EXPECT_EQ(OperationTimerMilliseconds(CaptureMethod::Keystrokes, 2), 4000);
    EXPECT_EQ(OperationTimerMilliseconds(CaptureMethod::KeystrokesPaste, 5), 10000);
}

struct PointerCase {
    CaptureMethod method;
    bool encryptPending;
    std::vector<ButtonMotion> buttons;
    Keys keys;
    bool confined;
};

TEST(PointerSteps, KeystrokeCapturesKeepThePointerOnCancelOrDropTheSelection) {
    using enum ButtonMotion;
    const ScreenRect cancel{404, 240, 558, 258};  // a main window at (400, 200)
    const std::vector<PointerCase> cases = {
        {CaptureMethod::Keystrokes, true, {LeftDown, LeftUp, LeftDown, LeftUp}, {}, true},
        {CaptureMethod::Keystrokes, false, {LeftDown, LeftUp, LeftDown, LeftUp}, {}, true},
        {CaptureMethod::KeystrokesPaste, true, {}, {}, true},
        {CaptureMethod::KeystrokesPaste, false, {LeftDown, LeftUp}, {{Key::Home, KeyMotion::Down}, {Key::Home, KeyMotion::Up}}, false},
        {CaptureMethod::GetText, true, {}, {}, false},
        {CaptureMethod::SetTextAlways, false, {}, {}, false},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.encryptPending);
        SimulatedDesktop desktop;
        desktop.SetCursorPosition({10, 700});
        TakePointerSteps(desktop, c.method, c.encryptPending, cancel);
        EXPECT_EQ(desktop.SentButtons(), c.buttons);
        EXPECT_EQ(desktop.SentKeys(), c.keys);
        EXPECT_EQ(desktop.Confinement(), c.confined ? std::optional(cancel) : std::nullopt);
        const ScreenPoint expected = c.confined ? ScreenPoint{481, 249} : ScreenPoint{10, 700};
        EXPECT_EQ(desktop.CursorPosition(), expected);
        // Confined, the pointer cannot leave the button.
        desktop.SetCursorPosition({0, 0});
        const ScreenPoint corner = c.confined ? ScreenPoint{404, 240} : ScreenPoint{0, 0};
        EXPECT_EQ(desktop.CursorPosition(), corner);
    }
}

TEST(RegisterCheck, StandardControlsAndDataAwareClassesAreQuestioned) {
    for (const char* questioned : {"RichEdit20A", "TListBox", "TDBMemo", "Button", "SysListView32", "TGroupBox"})
        EXPECT_TRUE(LooksLikeNoTextWindow(questioned)) << questioned;
    for (const char* accepted : {"TMemo", "TdbMemo", "Notepad", "RICHCNTL", "Internet Explorer_Server"})
        EXPECT_FALSE(LooksLikeNoTextWindow(accepted)) << accepted;
}

}  // namespace
}  // namespace mv

namespace mv::test {
namespace {

TEST(EditWindowSequences, SimulatedEditWindowAnswersAsARealOne) {
    SimulatedDesktop desktop;
    const WindowHandle edit = desktop.AddWindow({.className = "Edit"});
    desktop.Focus(edit);
    const EditWindowUnderTest target{desktop, edit, [](const auto& done) { return done(); },
                                     [](const auto& copy) { copy(); return true; }};
    ExpectGetTextCaptureAndSetTextWriteBack(target);
    ExpectKeystrokeCaptureAndPasteWriteBack(target);
}

}  // namespace
}  // namespace mv::test
