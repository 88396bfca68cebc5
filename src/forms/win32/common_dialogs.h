#pragma once
// The system's common dialogs (save, font, print) and print jobs on a
// printer's device context.

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "forms/common_dialogs.h"
#include "forms/page_canvas.h"

namespace mv::forms {

// The chosen path, or nullopt when the user cancels. Throws
// std::runtime_error when the dialog fails.
std::optional<std::string> RunSaveDialog(HWND owner, const SaveFileRequest& request);
// True on OK, with the chosen face and size in `font`.
bool RunFontDialog(HWND owner, FontChoice& font);

// The printer that print jobs use: the one last chosen in the print dialog,
// or the system's default printer.
class PrinterChoice {
public:
    PrinterChoice() = default;
    PrinterChoice(const PrinterChoice&) = delete;
    PrinterChoice& operator=(const PrinterChoice&) = delete;
    ~PrinterChoice();

    // The print dialog, opened on the current choice; OK makes its printer
    // and settings the choice.
    bool RunPrintDialog(HWND owner);
    // A job named `title` on the chosen printer, in its font at `pointSize`.
    // Throws std::runtime_error when there is no printer or it does not start the job.
    std::unique_ptr<PrintJob> StartJob(std::string_view title, int pointSize);

private:
    HDC CreatePrinterContext();

    HGLOBAL devMode_ = nullptr;
    HGLOBAL devNames_ = nullptr;
};

}  // namespace mv::forms
