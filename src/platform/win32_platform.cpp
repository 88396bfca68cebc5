#include "platform/win32_platform.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "common/pixel_scale.h"
#include "common/program_folder.h"

namespace mv {

namespace {

HWND Hwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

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

}  // namespace

Win32Platform::~Win32Platform() {
    if (instanceMutex_ != nullptr) CloseHandle(instanceMutex_);
}

std::string Win32Platform::ClassName(WindowHandle window) {
    char name[256] = {};
    const int length = GetClassNameA(Hwnd(window), name, 255);
    return std::string(name, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::string Win32Platform::GetText(WindowHandle window, std::size_t capacity) {
    if (capacity == 0) return {};
    std::string buffer(capacity, '\0');
    SendMessageA(Hwnd(window), WM_GETTEXT, capacity, reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

void Win32Platform::SetText(WindowHandle window, std::string_view text, std::size_t firstParameter) {
    const std::string terminated(text);
    SendMessageA(Hwnd(window), WM_SETTEXT, firstParameter, reinterpret_cast<LPARAM>(terminated.c_str()));
}

void Win32Platform::Clear(WindowHandle window) { SendMessageA(Hwnd(window), WM_CLEAR, 0, 0); }

WindowHandle Win32Platform::FindTopLevelWindow(std::string_view className) {
    const std::string terminated(className);
    return reinterpret_cast<WindowHandle>(FindWindowA(terminated.c_str(), nullptr));
}

void Win32Platform::SetTopmost(WindowHandle window, bool topmost) {
    SetWindowPos(Hwnd(window), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void Win32Platform::EmptyClipboard() {
    if (OpenedClipboard clipboard; clipboard) ::EmptyClipboard();
}

void Win32Platform::SetClipboardText(std::string_view text) {
    OpenedClipboard clipboard;
    if (!clipboard) return;
    ::EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (memory == nullptr) return;
    char* bytes = static_cast<char*>(GlobalLock(memory));
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
    GlobalUnlock(memory);
    if (SetClipboardData(CF_TEXT, memory) == nullptr) GlobalFree(memory);
}

std::optional<std::string> Win32Platform::ClipboardText() {
    OpenedClipboard clipboard;
    if (!clipboard) return std::nullopt;
    HANDLE memory = GetClipboardData(CF_TEXT);
    if (memory == nullptr) return std::nullopt;
    const char* bytes = static_cast<const char*>(GlobalLock(memory));
    std::optional<std::string> text;
    if (bytes != nullptr) text = std::string(bytes);
    GlobalUnlock(memory);
    return text;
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
    const PixelScale screen = ScreenScale();
    return {screen.ToLogical(point.x), screen.ToLogical(point.y)};
}

void Win32Platform::SetCursorPosition(ScreenPoint point) {
    const PixelScale screen = ScreenScale();
    SetCursorPos(screen.ToDevice(point.x), screen.ToDevice(point.y));
}

void Win32Platform::ConfineCursor(std::optional<ScreenRect> area) {
    if (!area) {
        ClipCursor(nullptr);
        return;
    }
    const PixelScale screen = ScreenScale();
    const RECT rect{screen.ToDevice(area->left), screen.ToDevice(area->top), screen.ToDevice(area->right),
                    screen.ToDevice(area->bottom)};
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

std::filesystem::path Win32Platform::ProgramFolder() { return mv::ProgramFolder(); }

}  // namespace mv
