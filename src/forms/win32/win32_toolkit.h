#pragma once
// The forms layer on Windows, in plain Win32. Each form becomes a top-level
// window of the class "T" + the form's name (TForm1 for Form1), each control a
// child window that carries its name in the window property
// kControlNameProperty (a global atom), so that tests in another process can
// find it (FindNamedControl).

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/toolkit.h"

namespace mv::forms {

inline constexpr const wchar_t* kControlNameProperty = L"Marrowvane.ControlName";

class Win32Toolkit : public Toolkit {
public:
    // `title` is the application's title, the caption of error reports.
    Win32Toolkit(HINSTANCE instance, std::string title);
    ~Win32Toolkit() override;

    void Realize(Form& form) override;
    void StartTimer(Timer& timer) override;
    void StopTimer(Timer& timer) override;
    void ShowTrayIcon(TrayIcon& icon) override;
    void HideTrayIcon(TrayIcon& icon) override;
    // Windows' taskbar always has its notification area.
    bool TrayIconReachable(const TrayIcon& icon) const override { return icon.Shown(); }
    void RunModal(Form& form) override;
    int ShowMessage(const MessageRequest& request) override;
    std::optional<std::string> InputBox(std::string_view caption, std::string_view prompt,
                                        std::string_view initialText) override;
    std::optional<std::string> AskSaveFileName(const SaveFileRequest& request) override;
    bool SetUpPrinter() override;
    bool ChooseFont(FontChoice& font) override;
    std::unique_ptr<PrintJob> StartPrintJob(std::string_view title, int pointSize) override;
    void ReportError(std::string_view text) override;
    void BeginMove(Form& form) override;
    void ShowPopupMenu(PopupMenu& menu, int screenLeft, int screenTop) override;
    void Run() override;
    void Terminate() override;
    bool Terminated() const override;
    bool OwnsWindow(WindowHandle window) const override;
    Point ClientOrigin(const Control& control) const override;
    int FrameHeight(const Form& form) const override;
    std::vector<Bounds> MonitorWorkAreas() const override;

private:
    struct State;
    static LRESULT CALLBACK MessageWindowProcedure(HWND window, UINT message, WPARAM first, LPARAM second);
    void HandleTrayCallback(WPARAM identifier, UINT mouseMessage);

    std::unique_ptr<State> state_;
};

// One message of a message loop, as the toolkit's loops handle it: the
// keyboard navigation of the active form (Tab, Escape, Enter), then the usual
// translation and dispatch.
void DispatchWithNavigation(MSG& message);

// The child window of `topLevel` (at any depth) whose control name is `name`;
// nullptr when there is none. Works on the windows of another process.
HWND FindNamedControl(HWND topLevel, const std::string& name);

}  // namespace mv::forms
