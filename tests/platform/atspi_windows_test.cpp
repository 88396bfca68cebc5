// Other programs' text widgets through the accessibility bus, with real
// editors of two toolkits (mousepad on GTK 3, featherpad on Qt 5) and a small
// GTK program of the test's own, on a desktop session of the test's own.
#include "platform/linux/atspi_windows.h"

#include <gtest/gtest.h>
#include <sys/types.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/accessibility_session.h"
#include "support/environment.h"

namespace mv {
namespace {

using namespace std::chrono_literals;
using test::SetEnvironment;
using test::WaitUntil;

struct Editor {
    std::string program;
    std::string className;
};
const Editor kMousepad{"mousepad", "GTK:text"};
const Editor kFeatherpad{"featherpad", "Qt:text"};
const std::vector<Editor> kEditors{kMousepad, kFeatherpad};

// An emoji before the selection that the tests make, so that an offset
// counted in the wrong units lands elsewhere.
constexpr std::string_view kText = "é😀 中文 ok\nline two";
// The selection: three characters right of the start, then two selected.
constexpr int kSelectionStart = 3;
constexpr int kSelectionLength = 2;
const TextAroundSelection kSelection{"é😀 ", "中文", " ok\nline two"};

class AtspiWindowsTest : public testing::Test {
protected:
    // One session and one AtspiWindows for the whole process: libatspi joins
    // one accessibility bus per process, once.
    static void SetUpTestSuite() {
        session_ = new test::AccessibilitySession;
        windows_ = new AtspiWindows;
    }
    static void TearDownTestSuite() {
        delete windows_;
        delete session_;
    }

    // A program of the session that this test started, ended with the test.
    struct Running {
        pid_t process = -1;
        WindowHandle widget = 0;
    };
    void TearDown() override { EndRunning(); }
    // Ends the programs that this test has started so far.
    void EndRunning() {
        for (pid_t process : running_) session_->End(process);
        running_.clear();
    }

    // The middle of the program's visible top-level window, where both
    // editors show their text inside a notebook's page.
    ScreenPoint WindowMiddle(pid_t process) {
        std::istringstream found(session_->OutputOf({"xdotool", "search", "--onlyvisible", "--pid",
                                                     std::to_string(process)}));
        std::string window;
        if (!(found >> window)) return {-1, -1};
        std::istringstream shell(session_->OutputOf({"xdotool", "getwindowgeometry", "--shell", window}));
        std::map<std::string, int> geometry;
        for (std::string line; std::getline(shell, line);) {
            const std::size_t equals = line.find('=');
            if (equals != std::string::npos) geometry[line.substr(0, equals)] = std::stoi(line.substr(equals + 1));
        }
        return {geometry["X"] + geometry["WIDTH"] / 2, geometry["Y"] + geometry["HEIGHT"] / 2};
    }

    // Starts the editor on a file holding `text` and finds its text widget
    // under the window's middle.
    Running StartEditor(const Editor& editor, std::string_view text = kText) {
        const std::filesystem::path file = session_->Folder() / ("text-" + std::to_string(files_++) + ".txt");
        std::ofstream(file, std::ios::binary) << text;
        return StartShowing({editor.program, file.string()}, text, 20s);
    }

    // Starts Firefox on a page whose one field, filling the page, is `body`
    // and shows `text`, with a profile that skips the first run.
    Running StartFirefox(std::string_view body, std::string_view text) {
        const std::filesystem::path profile = session_->Folder() / "firefox-profile";
        std::filesystem::create_directories(profile);
        std::ofstream(profile / "user.js") << R"(user_pref("accessibility.force_disabled", 0);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.tabs.warnOnClose", false);
)";
        SetEnvironment("MOZ_ENABLE_WAYLAND", "0");
        return StartShowing({"firefox-esr", "--no-remote", "--profile", profile.string(), PageOf(body)}, text, 60s);
    }

