// The Windows platform driven against a real program, Wine's notepad, the way
// capture and write-back drive it. Runs under Wine on a virtual display.
#include "platform/win32_platform.h"

#include <windows.h>
#include <richedit.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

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
    EXPECT_EQ(platform.GetText(Edit()), text);

    // Whole however long: far beyond 65,535 characters and any fixed buffer.
    std::string longText;
    for (int line = 0; line < 17000; ++line) longText += "line " + std::to_string(line) + "\r\n";
    platform.SetText(Edit(), longText, 0);
    EXPECT_EQ(platform.GetText(Edit()), longText);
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
    EXPECT_EQ(platform.GetText(Edit()), "> old\r\nBLOCK\r\nLINES\r\n> older");

    // Past 65,535 the ends are still the selection's, not the wrapped 16-bit ones.
    const std::string before(72100, 'x');
    platform.SetText(Edit(), before + "the phrase" + "\r\n> older", 0);
    SendMessageW(edit, EM_SETSEL, 72100, 72110);
    EXPECT_EQ(platform.Selection(Edit()), (TextAroundSelection{before, "the phrase", "\r\n> older"}));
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

    // Past 65,535, in a rich edit that holds that much.
    SendMessageW(rich, EM_EXLIMITTEXT, 0, 1 << 20);
    std::string before;
    while (before.size() < 72000) before += "> an older line\r\n";
    platform.SetText(window, before + "new\r\n> older", 0);
    const auto lineBreaks = static_cast<LPARAM>(std::count(before.begin(), before.end(), '\n'));
    const LPARAM start = static_cast<LPARAM>(before.size()) - lineBreaks;
    SendMessageW(rich, EM_SETSEL, start, start + 3);
    EXPECT_EQ(platform.Selection(window), (TextAroundSelection{before, "new", "\r\n> older"}));
    DestroyWindow(rich);
}

// What the styles of a control say about the text it takes; another program's too.
TEST_F(NotepadTest, TellsReadOnlyPasswordAndSingleLineControls) {
    EXPECT_EQ(platform.TextControlStyle(Edit()), ControlStyle{}) << "notepad's text area";

    ASSERT_NE(LoadLibraryW(L"riched20.dll"), nullptr);
    struct Case {
        const wchar_t* className;
        DWORD style;
        ControlStyle expected;
    };
    const Case cases[] = {
        {L"EDIT", ES_MULTILINE, {}},
        {L"EDIT", ES_MULTILINE | ES_READONLY, {.readOnly = true}},
        {L"EDIT", ES_PASSWORD, {.password = true, .singleLine = true}},
        {L"EDIT", 0, {.singleLine = true}},
        {L"COMBOBOX", CBS_DROPDOWN, {.singleLine = true}},
        {L"RichEdit20W", ES_MULTILINE | ES_READONLY, {.readOnly = true}},
        {L"RichEdit20W", 0, {.singleLine = true}},
        {L"STATIC", SS_CENTER | 0x20, {}},  // the same bits mean other styles here
    };
    for (const Case& c : cases) {
        HWND control = CreateWindowExW(0, c.className, L"", WS_POPUP | c.style, 0, 0, 200, 100, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(platform.TextControlStyle(reinterpret_cast<WindowHandle>(control)), c.expected)
            << platform.ClassName(reinterpret_cast<WindowHandle>(control)) << " " << c.style;
        DestroyWindow(control);
    }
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

// What another program leaves on the clipboard, format by format.
struct OfferedFormat {
    UINT format;
    std::string bytes;
};

std::string WideBytes(std::wstring_view text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

// A picture of one pixel as the device-independent bitmap format holds it.
std::string OnePixelBitmap() {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = 1;
    header.biHeight = 1;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = 4;
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    return bytes + std::string("\x10\x20\x30\x00", 4);
}

// A file list as a file manager's copy leaves it: the header, then the names, each ended, and one more end.
std::string FileList() {
    DROPFILES header{};
    header.pFiles = sizeof header;
    header.fWide = TRUE;
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) +
           WideBytes(std::wstring(L"C:\\mail\\a.txt\0C:\\mail\\b.txt\0\0", 29));
}

std::string MetafileBytes(HENHMETAFILE metafile) {
    std::string bytes(GetEnhMetaFileBits(metafile, 0, nullptr), '\0');
    GetEnhMetaFileBits(metafile, static_cast<UINT>(bytes.size()), reinterpret_cast<BYTE*>(bytes.data()));
    return bytes;
}

HENHMETAFILE SmallMetafile() {
    HDC drawing = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    Rectangle(drawing, 1, 2, 30, 40);
    return CloseEnhMetaFile(drawing);
}

void Offer(const std::vector<OfferedFormat>& formats, HENHMETAFILE metafile) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    for (const OfferedFormat& offered : formats) {
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, offered.bytes.size());
        std::memcpy(GlobalLock(memory), offered.bytes.data(), offered.bytes.size());
        GlobalUnlock(memory);
        EXPECT_NE(SetClipboardData(offered.format, memory), nullptr) << offered.format;
    }
    EXPECT_NE(SetClipboardData(CF_ENHMETAFILE, metafile), nullptr);
    CloseClipboard();
}

