#include "platform/win32_platform.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <cctype>
#include <cwchar>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "platform/win32_screen.h"
#include "platform/win32_utf16.h"
#include "platform/whole_text.h"

namespace mv {

namespace {

HWND Hwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

// A message on its way to another program's window, sent from a helper
// thread so that ours keeps painting and answering while it waits.
struct MessageInFlight {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD_PTR result = 0;
    bool answered = false;
};

DWORD WINAPI SendFromHelperThread(void* parameter) {
    MessageInFlight& sent = *static_cast<MessageInFlight*>(parameter);
    sent.answered = SendMessageTimeoutW(sent.window, sent.message, sent.wParam, sent.lParam,
                                        SMTO_ABORTIFHUNG | SMTO_NORMAL,
                                        static_cast<UINT>(kWindowAnswerTimeout.count()), &sent.result) != 0;
    return 0;
}

// Waits for `object` at most `milliseconds`; meanwhile this thread paints its
// windows and answers messages sent to them, but takes no input. True when
// `object` was signalled.
bool WaitWhilePainting(HANDLE object, DWORD milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    while (true) {
        const ULONGLONG now = GetTickCount64();
        const DWORD left = milliseconds == INFINITE ? INFINITE : static_cast<DWORD>(deadline > now ? deadline - now : 0);
        const DWORD woken = MsgWaitForMultipleObjects(1, &object, FALSE, left, QS_PAINT | QS_SENDMESSAGE);
        if (woken != WAIT_OBJECT_0 + 1) return woken == WAIT_OBJECT_0;
        MSG paint;
        while (PeekMessageW(&paint, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT)) DispatchMessageW(&paint);
    }
}

// Sends with a timeout. Meanwhile this thread paints its windows and answers
// messages sent to them, but takes no input: a click made while a window
// hangs must not be acted on as if the user had made it afterwards. A window
// that does not exist, or has gone meanwhile, answers 0.
LRESULT SendWithTimeout(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(window)) return 0;
    MessageInFlight sent{window, message, wParam, lParam};
    HANDLE helper = CreateThread(nullptr, 0, SendFromHelperThread, &sent, 0, nullptr);
    if (helper == nullptr) {
        SendFromHelperThread(&sent);
    } else {
        WaitWhilePainting(helper, INFINITE);
        CloseHandle(helper);
    }
    if (sent.answered || !IsWindow(window)) return static_cast<LRESULT>(sent.result);
    throw WindowNotResponding();
}

WORD VirtualKey(Key key) {
    switch (key) {
        case Key::Control: return VK_CONTROL;
        case Key::A: return 'A';
        case Key::C: return 'C';
        case Key::V: return 'V';
        case Key::Home: return VK_HOME;
        case Key::Space: return VK_SPACE;
        case Key::Backspace: return VK_BACK;
    }
    return 0;
}

// Opens the clipboard for this scope; other programs may hold it briefly.
class OpenedClipboard {
public:
    OpenedClipboard() {
        for (int attempt = 0; attempt < 50 && !open_; ++attempt) {
            open_ = OpenClipboard(nullptr) != 0;
            if (!open_) ::Sleep(10);
        }
    }
    ~OpenedClipboard() {
        if (open_) CloseClipboard();
    }
    explicit operator bool() const { return open_; }

private:
    bool open_ = false;
};

bool IsEnhancedMetafile(UINT format) { return format == CF_ENHMETAFILE || format == CF_DSPENHMETAFILE; }

// Formats whose data is a handle of a drawing object, or of the owner's own
// (the private and GDI-object ranges): no bytes to copy. The system makes
// the bitmap, the palette and the old-style metafile again from the
// device-independent bitmap and the enhanced metafile that are kept; an
// owner-display clipboard has no data at all.
bool HeldAsHandle(UINT format) {
    switch (format) {
        case CF_BITMAP:
        case CF_METAFILEPICT:
        case CF_PALETTE:
        case CF_OWNERDISPLAY:
        case CF_DSPBITMAP:
        case CF_DSPMETAFILEPICT:
            return true;
        default:
            return (format >= CF_PRIVATEFIRST && format <= CF_PRIVATELAST) ||
                   (format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST);
    }
}

// One format of the opened clipboard, byte for byte; nullopt when it holds
// no data in that format, or its data is a handle.
std::optional<ClipboardFormat> CopyFormat(UINT format) {
    if (HeldAsHandle(format)) return std::nullopt;
    HANDLE data = GetClipboardData(format);
    if (data == nullptr) return std::nullopt;
    ClipboardFormat kept{format, {}};
    if (IsEnhancedMetafile(format)) {
        const auto metafile = static_cast<HENHMETAFILE>(data);
        kept.bytes.resize(GetEnhMetaFileBits(metafile, 0, nullptr));
        GetEnhMetaFileBits(metafile, static_cast<UINT>(kept.bytes.size()), reinterpret_cast<BYTE*>(kept.bytes.data()));
        return kept;
    }
    const char* bytes = static_cast<const char*>(GlobalLock(data));
    if (bytes == nullptr) return std::nullopt;
    kept.bytes.assign(bytes, GlobalSize(data));
    GlobalUnlock(data);
    return kept;
}

// Puts `bytes` on the opened clipboard as `format`; false when it cannot.
bool PutOnClipboard(UINT format, std::string_view bytes) {
    if (IsEnhancedMetafile(format)) {
        HENHMETAFILE metafile =
            SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), reinterpret_cast<const BYTE*>(bytes.data()));
        if (metafile != nullptr && SetClipboardData(format, metafile) != nullptr) return true;
        if (metafile != nullptr) DeleteEnhMetaFile(metafile);
        return false;
    }
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, std::max<std::size_t>(bytes.size(), 1));
    if (memory == nullptr) return false;
    void* locked = GlobalLock(memory);
    if (locked != nullptr) std::memcpy(locked, bytes.data(), bytes.size());
    GlobalUnlock(memory);
    if (locked != nullptr && SetClipboardData(format, memory) != nullptr) return true;
    GlobalFree(memory);
    return false;
}