    // Starts Chromium on such a page, with its renderer on the accessibility bus.
    Running StartChromium(std::string_view body, std::string_view text) {
        return StartShowing({"chromium", "--no-sandbox", "--password-store=basic",
                             "--user-data-dir=" + (session_->Folder() / "chromium-profile").string(),
                             "--no-first-run", "--disable-background-networking", "--disable-component-update",
                             "--disable-sync", "--disable-gpu", "--force-renderer-accessibility", PageOf(body)},
                            text, 60s);
    }

    // The address of a page whose one field, filling the page, is `body`.
    std::string PageOf(std::string_view body) {
        const std::filesystem::path page = session_->Folder() / ("page-" + std::to_string(files_++) + ".html");
        std::ofstream(page, std::ios::binary)
            << "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
               "body{margin:0} .field{width:100vw;height:100vh;box-sizing:border-box}</style></head><body>"
            << body << "</body></html>";
        return "file://" + page.string();
    }

    // Starts a program and finds the text widget under its window's middle
    // that holds `text`; one retry for a start that stalls.
    Running StartShowing(const std::vector<std::string>& command, std::string_view text,
                         std::chrono::seconds limit) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            Running started{session_->Start(command), 0};
            const bool found = WaitUntil(limit, [&] {
                const ScreenPoint middle = WindowMiddle(started.process);
                if (middle.x < 0) return false;
                started.widget = windows_->WidgetAt(middle);
                return started.widget != 0 && windows_->GetText(started.widget) == text;
            });
            if (found) {
                running_.push_back(started.process);
                return started;
            }
            session_->End(started.process);
        }
        ADD_FAILURE() << command.front() << " did not show its text on the accessibility bus";
        return {};
    }

    // Gives the widget the focus and selects as a user would, by keys.
    void SelectByKeys(WindowHandle widget, int start, int length) {
        windows_->ActivateWindow(widget);
        ASSERT_TRUE(WaitUntil(5s, [&] { return windows_->HasKeyboardFocus(widget); }));
        test::RunTool({"xdotool", "key", "--clearmodifiers", "ctrl+Home"});
        test::RunTool({"xdotool", "key", "--clearmodifiers", "--repeat", std::to_string(start), "Right"});
        test::RunTool({"xdotool", "key", "--clearmodifiers", "--repeat", std::to_string(length), "shift+Right"});
        ASSERT_TRUE(WaitUntil(5s, [&] { return windows_->Selection(widget).has_value(); }));
    }

    static test::AccessibilitySession* session_;
    static AtspiWindows* windows_;
    std::vector<pid_t> running_;
    int files_ = 0;
};

test::AccessibilitySession* AtspiWindowsTest::session_ = nullptr;
AtspiWindows* AtspiWindowsTest::windows_ = nullptr;

TEST_F(AtspiWindowsTest, FindsEachEditorsTextWidgetUnderAPointInsideItsNotebook) {
    for (const Editor& editor : kEditors) {
        SCOPED_TRACE(editor.program);
        const Running running = StartEditor(editor);
        ASSERT_NE(running.widget, 0u);
        EXPECT_EQ(running.widget & 1, 1u) << "another program's handle is odd, never one of our widgets' pointers";
        EXPECT_EQ(windows_->ClassName(running.widget), editor.className);
        EXPECT_EQ(windows_->GetText(running.widget), std::string(kText));
        EXPECT_EQ(windows_->WidgetAt(WindowMiddle(running.process)), running.widget) << "the same object, the same handle";
        EndRunning();
    }
}

TEST_F(AtspiWindowsTest, ReadsTheSelectionWhateverUnitsTheToolkitCountsIn) {
    for (const Editor& editor : kEditors) {
        SCOPED_TRACE(editor.program);
        const Running running = StartEditor(editor);
        ASSERT_NE(running.widget, 0u);
        EXPECT_EQ(windows_->Selection(running.widget), std::nullopt);
        SelectByKeys(running.widget, kSelectionStart, kSelectionLength);
        EXPECT_EQ(windows_->Selection(running.widget), kSelection);
        EndRunning();
    }
}

