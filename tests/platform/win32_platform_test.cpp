// The Windows platform driven against a real program, Wine's notepad, the way
// capture and write-back drive it. Runs under Wine on a virtual display.
#include "platform/win32_platform.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "capture/edit_window_sequences.h"

namespace mv {
namespace {

// Waits up to two seconds for `done`: the target program handles synthetic
// input in its own time.
bool Eventually(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        Sleep(10);
    }
    return done();
}

class NotepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        wchar_t command[] = L"notepad.exe";
        ASSERT_TRUE(CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
        WaitForInputIdle(process.hProcess, 30000);
        for (int attempt = 0; attempt < 600 && notepad == nullptr; ++attempt, Sleep(50)) {
            notepad = FindWindowA("Notepad", nullptr);
        }
        ASSERT_NE(notepad, nullptr) << "notepad did not start";
        edit = FindWindowExA(notepad, nullptr, "Edit", nullptr);
        ASSERT_NE(edit, nullptr);
    }

    void TearDown() override {
        if (process.hProcess != nullptr) {
            TerminateProcess(process.hProcess, 0);
            WaitForSingleObject(process.hProcess, 5000);
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
    }

    // A click in the middle of the text area gives it the keyboard focus.
    void ClickIntoText() {
        SetWindowPos(notepad, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(notepad);
        RECT area{};
        GetWindowRect(edit, &area);
        platform.SetCursorPosition({(area.left + area.right) / 2, (area.top + area.bottom) / 2});
        platform.SendMouseButton(ButtonMotion::LeftDown);
        platform.SendMouseButton(ButtonMotion::LeftUp);
        ASSERT_TRUE(Eventually([&] { return GetForegroundWindow() == notepad; }));
    }

    WindowHandle Edit() const { return reinterpret_cast<WindowHandle>(edit); }

    PROCESS_INFORMATION process{};
    HWND notepad = nullptr;
    HWND edit = nullptr;
    Win32Platform platform;
};

TEST_F(NotepadTest, ReadsAndWritesTheTextOfAnotherProgram) {
    EXPECT_EQ(platform.ClassName(Edit()), "Edit");
    EXPECT_EQ(platform.FindTopLevelWindow("Notepad"), reinterpret_cast<WindowHandle>(notepad));
    EXPECT_EQ(platform.FindTopLevelWindow("No Such Class"), 0u);

    // UTF-8 both ways, beyond Windows-1252 and the 16-bit range too.
    const std::string text = "Dear Bob,\r\nthe caf\u00E9 at ten, \u041F\u0440\u0438\u0432\u0435\u0442 \U0001F600";
    platform.SetText(Edit(), text, 19500);
    EXPECT_EQ(platform.GetText(Edit(), 50000), text);
    EXPECT_EQ(platform.GetText(Edit(), 5), "Dear") << "room for the terminating NUL";
}

// What a hotkey reads: the focused control of the foreground window, and its
// selection with the text around it, beyond Windows-1252 too.
TEST_F(NotepadTest, FindsTheFocusedControlAndReadsAndReplacesItsSelection) {
    ClickIntoText();
    EXPECT_EQ(platform.FocusedControl(), Edit());
    platform.SetText(Edit(), "> old\r\nnew \u041F\r\n> older", 0);
    SendMessageW(edit, EM_SETSEL, 0, 0);
    EXPECT_FALSE(platform.Selection(Edit())) << "nothing selected";
    SendMessageW(edit, EM_SETSEL, 7, 12);
    EXPECT_EQ(platform.Selection(Edit()), (TextAroundSelection{"> old\r\n", "new \u041F", "\r\n> older"}));
    platform.ReplaceSelection(Edit(), "BLOCK\r\nLINES");
    EXPECT_EQ(platform.GetText(Edit(), 50000), "> old\r\nBLOCK\r\nLINES\r\n> older");
}

// A rich edit control counts a line break as one character of its selection.
TEST(Win32Platform, ReadsARichEditSelectionAroundLineBreaks) {
    ASSERT_NE(LoadLibraryW(L"riched20.dll"), nullptr);
    HWND rich = CreateWindowExW(0, L"RichEdit20W", L"", WS_POPUP | ES_MULTILINE, 0, 0, 300, 200, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(rich, nullptr);
    Win32Platform platform;
    const auto window = reinterpret_cast<WindowHandle>(rich);
    platform.SetText(window, "> old\r\nnew\r\n> older", 0);
    SendMessageW(rich, EM_SETSEL, 6, 9);
    EXPECT_EQ(platform.Selection(window), (TextAroundSelection{"> old\r\n", "new", "\r\n> older"}));
    DestroyWindow(rich);
}

// The capture's and write-back's own sequences, as the simulated desktop runs them too.
TEST_F(NotepadTest, CaptureAndWriteBackSequencesWorkOnARealEditWindow) {
    ClickIntoText();
    const test::EditWindowUnderTest target{
        platform, Edit(), [](const std::function<bool()>& done) { return Eventually(done); },
        [](const std::function<void()>& copy) {
            // Polling the clipboard itself would make the copy fail: wait for its sequence number.
            const DWORD before = GetClipboardSequenceNumber();
            copy();
            return Eventually([&] { return GetClipboardSequenceNumber() != before; });
        }};
    test::ExpectGetTextCaptureAndSetTextWriteBack(target);
    test::ExpectKeystrokeCaptureAndPasteWriteBack(target);
}

TEST(Win32Platform, OneInstancePerMutexName) {
    const std::string name = "Marrowvane test " + std::to_string(GetCurrentProcessId());
    Win32Platform first;
    Win32Platform second;
    EXPECT_TRUE(first.AcquireSingleInstance(name));
    EXPECT_FALSE(second.AcquireSingleInstance(name));
}

TEST(Win32Platform, ClockAndPointer) {
    Win32Platform platform;
    const auto difference = platform.NowUtc() - std::chrono::system_clock::now();
    EXPECT_LT(std::chrono::abs(difference), std::chrono::seconds(2));

    // The pointer is confined for the program in front, as the desktop
    // program is when it confines it.
    HWND own = CreateWindowExW(WS_EX_TOPMOST, L"EDIT", L"", WS_POPUP | WS_VISIBLE, 50, 50, 200, 100, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(own);
    platform.ConfineCursor(ScreenRect{100, 100, 120, 110});
    platform.SetCursorPosition({500, 500});
    const ScreenPoint confined = platform.CursorPosition();
    platform.ConfineCursor(std::nullopt);
    EXPECT_GE(confined.x, 100);
    EXPECT_LT(confined.x, 120);
    EXPECT_GE(confined.y, 100);
    EXPECT_LT(confined.y, 110);
    platform.SetCursorPosition({500, 500});
    EXPECT_EQ(platform.CursorPosition(), (ScreenPoint{500, 500}));
    DestroyWindow(own);
}

}  // namespace
}  // namespace mv