// A saving of the clipboard under way on a thread of its own: an owner that
// renders a format only when asked may take any time, and holds that thread,
// not ours. The thread signals `progress` after each format and at the end.
struct ClipboardSaving {
    ClipboardSaving() : progress(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
    ~ClipboardSaving() {
        if (progress != nullptr) CloseHandle(progress);
    }
    HANDLE progress;
    std::mutex guard;
    ClipboardContents contents;  // under guard, as are the two below
    bool finished = false;
    bool saved = false;
};

void SaveOnThisThread(ClipboardSaving& saving) {
    OpenedClipboard clipboard;
    ClipboardContents contents;
    if (clipboard) {
        for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
            if (std::optional<ClipboardFormat> kept = CopyFormat(format)) contents.push_back(std::move(*kept));
            SetEvent(saving.progress);
        }
    }
    const std::lock_guard lock(saving.guard);
    saving.contents = std::move(contents);
    saving.saved = static_cast<bool>(clipboard);
    saving.finished = true;
    SetEvent(saving.progress);
}

// Asks clipboard history, cloud clipboards and clipboard monitors to leave
// the text alone: it may be a decrypted message.
bool MarkClipboardPrivate() {
    const std::string_view zero("\0\0\0\0", 4);
    return PutOnClipboard(RegisterClipboardFormatW(L"ExcludeClipboardContentFromMonitorProcessing"), zero) &&
           PutOnClipboard(RegisterClipboardFormatW(L"CanIncludeInClipboardHistory"), zero) &&
           PutOnClipboard(RegisterClipboardFormatW(L"CanUploadToCloudClipboard"), zero);
}

}  // namespace

Win32Platform::~Win32Platform() {
    if (instanceMutex_ != nullptr) CloseHandle(instanceMutex_);
}

