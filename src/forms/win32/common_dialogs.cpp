/*
 * Runs the Windows save, font and print dialogs and prints through a GDI printer context. The
 * dialog functions turn UTF-16 results back into the program's strings, and they tell a cancelled
 * dialog from a failed one by the extended error code. The print dialog leaves its choice in two
 * global memory handles, from which each later job creates its own device context. That job owns
 * the context and draws through it until Finish, or aborts the document when it is destroyed
 * earlier.
 */
#include "forms/win32/common_dialogs.h"

#include <commdlg.h>

#include <stdexcept>
#include <vector>

#include "forms/win32/window_text.h"

namespace mv::forms {
namespace {

// "Text|*.txt|All|*.*" as the dialog takes it: each part ended by a null
// character, and one more at the end.
std::wstring FilterPairs(std::string_view filter) {
    std::wstring pairs = Widen(filter);
    for (wchar_t& character : pairs)
        if (character == L'|') character = L'\0';
    // The string's own terminator supplies the second null: "Text|*.txt" becomes Text, null,
    // *.txt, null, and c_str() adds the last one.
    pairs.push_back(L'\0');
    return pairs;
}

// A dialog that ends without OK was cancelled, unless it reports an error.
void ThrowIfDialogFailed(const char* dialog) {
    // The code is 0 after a plain cancel. It must be read right after the dialog returns, before
    // another common dialog call replaces it.
    if (const DWORD error = CommDlgExtendedError(); error != 0)
        throw std::runtime_error(std::string("The ") + dialog + " failed (error " + std::to_string(error) + ").");
}

int PixelsPerInch(HDC context) { return GetDeviceCaps(context, LOGPIXELSY); }

// The minus sign asks for a character height rather than a cell height, which would include
// internal leading. At 600 pixels per inch, 12 points give -(12 * 600 / 72) = -100.
int FontHeightForPoints(HDC context, int pointSize) { return -MulDiv(pointSize, PixelsPerInch(context), 72); }

// The face that printed text is set in: an outline font that every printer scales.
constexpr const wchar_t* kPrintingFace = L"Arial";

class Win32PrintJob final : public PrintJob {
public:
    // Takes over `context`. A constructor that throws gets no destructor call, so both failure
    // paths release the context and font themselves.
    Win32PrintJob(HDC context, std::string_view title, int pointSize) : context_(context) {
        font_ = CreateFontW(FontHeightForPoints(context, pointSize), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                            DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                            DEFAULT_PITCH | FF_DONTCARE, kPrintingFace);
        // The font must be selected before the metrics are read, as they describe the context's
        // current font.
        SelectObject(context_, font_);
        GetTextMetricsW(context_, &metrics_);
        const std::wstring name = Widen(title);
        DOCINFOW document{};
        document.cbSize = sizeof document;
        document.lpszDocName = name.c_str();
        if (StartDocW(context_, &document) <= 0) {
            Release();
            throw std::runtime_error("The printer did not start the print job.");
        }
        started_ = true;
        if (StartPage(context_) <= 0) {
            AbortDoc(context_);
            Release();
            throw std::runtime_error("The printer did not start a page.");
        }
    }
    ~Win32PrintJob() override {
        // A job that threw in NewPage, DrawText or Finish also ends here unfinished, so its
        // document is cancelled rather than left open.
        if (started_ && !finished_) AbortDoc(context_);
        Release();
    }

    int TextWidth(std::string_view text) const override { return Extent(text).cx; }
    int TextHeight(std::string_view text) const override { return Extent(text).cy; }
    int CharacterHeight() const override { return metrics_.tmHeight; }
    int AverageCharacterWidth() const override { return metrics_.tmAveCharWidth; }
    PageSize PrintableSize() const override {
        return {GetDeviceCaps(context_, HORZRES), GetDeviceCaps(context_, VERTRES)};
    }
    void DrawText(int left, int top, std::string_view text) override {
        const std::wstring wide = Widen(text);
        if (!TextOutW(context_, left, top, wide.c_str(), static_cast<int>(wide.size())))
            throw PrintOutputError("The printer did not take the text.");
    }
    void NewPage() override {
        Check(EndPage(context_));
        Check(StartPage(context_));
        SelectObject(context_, font_);  // a new page may start with the default font
    }
    void Finish() override {
        Check(EndPage(context_));
        Check(EndDoc(context_));
        // Set only after both calls succeed; if either throws, the destructor still aborts the
        // job.
        finished_ = true;
    }

private:
    static void Check(int result) {
        if (result <= 0) throw PrintOutputError("The printer failed.");
    }
    SIZE Extent(std::string_view text) const {
        const std::wstring wide = Widen(text);
        SIZE size{};
        GetTextExtentPoint32W(context_, wide.c_str(), static_cast<int>(wide.size()), &size);
        return size;
    }
    void Release() {
        // The context goes first, because a font cannot be deleted while it is selected into one.
        DeleteDC(context_);
        DeleteObject(font_);
    }

