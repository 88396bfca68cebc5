/*
 * Watches for left button presses with one Windows hook at a time and posts the window under the
 * pointer to reportWindow. InstallHook picks the low-level or the thread hook; both procedures use
 * Report and then pass the event to the next hook. The macro must precede the include, which
 * otherwise declares the functions as imported.
 */
#define HOOKDLL_BUILDING
#include "platform/hookdll/hookdll.h"

namespace {

HINSTANCE dllInstance = nullptr;
HHOOK hook = nullptr;
HWND reportWindow = nullptr;

UINT ReportMessage() {
    static const UINT message = RegisterWindowMessageW(L"Marrowvane.MouseClick");
    return message;
}

void Report(POINT screenPoint) {
    PostMessageW(reportWindow, ReportMessage(), 0, reinterpret_cast<LPARAM>(WindowFromPoint(screenPoint)));
}

// The system-wide hook runs in the installing thread, whatever was clicked.
LRESULT CALLBACK LowLevelMouseProc(int code, WPARAM message, LPARAM data) {
    if (code == HC_ACTION && message == WM_LBUTTONDOWN) Report(reinterpret_cast<MSLLHOOKSTRUCT*>(data)->pt);
    return CallNextHookEx(hook, code, message, data);
}

// The thread hook runs in the hooked thread.
LRESULT CALLBACK ThreadMouseProc(int code, WPARAM message, LPARAM data) {
    // Presses on a title bar or border reach this hook as WM_NCLBUTTONDOWN; the low-level hook
    // gets WM_LBUTTONDOWN for them too.
    if (code == HC_ACTION && (message == WM_LBUTTONDOWN || message == WM_NCLBUTTONDOWN)) {
        Report(reinterpret_cast<MOUSEHOOKSTRUCT*>(data)->pt);
    }
    return CallNextHookEx(hook, code, message, data);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) dllInstance = instance;
    return TRUE;
}

BOOL WINAPI InstallHook(BOOL systemWide, DWORD threadId, HWND reportTo) {
    // Overwriting hook without this would lose the old handle and the way to unhook it; a refused
    // new hook leaves none set.
    RemoveHook();
    reportWindow = reportTo;
    hook = systemWide ? SetWindowsHookExW(WH_MOUSE_LL, LowLevelMouseProc, dllInstance, 0)
                      : SetWindowsHookExW(WH_MOUSE, ThreadMouseProc, dllInstance, threadId);
    return hook != nullptr;
}

void WINAPI RemoveHook() {
    if (hook != nullptr) UnhookWindowsHookEx(hook);
    hook = nullptr;
}

BOOL WINAPI IsHookSet() { return hook != nullptr; }

UINT WINAPI GetMonitorMouseMoveMsg() { return ReportMessage(); }
