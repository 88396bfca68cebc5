// keystroke_target: a small mail program for the tests whose text pane
// answers no get-text message (nor takes set-text) but obeys Ctrl+A, Ctrl+C
// and Ctrl+V like an edit control, as some mail programs' panes do. Usage:
//   keystroke_target FILE [--hang]
// With --hang the program stops answering for 20 s at the first get-text
// message, as a hung program does. It starts with the UTF-8 text of FILE and writes its text back to FILE at
// every change, so that the tests can read what it holds. A click gives it
// the focus and drops the selection, as in an edit control; the window gives
// the focus back to the pane when it is activated again, as mail programs do.
// Its top-level window has the class "KeystrokeTarget", the pane "MailPane".

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string path;
std::wstring text;
HWND mailPane = nullptr;
bool allSelected = false;
bool hangAtGetText = false;

std::wstring FromUtf8(const std::string& utf8) {
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                                    static_cast<int>(wide.size())));
    return wide;
}

std::string ToUtf8(const std::wstring& wide) {
    std::string utf8(wide.size() * 4, '\0');
    utf8.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                                    static_cast<int>(utf8.size()), nullptr, nullptr));
    return utf8;
}

void Load() {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return;
    std::string utf8;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) utf8.append(buffer, got);
    std::fclose(file);
    text = FromUtf8(utf8);
}

// Through a temporary file, so that a reader never sees half a text.
void Save(HWND pane) {
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return;
    const std::string utf8 = ToUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), file);
    std::fclose(file);
    MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
    InvalidateRect(pane, nullptr, TRUE);
}

void Copy(HWND pane) {
    if (!allSelected || !OpenClipboard(pane)) return;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        SetClipboardData(CF_UNICODETEXT, memory);
    }
    CloseClipboard();
}

void Paste(HWND pane) {
    if (!OpenClipboard(pane)) return;
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        const std::wstring pasted = static_cast<const wchar_t*>(GlobalLock(memory));
        GlobalUnlock(memory);
        text = allSelected ? pasted : text + pasted;
        allSelected = false;
    }
    CloseClipboard();
    Save(pane);
}

LRESULT CALLBACK PaneProcedure(HWND pane, UINT message, WPARAM first, LPARAM second) {
    switch (message) {
        case WM_GETTEXT:
            if (hangAtGetText) {
                hangAtGetText = false;
                Sleep(20000);
            }
            return 0;
        case WM_GETTEXTLENGTH:
        case WM_SETTEXT: return 0;
        case WM_LBUTTONDOWN:
            SetFocus(pane);
            allSelected = false;
            return 0;
        case WM_KEYDOWN:
            if (GetKeyState(VK_CONTROL) < 0) {
                if (first == 'A') allSelected = true;
                if (first == 'C') Copy(pane);
                if (first == 'V') Paste(pane);
            } else if (first == VK_HOME) {
                allSelected = false;
            }
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(pane, &paint);
            RECT area;
            GetClientRect(pane, &area);
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, DT_LEFT | DT_TOP | DT_NOPREFIX);
            EndPaint(pane, &paint);
            return 0;
        }
        default: return DefWindowProcW(pane, message, first, second);
    }
}

LRESULT CALLBACK FrameProcedure(HWND frame, UINT message, WPARAM first, LPARAM second) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    if (message == WM_SETFOCUS && mailPane != nullptr) {
        SetFocus(mailPane);
        return 0;
    }
    return DefWindowProcW(frame, message, first, second);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 3 && std::strcmp(argv[2], "--hang") == 0)) return 2;
    path = argv[1];
    hangAtGetText = argc == 3;
    Load();
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW frameClass{};
    frameClass.lpfnWndProc = FrameProcedure;
    frameClass.hInstance = instance;
    frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    frameClass.lpszClassName = L"KeystrokeTarget";
    RegisterClassW(&frameClass);
    WNDCLASSW paneClass = frameClass;
    paneClass.lpfnWndProc = PaneProcedure;
    paneClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    paneClass.lpszClassName = L"MailPane";
    RegisterClassW(&paneClass);

    const HWND frame = CreateWindowW(L"KeystrokeTarget", L"Keystroke target", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                     330, 400, 300, nullptr, nullptr, instance, nullptr);
    mailPane = CreateWindowW(L"MailPane", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 360, 230, frame, nullptr, instance,
                  nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