// In UTF-16 like every other text of another program: a class name beyond
// the code page would otherwise come back with "?" in it.
std::string Win32Platform::ClassName(WindowHandle window) {
    wchar_t name[256] = {};
    const int length = GetClassNameW(Hwnd(window), name, 255);
    return Narrow(std::wstring_view(name, length > 0 ? static_cast<std::size_t>(length) : 0));
}

namespace {

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The class a control was made from: a program's own edit (a superclass
// such as "TMemo") answers with the system's "Edit".
std::string BaseClassName(HWND window) {
    wchar_t name[256] = {};
    const UINT length = RealGetWindowClassW(window, name, 255);
    return Narrow(std::wstring_view(name, length));
}

}  // namespace

// The edit styles mean what they say only in the edit controls and rich
// edits; in other classes the same bits are other styles.
ControlStyle Win32Platform::TextControlStyle(WindowHandle window) {
    const HWND control = Hwnd(window);
    const std::string name = Lowered(ClassName(window));
    const std::string base = Lowered(BaseClassName(control));
    ControlStyle style;
    if (base == "combobox" || name == "comboboxex32") {
        style.singleLine = true;
    } else if (base == "edit" || name.starts_with("richedit") || base.starts_with("richedit")) {
        const auto bits = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
        style.readOnly = (bits & ES_READONLY) != 0;
        style.password = (bits & ES_PASSWORD) != 0;
        style.singleLine = (bits & ES_MULTILINE) == 0;
    }
    return style;
}

namespace {

// The window's whole text in UTF-16; nullopt when it cannot be read whole.
std::optional<std::wstring> WindowTextOf(HWND window) {
    std::wstring buffer;
    const auto askLength = [window] {
        return static_cast<std::size_t>(std::max<LRESULT>(SendWithTimeout(window, WM_GETTEXTLENGTH, 0, 0), 0));
    };
    const auto read = [window, &buffer](std::size_t capacity) {
        buffer.assign(capacity, L'\0');
        // Only the characters the window says it copied: across processes the
        // rest of the buffer may come back with anything in it.
        const LRESULT copied = SendWithTimeout(window, WM_GETTEXT, capacity, reinterpret_cast<LPARAM>(buffer.data()));
        return std::min(static_cast<std::size_t>(std::max<LRESULT>(copied, 0)), capacity - 1);
    };
    const std::optional<std::size_t> copied = ReadWholeText(askLength, read);
    if (!copied) return std::nullopt;
    buffer.resize(*copied);
    buffer.resize(std::wcslen(buffer.c_str()));
    return buffer;
}

// Rich edit controls from version 2 on count a line break as one character
// in their selection, and write it CR LF in their get-text answer; edit
// controls and rich edit 1 count the CR LF as two.
bool CountsLineBreakAsOne(std::string_view className) {
    const std::string lower = Lowered(std::string(className));
    return lower.starts_with("richedit") && lower != "richedit";
}

// Where a selection's `position` falls in `text` when each CR LF counts one.
std::size_t IndexCountingBreakAsOne(const std::wstring& text, std::size_t position) {
    std::size_t index = 0;
    for (std::size_t counted = 0; counted < position && index < text.size(); ++counted)
        index += text.compare(index, 2, L"\r\n") == 0 ? 2 : 1;
    return index;
}

}  // namespace

std::optional<std::string> Win32Platform::GetText(WindowHandle window) {
    const std::optional<std::wstring> text = WindowTextOf(Hwnd(window));
    if (!text) return std::nullopt;
    return Narrow(*text);
}

