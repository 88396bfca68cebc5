#pragma once
// The forms layer on GTK 3, for the Linux desktop. Each form becomes a
// top-level GtkWindow whose widget name is the form's name, each control a
// widget named by the control's name, placed at its bounds in desktop pixels
// (a scaled desktop scales them, as GDK_SCALE does). A notification-area icon
// is a StatusNotifierItem (tray_items.h), reachable while the session's
// watcher has it.

#include <memory>
#include <string>
#include <vector>

#include "forms/toolkit.h"

namespace mv::forms {

class Gtk3Toolkit : public Toolkit {
public:
    // Opens the display; throws std::runtime_error when there is none.
    // `title` is the application's title, the caption of message boxes.
    explicit Gtk3Toolkit(std::string title);
    ~Gtk3Toolkit() override;

    // Print jobs from now on are written to the PDF file `path` by GTK's
    // printer to a file, until the user chooses a printer in the print dialog.
    void PrintToFile(const std::string& path);

    void Realize(Form& form) override;
    void StartTimer(Timer& timer) override;
    void StopTimer(Timer& timer) override;
    void ShowTrayIcon(TrayIcon& icon) override;
    void HideTrayIcon(TrayIcon& icon) override;
    bool TrayIconReachable(const TrayIcon& icon) const override;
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
    std::unique_ptr<State> state_;
};

}  // namespace mv::forms
