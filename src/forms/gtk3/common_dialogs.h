#pragma once
// GTK's own dialogs for the forms layer (save, font, print) and print jobs
// on GTK's printers.

#include <gtk/gtkunixprint.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "forms/common_dialogs.h"
#include "forms/page_canvas.h"

namespace mv::forms {

// Runs `dialog` modally above `owner` (may be nullptr), destroys it and
// returns its response.
int RunDialog(GtkWidget* dialog);
// The chosen path, or nullopt when the user cancels.
std::optional<std::string> RunSaveDialog(GtkWindow* owner, const SaveFileRequest& request);
// True on OK, with the chosen face and size in `font`.
bool RunFontDialog(GtkWindow* owner, FontChoice& font);

// The printer that print jobs use: the one last chosen in the print dialog,
// or a PDF file, else the desktop's default printer.
class PrinterChoice {
public:
    PrinterChoice();
    PrinterChoice(const PrinterChoice&) = delete;
    PrinterChoice& operator=(const PrinterChoice&) = delete;
    ~PrinterChoice();

    // The print dialog, opened on the current choice; OK makes its printer
    // and settings the choice.
    bool RunPrintDialog(GtkWindow* owner);
    // Jobs from now on are written to the PDF file `path`, replacing it, by
    // GTK's printer to a file. Throws std::runtime_error without that printer.
    void PrintToFile(const std::string& path);
    // A job named `title` in the printing face at `pointSize`. Its pages go
    // to the printer when it finishes. Throws std::runtime_error when no
    // printer was chosen and the desktop has no default printer.
    std::unique_ptr<PrintJob> StartJob(std::string_view title, int pointSize);

private:
    void Forget();

    GtkPrinter* printer_ = nullptr;  // none chosen yet: the default printer
    GtkPrintSettings* settings_ = nullptr;
    GtkPageSetup* pageSetup_ = nullptr;
};

}  // namespace mv::forms