// The ends come back through pointers, as 32-bit numbers: the 16-bit halves
// of the answer wrap beyond 65,535. The system carries them across processes
// for the selection message of edit and rich edit controls alike (the rich
// edits' own extended message it does not carry).
std::optional<TextAroundSelection> Win32Platform::Selection(WindowHandle window) {
    DWORD selectionStart = 0;
    DWORD selectionEnd = 0;
    SendWithTimeout(Hwnd(window), EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart),
                    reinterpret_cast<LPARAM>(&selectionEnd));
    std::size_t start = selectionStart;
    std::size_t end = selectionEnd;
    if (end <= start) return std::nullopt;
    const std::optional<std::wstring> text = WindowTextOf(Hwnd(window));
    if (!text) return std::nullopt;
    if (CountsLineBreakAsOne(ClassName(window))) {
        start = IndexCountingBreakAsOne(*text, start);
        end = IndexCountingBreakAsOne(*text, end);
    }
    if (end > text->size() || end <= start) return std::nullopt;
    const std::wstring_view whole(*text);
    return TextAroundSelection{Narrow(whole.substr(0, start)), Narrow(whole.substr(start, end - start)),
                               Narrow(whole.substr(end))};
}

void Win32Platform::ReplaceSelection(WindowHandle window, std::string_view text) {
    const std::wstring terminated = Widen(text);
    SendWithTimeout(Hwnd(window), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(terminated.c_str()));
}

WindowHandle Win32Platform::FocusedControl() {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(GetForegroundWindow(), nullptr), &thread)) return 0;
    return reinterpret_cast<WindowHandle>(thread.hwndFocus);
}

void Win32Platform::SetText(WindowHandle window, std::string_view text, std::size_t firstParameter) {
    const std::wstring terminated = Widen(text);
    SendWithTimeout(Hwnd(window), WM_SETTEXT, firstParameter, reinterpret_cast<LPARAM>(terminated.c_str()));
}

void Win32Platform::Clear(WindowHandle window) { SendWithTimeout(Hwnd(window), WM_CLEAR, 0, 0); }

bool Win32Platform::HasKeyboardFocus(WindowHandle window) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(GetForegroundWindow(), nullptr), &thread)) return false;
    const HWND focus = thread.hwndFocus;
    return focus != nullptr && (focus == Hwnd(window) || IsChild(Hwnd(window), focus));
}

// Only posted to the other program: a window that hangs cannot hold us here.
void Win32Platform::ActivateWindow(WindowHandle window) {
    if (HWND topLevel = GetAncestor(Hwnd(window), GA_ROOT)) SetForegroundWindow(topLevel);
}

WindowHandle Win32Platform::FindTopLevelWindow(std::string_view className) {
    return reinterpret_cast<WindowHandle>(FindWindowW(Widen(className).c_str(), nullptr));
}

bool Win32Platform::EmptyClipboard() {
    OpenedClipboard clipboard;
    return clipboard && ::EmptyClipboard();
}

bool Win32Platform::SetClipboardText(std::string_view text) {
    OpenedClipboard clipboard;
    if (!clipboard || !::EmptyClipboard()) return false;
    const std::wstring wide = Widen(text);
    const std::string_view terminated(reinterpret_cast<const char*>(wide.c_str()), (wide.size() + 1) * sizeof(wchar_t));
    return PutOnClipboard(CF_UNICODETEXT, terminated) && MarkClipboardPrivate();
}

std::optional<std::string> Win32Platform::ClipboardText() {
    OpenedClipboard clipboard;
    if (!clipboard) return std::nullopt;
    HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    if (memory == nullptr) return std::nullopt;
    const wchar_t* wide = static_cast<const wchar_t*>(GlobalLock(memory));
    std::optional<std::string> text;
    if (wide != nullptr) text = Narrow(wide);
    GlobalUnlock(memory);
    return text;
}

