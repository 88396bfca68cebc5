// window_probe: answers questions about the windows on the desktop, for the
// scripts that drive the real program. Usage:
//   window_probe COMMAND [WINDOW] [ARGUMENTS]
// WINDOW is a visible top-level window by class, optionally followed by
// "/CHILD": a control name of our forms layer (TForm1/ListBox1) or, for
// another program's window, the class of a child window (Notepad/Edit).
// Commands:
//   count CLASS              visible top-level windows of CLASS
//   foreground               class of the foreground window
//   window-at X Y            class (and control name) of the window at a screen point
//   geometry WINDOW          left top width height client-width client-height topmost
//   centre WINDOW            screen centre
//   item-centre WINDOW N     screen centre of list item N
//   items WINDOW             list items, one per line
//   selected WINDOW          index of the list's selected item, -1 for none
//   focus CLASS              the control with the keyboard focus in the
//                            thread of the top-level window CLASS, described
//                            as window-at does; "none" when there is none
//   text WINDOW | enabled WINDOW (1/0) | visible WINDOW (1/0)
//   text-length WINDOW       the number of characters of its text
//   set-text WINDOW FILE     WM_SETTEXT with the UTF-8 text of FILE
//   all-texts CLASS          every text that any window of the process owning
//                            the top-level window CLASS gives another program:
//                            window texts and list-box items, one per line
//   move WINDOW LEFT TOP WIDTH HEIGHT | close CLASS (WM_CLOSE to each)
//   end-processes CLASS      ends the processes owning windows of CLASS
//   message | press-ok | press-no
//                            the message box ("#32770"): its text, its OK or
//                            No button
//   start-timed EXE CLASS [LIST COUNT]
//                            starts EXE and waits for its visible top-level
//                            window CLASS: milliseconds from the start to
//                            the window, and the process id; with LIST (a
//                            list box of that window) and COUNT, then the
//                            milliseconds from the start until the program
//                            answers that the list holds COUNT items
//   select-text WINDOW FILE  selects the first place of FILE's UTF-8 text in it
//   clipboard                the clipboard's Unicode text
//   set-clipboard FILE [FORMAT FILE]...
//                            FILE's UTF-8 text on the clipboard, in Unicode,
//                            and beside it each registered FORMAT with the
//                            bytes of its FILE
//   clipboard-format FORMAT  the bytes of a registered format, as they are
//   clipboard-has FORMAT     1 when the clipboard holds FORMAT, else 0
//   hold-clipboard SECONDS   holds the clipboard open as another program, prints "held"
//   hold-hotkey SECONDS      holds Ctrl+Alt+E as another program, prints "held"
//   memory CLASS             working set and peak working set of the process
//                            owning the window CLASS, in bytes
// A command waits up to five seconds for its window to appear and ten for
// each answer of a window; it prints its answer and exits with 0, or prints
// the reason to stderr and exits with 1.

#include <windows.h>

#include <psapi.h>

#include <fcntl.h>
#include <io.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "forms/win32/win32_toolkit.h"

namespace {

constexpr auto kWindowTimeout = std::chrono::seconds(5);
constexpr UINT kAnswerTimeoutMs = 10000;

std::wstring Widen(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                    static_cast<int>(wide.size())));
    return wide;
}

std::string Narrow(const std::wstring& text) {
    std::string narrow(text.size() * 4, '\0');
    narrow.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                                      static_cast<int>(narrow.size()), nullptr, nullptr));
    return narrow;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