// The bytes of a format now on the clipboard; the global memory may be larger than what was put there.
std::string BytesOnClipboard(UINT format, std::size_t size) {
    HANDLE data = GetClipboardData(format);
    if (data == nullptr) return "(none)";
    std::string bytes(static_cast<const char*>(GlobalLock(data)), std::min<std::size_t>(size, GlobalSize(data)));
    GlobalUnlock(data);
    return bytes;
}

TEST(Win32Clipboard, SavesAndPutsBackEveryFormatByteForByte) {
    Win32Platform platform;
    const std::vector<OfferedFormat> formats = {
        {CF_UNICODETEXT, WideBytes(std::wstring(L"the user's clipboard \u041F\0", 23))},
        {RegisterClipboardFormatW(L"HTML Format"), "Version:0.9\r\nStartHTML:0\r\n<b>the user's</b>"},
        {RegisterClipboardFormatW(L"Rich Text Format"), "{\\rtf1\\ansi the user's}"},
        {CF_DIB, OnePixelBitmap()},
        {CF_HDROP, FileList()},
        {RegisterClipboardFormatW(L"Preferred DropEffect"), std::string("\x01\0\0\0", 4)},
        {RegisterClipboardFormatW(L"Marrowvane test private"), std::string("\0private\xFF\0", 10)},
    };
    HENHMETAFILE metafile = SmallMetafile();
    const std::string metafileBytes = MetafileBytes(metafile);
    Offer(formats, metafile);

    const std::optional<ClipboardContents> saved = platform.SaveClipboard();
    ASSERT_TRUE(saved);
    ASSERT_TRUE(platform.SetClipboardText("the block"));
    ASSERT_TRUE(platform.RestoreClipboard(*saved));

    ASSERT_TRUE(OpenClipboard(nullptr));
    for (const OfferedFormat& offered : formats)
        EXPECT_EQ(BytesOnClipboard(offered.format, offered.bytes.size()), offered.bytes) << offered.format;
    HANDLE restoredMetafile = GetClipboardData(CF_ENHMETAFILE);
    ASSERT_NE(restoredMetafile, nullptr);
    EXPECT_EQ(MetafileBytes(static_cast<HENHMETAFILE>(restoredMetafile)), metafileBytes);
    EXPECT_EQ(GetClipboardData(RegisterClipboardFormatW(L"CanIncludeInClipboardHistory")), nullptr)
        << "the marks of the block are gone with it";
    CloseClipboard();
}

// Another program that opens the clipboard for a window of its own and
// keeps it open for a while.
class ClipboardHolder {
public:
    explicit ClipboardHolder(DWORD milliseconds)
        : opened_(CreateEventW(nullptr, TRUE, FALSE, nullptr)), thread_([this, milliseconds] {
              HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                            GetModuleHandleW(nullptr), nullptr);
              OpenClipboard(window);
              SetEvent(opened_);
              Sleep(milliseconds);
              CloseClipboard();
              DestroyWindow(window);
          }) {
        WaitForSingleObject(opened_, 5000);
    }
    ~ClipboardHolder() {
        thread_.join();
        CloseHandle(opened_);
    }

private:
    HANDLE opened_;
    std::thread thread_;
};

TEST(Win32Clipboard, ClipboardHeldOpenIsNotSavedAndStaysAsItWas) {
    Win32Platform platform;
    ASSERT_TRUE(platform.SetClipboardText("the user's clipboard"));
    {
        const ClipboardHolder holder(1600);
        EXPECT_EQ(platform.SaveClipboard(), std::nullopt);
    }
    EXPECT_EQ(platform.ClipboardText(), "the user's clipboard");
}

// A clipboard owner that promised a format and, asked for it, does not
// answer for 30 seconds (or until the test lets it go).
class HangingClipboardOwner {
public:
    static constexpr UINT kFormatMessage = WM_APP + 1;

    explicit HangingClipboardOwner(UINT format)
        : ready_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          release_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          thread_([this, format] { Run(format); }) {
        WaitForSingleObject(ready_, 5000);
    }
    ~HangingClipboardOwner() {
        SetEvent(release_);
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        thread_.join();
        CloseHandle(ready_);
        CloseHandle(release_);
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* owner = reinterpret_cast<HangingClipboardOwner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_RENDERFORMAT && owner != nullptr) {
            WaitForSingleObject(owner->release_, 30000);
            return 0;
        }
        if (message == WM_RENDERALLFORMATS) return 0;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    void Run(UINT format) {
        threadId_ = GetCurrentThreadId();
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"MarrowvaneTestClipboardOwner";
        RegisterClassW(&windowClass);
        HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      windowClass.hInstance, nullptr);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        if (OpenClipboard(window)) {
            EmptyClipboard();
            SetClipboardData(format, nullptr);  // rendered when asked
            CloseClipboard();
        }
        SetEvent(ready_);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
        DestroyWindow(window);
    }

    HANDLE ready_;
    HANDLE release_;
    DWORD threadId_ = 0;
    std::thread thread_;
};

TEST(Win32Clipboard, OwnerThatDoesNotRenderInTimeIsTakenAsNotAnswering) {
    Win32Platform platform;
    const HangingClipboardOwner owner(RegisterClipboardFormatW(L"Marrowvane test delayed"));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(platform.SaveClipboard(), std::nullopt);
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_GE(waited, kClipboardFormatTimeout - std::chrono::milliseconds(100));
    EXPECT_LT(waited, kClipboardFormatTimeout + std::chrono::seconds(3)) << "not the owner's 30 seconds";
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