// Each format has its time: an owner that does not render one within it is
// taken as a window that does not answer, and the saving is given up. Its
// thread goes on alone and lets the clipboard go when the owner answers.
std::optional<ClipboardContents> Win32Platform::SaveClipboard() {
    const auto saving = std::make_shared<ClipboardSaving>();
    if (saving->progress == nullptr) return std::nullopt;
    try {
        std::thread([saving] { SaveOnThisThread(*saving); }).detach();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    while (WaitWhilePainting(saving->progress, static_cast<DWORD>(kClipboardFormatTimeout.count()))) {
        const std::lock_guard lock(saving->guard);
        if (!saving->finished) continue;
        if (!saving->saved) return std::nullopt;
        return std::move(saving->contents);
    }
    return std::nullopt;
}

bool Win32Platform::RestoreClipboard(const ClipboardContents& contents) {
    OpenedClipboard clipboard;
    if (!clipboard || !::EmptyClipboard()) return false;
    bool restored = true;
    for (const ClipboardFormat& format : contents) restored = PutOnClipboard(format.format, format.bytes) && restored;
    return restored;
}

void Win32Platform::SendKey(Key key, KeyMotion motion) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = VirtualKey(key);
    input.ki.dwFlags = motion == KeyMotion::Up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

// The press or release carries the pointer's position as it is now: the
// system may handle it after the pointer has moved on, and it must still
// reach the window that was under the pointer.
void Win32Platform::SendMouseButton(ButtonMotion motion) {
    POINT point{};
    GetCursorPos(&point);
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = std::max(GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1, 1);
    const int height = std::max(GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1, 1);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(point.x - left, 65535, width);
    input.mi.dy = MulDiv(point.y - top, 65535, height);
    input.mi.dwFlags = (motion == ButtonMotion::LeftDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP) |
                       MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    SendInput(1, &input, sizeof input);
}

ScreenPoint Win32Platform::CursorPosition() {
    POINT point{};
    GetCursorPos(&point);
    return LogicalScreenPoint(point);
}

void Win32Platform::SetCursorPosition(ScreenPoint point) {
    const POINT device = DeviceScreenPoint(point);
    SetCursorPos(device.x, device.y);
}

void Win32Platform::ConfineCursor(std::optional<ScreenRect> area) {
    if (!area) {
        ClipCursor(nullptr);
        return;
    }
    const POINT topLeft = DeviceScreenPoint({area->left, area->top});
    const POINT bottomRight = DeviceScreenPoint({area->right, area->bottom});
    const RECT rect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    ClipCursor(&rect);
}

// A second instance is told by a mutex that already existed, by a wait of 100
// milliseconds for it that times out, or by a mutex that cannot be created.
// Ownership is released at once; the mutex stays open as long as we run.
bool Win32Platform::AcquireSingleInstance(std::string_view name) {
    const std::string terminated(name);
    HANDLE mutex = CreateMutexA(nullptr, FALSE, terminated.c_str());
    if (mutex == nullptr) return false;
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
    const DWORD waited = WaitForSingleObject(mutex, 100);
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) ReleaseMutex(mutex);
    if (instanceMutex_ != nullptr) CloseHandle(instanceMutex_);
    instanceMutex_ = mutex;
    return !existed && waited != WAIT_TIMEOUT;
}

void Win32Platform::SetPriority(Priority priority) {
    const bool high = priority == Priority::RealTime;
    SetPriorityClass(GetCurrentProcess(), high ? REALTIME_PRIORITY_CLASS : NORMAL_PRIORITY_CLASS);
    SetThreadPriority(GetCurrentThread(), high ? THREAD_PRIORITY_TIME_CRITICAL : THREAD_PRIORITY_NORMAL);
}

std::chrono::sys_time<std::chrono::milliseconds> Win32Platform::NowUtc() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    // 100-nanosecond ticks since 1601-01-01; the Unix epoch is 11644473600 s later.
    const ULONGLONG ticks = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    const auto sinceUnixEpoch = std::chrono::milliseconds(static_cast<long long>(ticks / 10000) - 11644473600000LL);
    return std::chrono::sys_time<std::chrono::milliseconds>(sinceUnixEpoch);
}

void Win32Platform::Sleep(std::chrono::milliseconds duration) { ::Sleep(static_cast<DWORD>(duration.count())); }

std::uint32_t Win32Platform::CurrentThreadId() { return GetCurrentThreadId(); }

}  // namespace mv