TEST_F(AtspiWindowsTest, EditsReadBackExactly) {
    const std::string whole = "Ünïcode 中 🎉\nsecond line";
    for (const Editor& editor : kEditors) {
        SCOPED_TRACE(editor.program);
        const Running running = StartEditor(editor);
        ASSERT_NE(running.widget, 0u);

        SelectByKeys(running.widget, kSelectionStart, kSelectionLength);
        EXPECT_TRUE(windows_->ReplaceSelection(running.widget, "ü 🎉x"));
        EXPECT_EQ(windows_->GetText(running.widget), kSelection.before + "ü 🎉x" + kSelection.after);

        SelectByKeys(running.widget, kSelectionStart, kSelectionLength);
        EXPECT_TRUE(windows_->Clear(running.widget));
        EXPECT_EQ(windows_->GetText(running.widget), kSelection.before + "🎉x" + kSelection.after);

        EXPECT_TRUE(windows_->SetText(running.widget, whole));
        EXPECT_EQ(windows_->GetText(running.widget), whole);
        EndRunning();
    }
}

// Firefox reports a U+FEFF after each emoji, and takes an edit with TRUE
// while it changes nothing.
TEST_F(AtspiWindowsTest, AFirefoxTextAreaReadsWithoutItsFeffAndSaysItsEditsDidNotTake) {
    const Running running = StartFirefox("<textarea class=\"field\">" + std::string(kText) + "</textarea>", kText);
    ASSERT_NE(running.widget, 0u);
    EXPECT_EQ(windows_->ClassName(running.widget), "Gecko:entry");
    EXPECT_EQ(windows_->GetText(running.widget), std::string(kText));
    EXPECT_FALSE(windows_->SetText(running.widget, "replaced"));
    EXPECT_EQ(windows_->GetText(running.widget), std::string(kText));
}

// Its editable div is an object per paragraph: the div is the widget even
// where the point lies in a paragraph, read whole, a line for each.
TEST_F(AtspiWindowsTest, AFirefoxEditableDivReadsAsItsParagraphsJoinedByLineEnds) {
    const Running running = StartFirefox(
        "<div class=\"field\" contenteditable=\"true\"><p style=\"height:80vh;margin:0\">é😀 中文</p><p>second</p></div>",
        "é😀 中文\nsecond");
    ASSERT_NE(running.widget, 0u);
    EXPECT_FALSE(windows_->SetText(running.widget, "replaced"));
}

// Chromium's editable div is an object per line (the div that Enter makes),
// and has no editable-text interface: the outer div is the widget even where
// the point lies in a line, read whole, and its edits cannot take.
TEST_F(AtspiWindowsTest, AChromiumEditableDivReadsAsItsLinesAndTakesNoEdit) {
    const Running running =
        StartChromium("<div class=\"field\" contenteditable=\"true\"><div style=\"height:80vh\">é😀 中文</div>"
                      "<div>second</div><div>third</div></div>",
                      "é😀 中文\nsecond\nthird");
    ASSERT_NE(running.widget, 0u);
    // Its role name varies with the version ("section", "panel").
    EXPECT_TRUE(windows_->ClassName(running.widget).starts_with("Chromium:")) << windows_->ClassName(running.widget);
    EXPECT_FALSE(windows_->SetText(running.widget, "replaced"));
    EXPECT_FALSE(windows_->ReplaceSelection(running.widget, "replaced"));
}

TEST_F(AtspiWindowsTest, ReadsTheStylesOfAPasswordEntryAnEntryAndAReadOnlyView) {
    const std::filesystem::path places = session_->Folder() / "places";
    running_.push_back(session_->Start({"/usr/bin/python3", MV_TEXT_FIELDS_SCRIPT, places.string()}));
    ASSERT_TRUE(WaitUntil(20s, [&] { return std::filesystem::exists(places); }));
    std::map<std::string, ScreenPoint> middles;
    std::ifstream in(places);
    for (std::string name; in >> name;) in >> middles[name].x >> middles[name].y;

    struct Field {
        std::string name;
        std::string className;
        ControlStyle style;
    };
    const std::vector<Field> fields{
        {"password", "GTK:password text", {.readOnly = false, .password = true, .singleLine = true}},
        {"entry", "GTK:text", {.readOnly = false, .password = false, .singleLine = true}},
        {"view", "GTK:text", {.readOnly = true, .password = false, .singleLine = false}},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        WindowHandle widget = 0;
        ASSERT_TRUE(WaitUntil(10s, [&] { return (widget = windows_->WidgetAt(middles[field.name])) != 0; }));
        EXPECT_EQ(windows_->ClassName(widget), field.className);
        EXPECT_EQ(windows_->TextControlStyle(widget), field.style);
    }
}