// Sends a message and waits a bounded time for the answer: a window that
// hangs makes the probe fail with a reason instead of hanging the scenario.
LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &answer) == 0)
        throw std::runtime_error("the window of class " + Narrow(ClassOf(window)) + " did not answer message " +
                                 std::to_string(message) + " within " + std::to_string(kAnswerTimeoutMs / 1000) + " s");
    return static_cast<LRESULT>(answer);
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(Ask(window, WM_GETTEXTLENGTH)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(Ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

std::vector<HWND> TopLevelWindows(const std::wstring& className, bool visibleOnly) {
    struct Search {
        std::wstring className;
        bool visibleOnly;
        std::vector<HWND> found;
    } search{className, visibleOnly, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(data);
            if ((!wanted.visibleOnly || IsWindowVisible(window)) && ClassOf(window) == wanted.className)
                wanted.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> VisibleTopLevelWindows(const std::wstring& className) { return TopLevelWindows(className, true); }

// "CLASS" of a window, "CLASS NAME" when it is a control of our forms layer.
std::string Describe(HWND window) {
    std::string description = Narrow(ClassOf(window));
    const auto atom = static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(GetPropW(window, mv::forms::kControlNameProperty)));
    wchar_t name[256] = {};
    if (atom != 0 && GlobalGetAtomNameW(atom, name, 256) != 0) description += " " + Narrow(name);
    return description;
}

HWND FindChild(HWND topLevel, const std::string& child) {
    if (HWND named = mv::forms::FindNamedControl(topLevel, child)) return named;
    return FindWindowExW(topLevel, nullptr, Widen(child).c_str(), nullptr);
}

std::optional<HWND> TryFind(const std::string& spec) {
    const auto slash = spec.find('/');
    const auto topLevels = VisibleTopLevelWindows(Widen(spec.substr(0, slash)));
    if (topLevels.empty()) return std::nullopt;
    if (slash == std::string::npos) return topLevels.front();
    HWND child = FindChild(topLevels.front(), spec.substr(slash + 1));
    return child ? std::optional<HWND>(child) : std::nullopt;
}

HWND Find(const std::string& spec) {
    const auto deadline = std::chrono::steady_clock::now() + kWindowTimeout;
    for (;;) {
        if (auto window = TryFind(spec)) return *window;
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no window " + spec);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void PrintLine(const std::string& line) { std::printf("%s\n", line.c_str()); }

void PrintCentre(const RECT& screenRect) {
    PrintLine(std::to_string((screenRect.left + screenRect.right) / 2) + " " +
              std::to_string((screenRect.top + screenRect.bottom) / 2));
}

RECT ScreenRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// left top width height client-width client-height topmost(0/1)
void PrintGeometry(HWND window) {
    const RECT rect = ScreenRect(window);
    RECT client{};
    GetClientRect(window, &client);
    const bool topmost = (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    PrintLine(std::to_string(rect.left) + " " + std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left) +
              " " + std::to_string(rect.bottom - rect.top) + " " + std::to_string(client.right) + " " +
              std::to_string(client.bottom) + " " + (topmost ? "1" : "0"));
}

// The ANSI LB_GETTEXT returns one character across processes under Wine.
void PrintListItems(HWND listBox) {
    const auto count = Ask(listBox, LB_GETCOUNT);
    for (LRESULT index = 0; index < count; ++index) {
        std::wstring item(static_cast<std::size_t>(Ask(listBox, LB_GETTEXTLEN, index)) + 1, L'\0');
        item.resize(static_cast<std::size_t>(Ask(listBox, LB_GETTEXT, index, reinterpret_cast<LPARAM>(item.data()))));
        PrintLine(Narrow(item));
    }
}

void PrintItemCentre(HWND listBox, int index) {
    RECT item{};
    if (Ask(listBox, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item)) == LB_ERR)
        throw std::runtime_error("no list item " + std::to_string(index));
    MapWindowPoints(listBox, nullptr, reinterpret_cast<POINT*>(&item), 2);
    PrintCentre(item);
}

// The message box's text: its non-empty static controls (the icon has none).
void PrintMessageText(HWND dialog) {
    for (HWND child = FindWindowExW(dialog, nullptr, L"Static", nullptr); child;
         child = FindWindowExW(dialog, child, L"Static", nullptr)) {
        const auto text = TextOf(child);
        if (!text.empty()) PrintLine(Narrow(text));
    }
}

std::string ReadFileText(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) throw std::runtime_error("cannot read " + path);
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
    std::fclose(file);
    return text;
}

void PrintTextsOf(HWND window) {
    if (const auto text = TextOf(window); !text.empty()) PrintLine(Narrow(text));
    if (ClassOf(window) == L"ListBox") PrintListItems(window);
}

// What another program can read from the windows of the process that owns `topLevel`.
void PrintAllTexts(HWND topLevel) {
    struct Search {
        DWORD process = 0;
        std::vector<HWND> windows;
    } search;
    GetWindowThreadProcessId(topLevel, &search.process);
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(data);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process != wanted.process) return TRUE;
            wanted.windows.push_back(window);
            EnumChildWindows(
                window,
                [](HWND child, LPARAM inner) -> BOOL {
                    reinterpret_cast<Search*>(inner)->windows.push_back(child);
                    return TRUE;
                },
                data);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    for (HWND window : search.windows) PrintTextsOf(window);
}

// Starts `program` and waits up to 30 s for its first visible window of `className`.
// Waits until the list box `list` answers that it holds `count` items. The
// question goes to the program's own thread, so it is answered only once that
// thread takes messages again: the time also tells when the program answers.
void WaitForListCount(HWND list, LRESULT count, std::chrono::steady_clock::time_point start) {
    for (;;) {
        DWORD_PTR held = 0;
        if (SendMessageTimeoutW(list, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 30000, &held) != 0 &&
            static_cast<LRESULT>(held) == count)
            return;
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60))
            throw std::runtime_error("the list did not hold " + std::to_string(count) + " items within 60 s");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::string MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::to_string(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

void StartTimed(const std::string& program, const std::string& className, const std::string& list,
                std::optional<LRESULT> listCount) {
    std::wstring commandLine = L"\"" + Widen(program) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const auto start = std::chrono::steady_clock::now();
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        throw std::runtime_error("cannot start " + program);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const auto shown = [&] {
        for (HWND window : VisibleTopLevelWindows(Widen(className))) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == process.dwProcessId) return true;
        }
        return false;
    };
    while (!shown()) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30))
            throw std::runtime_error("no window " + className + " within 30 s");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::string answer = MillisecondsSince(start) + " " + std::to_string(process.dwProcessId);
    if (listCount) {
        WaitForListCount(Find(className + "/" + list), *listCount, start);
        answer += " " + MillisecondsSince(start);
    }
    PrintLine(answer);
}

