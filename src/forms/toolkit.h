#pragma once
// A backend of the forms layer: it gives forms and controls their native
// windows, runs timers and modal forms, asks the user in message and input
// boxes and the common dialogs, prints, and runs the program's message loop. The headless backend runs all
// of it in memory for tests; the Win32 backend runs it on Windows.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common_dialogs.h"
#include "forms/components.h"
#include "forms/form.h"
#include "forms/page_canvas.h"

namespace mv::forms {

enum class MessageIcon { None, Information, Question, Warning, Error };
enum class MessageButtons { Ok, YesNo };

struct MessageRequest {
    std::string caption;
    std::string text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Gives `form` and all its controls their native windows, hidden.
    virtual void Realize(Form& form) = 0;
    virtual void StartTimer(Timer& timer) = 0;
    virtual void StopTimer(Timer& timer) = 0;
    virtual void ShowTrayIcon(TrayIcon& icon) = 0;
    virtual void HideTrayIcon(TrayIcon& icon) = 0;
    // Whether the user can see and click the shown `icon`: false where no
    // notification area runs to show it.
    virtual bool TrayIconReachable(const TrayIcon& icon) const = 0;
    // Shows `form` and runs its events until its modal result is not 0 (or the
    // program ends); the other forms take no input meanwhile.
    virtual void RunModal(Form& form) = 0;
    // A message box; returns kModalOk, kModalYes or kModalNo.
    virtual int ShowMessage(const MessageRequest& request) = 0;
    // An input box; nullopt when the user cancels.
    virtual std::optional<std::string> InputBox(std::string_view caption, std::string_view prompt,
                                                std::string_view initialText) = 0;
    // The save dialog: the path chosen, or nullopt when the user cancels.
    virtual std::optional<std::string> AskSaveFileName(const SaveFileRequest& request) = 0;
    // The print dialog: the printer and settings chosen there are used by the
    // next print jobs. False when the user cancels.
    virtual bool SetUpPrinter() = 0;
    // The font dialog, opened on `font`; OK puts the chosen font there.
    // False when the user cancels.
    virtual bool ChooseFont(FontChoice& font) = 0;
    // A print job named `title` on the current printer, its text in the
    // printer's font at `pointSize`. Throws std::runtime_error when there is
    // no printer to print on.
    virtual std::unique_ptr<PrintJob> StartPrintJob(std::string_view title, int pointSize) = 0;
    // The standard report of a failure that ended an event handler.
    virtual void ReportError(std::string_view text) = 0;
    // Lets the user drag `form` with the mouse, as by a caption bar.
    virtual void BeginMove(Form& form) = 0;
    virtual void ShowPopupMenu(PopupMenu& menu, int screenLeft, int screenTop) = 0;
    // Runs the message loop until Terminate.
    virtual void Run() = 0;
    virtual void Terminate() = 0;
    virtual bool Terminated() const = 0;
    // True for the native window of one of the program's forms or controls.
    virtual bool OwnsWindow(WindowHandle window) const = 0;
    // The screen position of the top-left corner of the control's client area.
    virtual Point ClientOrigin(const Control& control) const = 0;
    // The height of the form's title bar and borders together.
    virtual int FrameHeight(const Form& form) const = 0;
    // The work area of each monitor (its desktop less the task bar), in
    // desktop pixels, the primary monitor's first.
    virtual std::vector<Bounds> MonitorWorkAreas() const = 0;
};

}  // namespace mv::forms