TEST_F(AtspiWindowsTest, AHandleWhoseProgramEndedIsAWindowThatDoesNotExist) {
    const Running running = StartEditor(kFeatherpad);
    ASSERT_NE(running.widget, 0u);
    EndRunning();
    for (const WindowHandle gone : {running.widget, WindowHandle{1001}}) {
        SCOPED_TRACE(gone);
        EXPECT_EQ(windows_->ClassName(gone), "");
        EXPECT_EQ(windows_->TextControlStyle(gone), ControlStyle{});
        EXPECT_EQ(windows_->GetText(gone), std::string());
        EXPECT_EQ(windows_->Selection(gone), std::nullopt);
        EXPECT_FALSE(windows_->SetText(gone, "text"));
        EXPECT_FALSE(windows_->ReplaceSelection(gone, "text"));
        EXPECT_FALSE(windows_->HasKeyboardFocus(gone));
    }
}

TEST_F(AtspiWindowsTest, AProgramThatDoesNotAnswerThrowsWindowNotResponding) {
    const Running running = StartEditor(kMousepad);
    ASSERT_NE(running.widget, 0u);
    kill(running.process, SIGSTOP);
    struct Resume {
        pid_t process;
        ~Resume() { kill(process, SIGCONT); }
    } resume{running.process};
    EXPECT_THROW(windows_->GetText(running.widget), WindowNotResponding);
    EXPECT_THROW(windows_->SetText(running.widget, "text"), WindowNotResponding);
    EXPECT_EQ(windows_->ClassName(running.widget), kMousepad.className) << "known from before, not asked";
    const WindowHandle stopped = windows_->WidgetAt(WindowMiddle(running.process));
    EXPECT_NE(stopped, running.widget);
    EXPECT_EQ(windows_->ClassName(stopped), "Mousepad") << "its top-level X window, named by its WM_CLASS";
}

TEST_F(AtspiWindowsTest, ActivationMovesTheFocusThatFocusedControlNames) {
    const Running first = StartEditor(kMousepad);
    const Running second = StartEditor(kFeatherpad);
    ASSERT_NE(first.widget, 0u);
    ASSERT_NE(second.widget, 0u);
    for (const auto& [active, other] : {std::pair{first.widget, second.widget}, std::pair{second.widget, first.widget}}) {
        SCOPED_TRACE(windows_->ClassName(active));
        windows_->ActivateWindow(active);
        EXPECT_TRUE(WaitUntil(5s, [&] { return windows_->HasKeyboardFocus(active); }));
        EXPECT_FALSE(windows_->HasKeyboardFocus(other));
        EXPECT_EQ(windows_->FocusedControl(), active);
    }
}

TEST_F(AtspiWindowsTest, FindsATopLevelWindowByItsWmClass) {
    const Running running = StartEditor(kMousepad);
    ASSERT_NE(running.widget, 0u);
    const WindowHandle window = windows_->FindTopLevelWindow("Mousepad");
    ASSERT_NE(window, 0u);
    EXPECT_EQ(window & 1, 1u);
    EXPECT_EQ(windows_->ClassName(window), "Mousepad");
    EXPECT_EQ(windows_->FindTopLevelWindow("mousepad"), window) << "by the instance name too";
    EXPECT_EQ(windows_->FindTopLevelWindow("Mouse"), 0u);
    EXPECT_EQ(windows_->FindTopLevelWindow("AOL Frame25"), 0u);
}

}  // namespace
}  // namespace mv