void PrintMemory(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    if (process == nullptr) throw std::runtime_error("cannot open the process of the window");
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    const BOOL read = GetProcessMemoryInfo(process, &counters, sizeof counters);
    CloseHandle(process);
    if (!read) throw std::runtime_error("cannot read the memory counters");
    PrintLine(std::to_string(counters.WorkingSetSize) + " " + std::to_string(counters.PeakWorkingSetSize));
}

// The clipboard's Unicode text; nothing when it holds none.
void PrintClipboard() {
    if (!OpenClipboard(nullptr)) throw std::runtime_error("cannot open the clipboard");
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        PrintLine(Narrow(static_cast<const wchar_t*>(GlobalLock(memory))));
        GlobalUnlock(memory);
    }
    CloseClipboard();
}

void PutOnClipboard(UINT format, const void* bytes, std::size_t size) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(memory), bytes, size);
    GlobalUnlock(memory);
    SetClipboardData(format, memory);
}

// The Unicode text, and beside it each registered format of `formats` (name,
// then the file of its bytes).
void SetClipboard(const std::wstring& text, const std::vector<std::string>& formats) {
    if (!OpenClipboard(nullptr)) throw std::runtime_error("cannot open the clipboard");
    EmptyClipboard();
    PutOnClipboard(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    for (std::size_t index = 0; index + 1 < formats.size(); index += 2) {
        const std::string bytes = ReadFileText(formats[index + 1]);
        PutOnClipboard(RegisterClipboardFormatW(Widen(formats[index]).c_str()), bytes.data(), bytes.size());
    }
    CloseClipboard();
}

// The bytes of a registered format, as they are; nothing when it is not there.
void PrintClipboardFormat(const std::wstring& name) {
    if (!OpenClipboard(nullptr)) throw std::runtime_error("cannot open the clipboard");
    if (HANDLE memory = GetClipboardData(RegisterClipboardFormatW(name.c_str()))) {
        std::fwrite(GlobalLock(memory), 1, GlobalSize(memory), stdout);
        GlobalUnlock(memory);
    }
    CloseClipboard();
}

// Holds the clipboard open for a window of its own, as another program does.
void HoldClipboard(int seconds) {
    HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!OpenClipboard(window)) throw std::runtime_error("cannot open the clipboard");
    PrintLine("held");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(seconds) * 1000);
    CloseClipboard();
}

// Selects the first place where the text of FILE stands in the window's text,
// as the user would: rich edit controls from version 2 on count each CR LF of
// their text as one character of the selection.
void SelectText(HWND window, const std::wstring& wanted) {
    const std::wstring text = TextOf(window);
    const std::size_t start = text.find(wanted);
    if (start == std::wstring::npos) throw std::runtime_error("the text to select is not in the window");
    const bool breakCountsOne = ClassOf(window).starts_with(L"RichEdit");
    const auto position = [&](std::size_t index) {
        std::size_t breaks = 0;
        for (std::size_t at = text.find(L"\r\n"); breakCountsOne && at < index; at = text.find(L"\r\n", at + 2)) ++breaks;
        return static_cast<WPARAM>(index - breaks);
    };
    Ask(window, EM_SETSEL, position(start), static_cast<LPARAM>(position(start + wanted.size())));
}

// Holds Ctrl+Alt+E for this thread, as another program might, for SECONDS.
void HoldHotkey(int seconds) {
    if (!RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, 'E')) throw std::runtime_error("cannot register Ctrl+Alt+E");
    PrintLine("held");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(seconds) * 1000);
}

void PressButton(HWND dialog, int id) {
    if (!PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id))))
        throw std::runtime_error("cannot press the button " + std::to_string(id));
}

// Ends the processes that own top-level windows of CLASS, shown or hidden,
// without the questions a close may ask (whether to save a changed text).
void EndProcesses(const std::wstring& className) {
    for (HWND window : TopLevelWindows(className, false)) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        if (const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId)) {
            TerminateProcess(process, 1);
            WaitForSingleObject(process, 5000);
            CloseHandle(process);
        }
    }
}

