#pragma once
// The display window: shows a decrypted message, or a block that could not go
// back into its window. The user reads and may edit the text, copies it,
// wraps it, or returns it into the clicked window when it was captured by the
// get-text message, saves it as a text file or prints it.

#include <string>
#include <vector>

#include "armour/message_text.h"
#include "capture/click_capture.h"
#include "forms/common_dialogs.h"
#include "forms/controls.h"
#include "forms/form.h"

namespace mv::ui {

class Program;

class TMVDisplay : public forms::Form {
public:
    explicit TMVDisplay(Program& program);

    // Shows `text` (UTF-8) modally, the main window hidden meanwhile;
    // returns when the window closes. `form` is the form the message came in,
    // which Save keeps.
    void ShowResult(const std::string& text, TextForm form = TextForm::Windows1252);
    // Moves the pointer to the centre of `control`'s client area, offset by (dx, dy).
    void CenterMouse(const forms::Control& control, int dx, int dy);

    void FormActivate();
    void FormPaint();
    void FormClose();
    void BitBtn1Click();  // OK
    void BitBtn4Click();  // Return
    void BitBtn2Click();  // Clipboard
    void BitBtn6Click();  // Wrap
    void Panel1Click();   // the notice
    // Saving and printing (display_output.cpp).
    void BitBtn3Click();  // Save
    void BitBtn5Click();  // Print
    void BitBtn5MouseDown(forms::MouseButton button);
    void PrinterSetupClick();
    void FontSetupClick();
    // Prints `lines` on the current printer in the print font size.
    void PrintLines(const std::vector<std::string>& lines);

    // False while the focus step of the first paint after an activation is due.
    bool focusStepDone = true;
    // The point size of printed text; the font dialog changes it, a new run starts at 10.
    int printFontSize = 10;

    forms::RichView Memo1{this, "Memo1"};
    forms::Panel Panel1{this, "Panel1"};  // "Message not returnable."
    forms::BitBtn BitBtn1{this, "BitBtn1"};
    forms::BitBtn BitBtn4{this, "BitBtn4"};
    forms::BitBtn BitBtn2{this, "BitBtn2"};
    forms::BitBtn BitBtn3{this, "BitBtn3"};
    forms::BitBtn BitBtn5{this, "BitBtn5"};
    forms::BitBtn BitBtn6{this, "BitBtn6"};
    // The print options: "Printer Setup...", "Font Setup...".
    forms::PopupMenu PopupMenu1;
    forms::FontChoice FontDialog1;

private:
    void LayOut();
    void ConnectEvents();

    Program& program_;
    // The save dialog's file name: the last one chosen, kept after a cancel.
    std::string saveFileName_;
    TextForm shownForm_ = TextForm::Windows1252;
};

}  // namespace mv::ui
