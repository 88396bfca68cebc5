// The display window's Save and Print, with the print options menu.
#include <filesystem>
#include <string_view>

#include "common/safe_write.h"
#include "common/windows1252.h"
#include "forms/text_printer.h"
#include "forms/toolkit.h"
#include "ui/main_window.h"
#include "ui/display_window.h"
#include "ui/program.h"
#include "ui/save_target.h"

namespace mv::ui {
namespace {

constexpr const char* kTextFileFilter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
constexpr int kDialogFontSize = 10;
// Where the print options menu opens, from Print's top-left corner.
constexpr int kMenuOffsetLeft = -18;
constexpr int kMenuOffsetTop = -19;

// The dialogs' paths are UTF-8, which a path takes only from a u8string.
std::filesystem::path PathOf(std::string_view utf8) { return std::u8string(utf8.begin(), utf8.end()); }

bool FileExists(const std::string& path) { return std::filesystem::exists(PathOf(path)); }

// A Windows-1252 message is saved in Windows-1252, as it always was; a
// Unicode message, or a text that Windows-1252 cannot hold (the user may
// edit it), in UTF-8 behind a byte order mark, which editors recognise.
std::string SavedFileBytes(const std::string& text, TextForm form) {
    if (form == TextForm::Windows1252 && FitsWindows1252(text)) return Utf8ToWindows1252(text);
    return std::string(kUtf8ByteOrderMark) + text;
}

}  // namespace

void TMVDisplay::BitBtn3Click() {
    focusStepDone = true;
    Settings& settings = program_.Model().settings;
    const std::optional<std::string> chosen =
        GetToolkit().AskSaveFileName({settings.lastSaveFolder, kTextFileFilter, 1});
    if (chosen) {
        saveFileName_ = *chosen;
        const SaveTarget target = ChooseSaveTarget(*chosen, FileExists);
        if (target.replacesFile && !program_.Ask("File aready exist.  Replace it?")) return;
        if (target.file) {
            WriteFileSafely(PathOf(*target.file), SavedFileBytes(Memo1.Text(), shownForm_));
        } else {
            program_.Warn("Incorrect file extention - must be .txt");
        }
    }
    const std::string folder = FolderPart(saveFileName_);
    if (folder.empty()) return;
    settings.lastSaveFolder = folder;
    program_.Form1().InitializeParameters(TForm1::ParametersMode::ParmUpdate);
}

void TMVDisplay::BitBtn5Click() { PrintLines(Memo1.Lines()); }

// No printer is reported as any failure of a handler; a printer that fails
// while printing gets its own message, and the job is dropped.
void TMVDisplay::PrintLines(const std::vector<std::string>& lines) {
    const std::unique_ptr<forms::PrintJob> job = GetToolkit().StartPrintJob(program_.Services().title, printFontSize);
    try {
        forms::TextPrinter printer(*job);
        for (const std::string& line : lines) printer.WriteLine(line);
        job->Finish();
    } catch (const forms::PrintOutputError&) {
        program_.Warn("Error Printing text.", forms::MessageIcon::Error);
    }
}

void TMVDisplay::BitBtn5MouseDown(forms::MouseButton button) {
    if (button != forms::MouseButton::Right) return;
    GetToolkit().ShowPopupMenu(PopupMenu1, Left() + BitBtn5.Left() + kMenuOffsetLeft,
                               Top() + BitBtn5.Top() + kMenuOffsetTop);
}

void TMVDisplay::PrinterSetupClick() {
    focusStepDone = true;
    GetToolkit().SetUpPrinter();
}

// Cancel keeps the size the dialog opened with, so the print size is then 10.
void TMVDisplay::FontSetupClick() {
    focusStepDone = true;
    FontDialog1.pointSize = kDialogFontSize;
    GetToolkit().ChooseFont(FontDialog1);
    printFontSize = FontDialog1.pointSize;
}

}  // namespace mv::ui