// The focus as the window's own thread sees it, read from outside.
void PrintFocus(HWND topLevel) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(topLevel, nullptr), &thread))
        throw std::runtime_error("cannot read the window's thread");
    PrintLine(thread.hwndFocus != nullptr ? Describe(thread.hwndFocus) : "none");
}

int Run(const std::vector<std::string>& arguments) {
    if (arguments.empty()) throw std::runtime_error("usage: window_probe COMMAND [WINDOW] [ARGUMENTS]");
    const auto& command = arguments[0];
    const auto argument = [&](std::size_t index) {
        if (index >= arguments.size()) throw std::runtime_error(command + ": missing argument");
        return arguments[index];
    };
    if (command == "count") {
        PrintLine(std::to_string(VisibleTopLevelWindows(Widen(argument(1))).size()));
    } else if (command == "foreground") {
        PrintLine(Narrow(ClassOf(GetForegroundWindow())));
    } else if (command == "window-at") {
        PrintLine(Describe(WindowFromPoint({std::stoi(argument(1)), std::stoi(argument(2))})));
    } else if (command == "geometry") {
        PrintGeometry(Find(argument(1)));
    } else if (command == "centre") {
        PrintCentre(ScreenRect(Find(argument(1))));
    } else if (command == "item-centre") {
        PrintItemCentre(Find(argument(1)), std::stoi(argument(2)));
    } else if (command == "items") {
        PrintListItems(Find(argument(1)));
    } else if (command == "selected") {
        PrintLine(std::to_string(Ask(Find(argument(1)), LB_GETCURSEL)));
    } else if (command == "focus") {
        PrintFocus(Find(argument(1)));
    } else if (command == "text") {
        PrintLine(Narrow(TextOf(Find(argument(1)))));
    } else if (command == "text-length") {
        PrintLine(std::to_string(Ask(Find(argument(1)), WM_GETTEXTLENGTH)));
    } else if (command == "enabled") {
        PrintLine(IsWindowEnabled(Find(argument(1))) ? "1" : "0");
    } else if (command == "visible") {
        PrintLine(IsWindowVisible(Find(argument(1))) ? "1" : "0");
    } else if (command == "set-text") {
        Ask(Find(argument(1)), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Widen(ReadFileText(argument(2))).c_str()));
    } else if (command == "all-texts") {
        PrintAllTexts(Find(argument(1)));
    } else if (command == "move") {
        if (!SetWindowPos(Find(argument(1)), nullptr, std::stoi(argument(2)), std::stoi(argument(3)), std::stoi(argument(4)),
                          std::stoi(argument(5)), SWP_NOZORDER | SWP_NOACTIVATE))
            throw std::runtime_error("cannot move " + argument(1));
    } else if (command == "close") {
        for (HWND window : VisibleTopLevelWindows(Widen(argument(1)))) PostMessageW(window, WM_CLOSE, 0, 0);
    } else if (command == "end-processes") {
        EndProcesses(Widen(argument(1)));
    } else if (command == "message") {
        PrintMessageText(Find("#32770"));
    } else if (command == "press-ok") {
        PressButton(Find("#32770"), IDOK);
    } else if (command == "press-no") {
        PressButton(Find("#32770"), IDNO);
    } else if (command == "start-timed") {
        const bool withList = arguments.size() > 3;
        StartTimed(argument(1), argument(2), withList ? argument(3) : "",
                   withList ? std::optional<LRESULT>(std::stol(argument(4))) : std::nullopt);
    } else if (command == "clipboard") {
        PrintClipboard();
    } else if (command == "set-clipboard") {
        SetClipboard(Widen(ReadFileText(argument(1))), std::vector<std::string>(arguments.begin() + 2, arguments.end()));
    } else if (command == "clipboard-format") {
        PrintClipboardFormat(Widen(argument(1)));
    } else if (command == "hold-clipboard") {
        HoldClipboard(std::stoi(argument(1)));
    } else if (command == "clipboard-has") {
        PrintLine(IsClipboardFormatAvailable(RegisterClipboardFormatW(Widen(argument(1)).c_str())) ? "1" : "0");
    } else if (command == "select-text") {
        SelectText(Find(argument(1)), Widen(ReadFileText(argument(2))));
    } else if (command == "hold-hotkey") {
        HoldHotkey(std::stoi(argument(1)));
    } else if (command == "memory") {
        PrintMemory(Find(argument(1)));
    } else {
        throw std::runtime_error("unknown command " + command);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Plain LF line ends for the scripts that read the answers.
    _setmode(_fileno(stdout), _O_BINARY);
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_probe: %s\n", error.what());
        return 1;
    }
}