    HDC context_;
    HFONT font_ = nullptr;
    TEXTMETRICW metrics_{};
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace

std::optional<std::string> RunSaveDialog(HWND owner, const SaveFileRequest& request) {
    const std::wstring filter = FilterPairs(request.filter);
    const std::wstring folder = Widen(request.initialFolder);
    // Room for a long path. The leading null also tells the dialog to start without a suggested
    // file name.
    std::vector<wchar_t> fileName(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = static_cast<DWORD>(request.filterIndex);
    dialog.lpstrFile = fileName.data();
    dialog.nMaxFile = static_cast<DWORD>(fileName.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
    if (!GetSaveFileNameW(&dialog)) {
        ThrowIfDialogFailed("save dialog");
        return std::nullopt;
    }
    return Narrow(fileName.data());
}

bool RunFontDialog(HWND owner, FontChoice& font) {
    LOGFONTW logFont{};
    const HDC screen = GetDC(nullptr);
    // Screen resolution serves here, as the dialog lists screen fonts; print jobs convert points
    // with the printer's own.
    logFont.lfHeight = FontHeightForPoints(screen, font.pointSize);
    ReleaseDC(nullptr, screen);
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = DEFAULT_CHARSET;
    // Cuts a longer face name to LF_FACESIZE - 1 characters and always ends it with a null.
    lstrcpynW(logFont.lfFaceName, Widen(font.face).c_str(), LF_FACESIZE);
    CHOOSEFONTW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpLogFont = &logFont;
    dialog.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
    if (!ChooseFontW(&dialog)) {
        ThrowIfDialogFailed("font dialog");
        return false;
    }
    // The dialog wrote the choice into `logFont`. `font` is changed only from here on, so a cancel
    // or failure leaves it as it was.
    font.face = Narrow(logFont.lfFaceName);
    // Rounds to the nearest whole point: 98 gives 103 / 10 = 10, and 94 gives 9.
    font.pointSize = (dialog.iPointSize + 5) / 10;  // tenths of a point
    return true;
}

PrinterChoice::~PrinterChoice() {
    if (devMode_ != nullptr) GlobalFree(devMode_);
    if (devNames_ != nullptr) GlobalFree(devNames_);
}

bool PrinterChoice::RunPrintDialog(HWND owner) {
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    // Null before the first dialog, which then opens on the default printer; later ones open on
    // the previous choice.
    dialog.hDevMode = devMode_;
    dialog.hDevNames = devNames_;
    dialog.Flags = PD_ALLPAGES | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
    const bool ok = PrintDlgW(&dialog);
    // The dialog may replace the handles it was given, OK or not.
    devMode_ = dialog.hDevMode;
    devNames_ = dialog.hDevNames;
    // Comes after the handles are stored, since it may throw and the destructor must free the
    // current ones.
    if (!ok) ThrowIfDialogFailed("print dialog");
    return ok;
}

HDC PrinterChoice::CreatePrinterContext() {
    if (devNames_ != nullptr) {
        const auto* names = static_cast<const DEVNAMES*>(GlobalLock(devNames_));
        const auto* text = reinterpret_cast<const wchar_t*>(names);
        const auto* mode = devMode_ != nullptr ? static_cast<const DEVMODEW*>(GlobalLock(devMode_)) : nullptr;
        // The offsets in DEVNAMES count characters from the start of the structure, hence the
        // wchar_t pointer. Both blocks must stay locked until the context exists; a null `mode`
        // means the driver's default settings.
        const HDC context = CreateDCW(text + names->wDriverOffset, text + names->wDeviceOffset, nullptr, mode);
        if (mode != nullptr) GlobalUnlock(devMode_);
        GlobalUnlock(devNames_);
        if (context == nullptr) throw std::runtime_error("The chosen printer cannot be used.");
        return context;
    }
    PRINTDLGW defaults{};
    defaults.lStructSize = sizeof defaults;
    // Shows no dialog: it fills in the default printer and a context for it at once.
    defaults.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    if (!PrintDlgW(&defaults)) throw std::runtime_error("There is no printer installed.");
    // The handles are freed, not kept, so the default printer is looked up again for each job
    // while `devNames_` is null.
    if (defaults.hDevMode != nullptr) GlobalFree(defaults.hDevMode);
    if (defaults.hDevNames != nullptr) GlobalFree(defaults.hDevNames);
    return defaults.hDC;
}

std::unique_ptr<PrintJob> PrinterChoice::StartJob(std::string_view title, int pointSize) {
    // A failure to get a context throws before any job exists; afterwards the job alone must
    // delete it.
    return std::make_unique<Win32PrintJob>(CreatePrinterContext(), title, pointSize);
}

}  // namespace mv::forms
