#pragma once
// GTK's own dialogs for the forms layer (save, font, print) and print jobs
// through GTK's print operation.

#include <gtk/gtk.h>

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
// GTK's default printer, or a PDF file.
class PrinterChoice {
public:
    PrinterChoice();
    PrinterChoice(const PrinterChoice&) = delete;
    PrinterChoice& operator=(const PrinterChoice&) = delete;
    ~PrinterChoice();

    // The print dialog, opened on the current choice; OK makes its printer
    // and settings the choice.
    bool RunPrintDialog(GtkWindow* owner);
    // Jobs from now on are written to the PDF file `path`, replacing it.
    void PrintToFile(std::string path);
    // A job named `title` in the printing face at `pointSize`. Its pages go
    // to the printer when it finishes.
    std::unique_ptr<PrintJob> StartJob(std::string_view title, int pointSize);

private:
    GtkPrintSettings* settings_ = nullptr;
    GtkPageSetup* pageSetup_ = nullptr;
    std::string file_;
};

}  // namespace mv::forms
