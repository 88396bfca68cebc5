// The hook library loaded by its file name and driven with synthetic clicks,
// as the desktop program uses it. Runs on Windows (and under Wine).
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

struct HookLibrary {
    HMODULE module = LoadLibraryW(L"HOOKDLL.DLL");
    BOOL(WINAPI* InstallHook)(BOOL, DWORD, HWND) = nullptr;
    void(WINAPI* RemoveHook)() = nullptr;
    BOOL(WINAPI* IsHookSet)() = nullptr;
    UINT(WINAPI* GetMonitorMouseMoveMsg)() = nullptr;

    HookLibrary() {
        Find(InstallHook, "InstallHook");
        Find(RemoveHook, "RemoveHook");
        Find(IsHookSet, "IsHookSet");
        Find(GetMonitorMouseMoveMsg, "GetMonitorMouseMoveMsg");
    }
    ~HookLibrary() { FreeLibrary(module); }

    template <class Function>
    void Find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }
};

// A text window on the screen, like the ones the user clicks, topmost so that
// the click lands on it. (Not a static control: those let clicks through.)
HWND ShowWindowAt(int left, int top) {
    HWND window = CreateWindowExW(WS_EX_TOPMOST, L"EDIT", L"click me", WS_POPUP | WS_VISIBLE, left, top, 200, 100,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowPos(window, HWND_TOPMOST, left, top, 200, 100, SWP_SHOWWINDOW);
    UpdateWindow(window);
    return window;
}

void ClickAt(int x, int y) {
    SetCursorPos(x, y);
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, inputs, sizeof(INPUT));
}

// Pumps this thread's messages until the report arrives or the time is up;
// the clicked window's handle, or nullopt.
std::optional<HWND> WaitForReport(UINT report, std::chrono::milliseconds patience) {
    const auto end = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < end) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == report) return reinterpret_cast<HWND>(message.lParam);
            DispatchMessageW(&message);
        }
        Sleep(5);
    }
    return std::nullopt;
}

TEST(HookDll, ReportsEachClickWithTheClickedWindowUntilRemoved) {
    HookLibrary hooks;
    ASSERT_NE(hooks.module, nullptr) << "HOOKDLL.DLL not loaded";
    ASSERT_TRUE(hooks.InstallHook && hooks.RemoveHook && hooks.IsHookSet && hooks.GetMonitorMouseMoveMsg);

    HWND receiver = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    HWND clicked = ShowWindowAt(300, 200);
    const UINT report = hooks.GetMonitorMouseMoveMsg();
    EXPECT_NE(report, 0u);
    EXPECT_FALSE(hooks.IsHookSet());

    ASSERT_TRUE(hooks.InstallHook(TRUE, 0, receiver));
    EXPECT_TRUE(hooks.IsHookSet());
    // A fresh desktop may take a while to show the window and pass input on:
    // click until the first report arrives; from then on every click counts.
    bool ready = false;
    for (int attempt = 0; attempt < 50 && !ready; ++attempt) {
        ClickAt(400, 250);
        ready = WaitForReport(report, std::chrono::milliseconds(200)).has_value();
    }
    ASSERT_TRUE(ready) << "no click was reported within ten seconds";
    for (int click = 0; click < 5; ++click) {
        ClickAt(400, 250);
        EXPECT_EQ(WaitForReport(report, std::chrono::seconds(2)), clicked) << "click " << click;
    }

    hooks.RemoveHook();
    EXPECT_FALSE(hooks.IsHookSet());
    ClickAt(400, 250);
    EXPECT_EQ(WaitForReport(report, std::chrono::milliseconds(300)), std::nullopt) << "no report after removal";

    DestroyWindow(clicked);
    DestroyWindow(receiver);
}

}  // namespace
