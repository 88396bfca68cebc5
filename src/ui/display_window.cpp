#include "ui/display_window.h"

#include "capture/message_return.h"
#include "capture/synthetic_input.h"
#include "forms/toolkit.h"
#include "ui/main_window.h"
#include "ui/pictures/pictures.h"
#include "ui/program.h"

namespace mv::ui {
namespace {

constexpr const char* kNotReturnedMessage =
    "The message was not returned: the window is gone, is not responding, or did not take the text. "
    "It is still here to copy, save or print.";

constexpr const char* kWindowChangedMessage =
    "The message was not returned: the window's text has changed since Decrypt read it, "
    "and returning would overwrite what is there now. It is still here to copy, save or print.";

constexpr const char* kClipboardHeldMessage =
    "The text was not copied: another program holds the clipboard. Try again in a moment.";

struct ButtonPlace {
    forms::BitBtn& button;
    const char* caption;
    forms::Bounds bounds;
    forms::Picture glyph;
};

}  // namespace

TMVDisplay::TMVDisplay(Program& program) : Form(program.Services().toolkit, "MVDisplay"), program_(program) {
    LayOut();
    ConnectEvents();
}

// The six buttons stand in one row below the text view, two units apart: OK ends at 138 + 75 = 213
// and Return starts at 215. Widening one means moving those to its right.
void TMVDisplay::LayOut() {
    MakeDialogFrame("Marrowvane", 665, 363, forms::TitleBarButtons::CloseOnly);

    Memo1.SetBounds({0, 0, 665, 335});
    Memo1.readOnly = false;
    Memo1.undo = false;
    Memo1.wordSelection = false;
    Memo1.SetWordWrap(false);
    Memo1.SetColor(forms::SystemWindowColor());
    Panel1.SetBounds({3, 337, 132, 25});
    Panel1.SetCaption("Message not returnable.");
    Panel1.SetColor(forms::Rgb(0, 0, 255));
    Panel1.SetFontColor(forms::kYellow);
    Panel1.Hide();
    for (const ButtonPlace& place : {ButtonPlace{BitBtn1, "OK", {138, 337, 75, 25}, OkGlyph()},
                                     ButtonPlace{BitBtn4, "Return", {215, 337, 77, 25}, ReturnGlyph()},
                                     ButtonPlace{BitBtn2, "Clipboard", {294, 337, 78, 25}, ClipboardGlyph()},
                                     ButtonPlace{BitBtn3, "Save", {374, 337, 76, 25}, SaveGlyph()},
                                     ButtonPlace{BitBtn5, "Print", {452, 337, 75, 25}, PrintGlyph()},
                                     ButtonPlace{BitBtn6, "Wrap", {529, 337, 75, 25}, WrapGlyph()}}) {
        place.button.SetCaption(place.caption);
        place.button.SetBounds(place.bounds);
        place.button.glyph = place.glyph;
        place.button.SetFontColor(forms::kNavy);
        place.button.tabStop = false;
    }
}

void TMVDisplay::ConnectEvents() {
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn4.OnClick = [this] { BitBtn4Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    BitBtn6.OnClick = [this] { BitBtn6Click(); };
    BitBtn3.OnClick = [this] { BitBtn3Click(); };
    BitBtn5.OnClick = [this] { BitBtn5Click(); };
    BitBtn5.OnMouseDown = [this](forms::MouseButton button) { BitBtn5MouseDown(button); };
    PopupMenu1.items = {{"Printer Setup...", [this] { PrinterSetupClick(); }},
                        {"Font Setup...", [this] { FontSetupClick(); }}};
    BitBtn6.contextMenu = &PopupMenu1;
    Panel1.OnClick = [this] { Panel1Click(); };
}

// The form is stored before ShowModal because Save reads it while the window is open. The main
// window gives up its topmost place and hides first; FormClose undoes both.
void TMVDisplay::ShowResult(const std::string& text, TextForm form) {
    shownForm_ = form;
    Memo1.SetText(text);
    TForm1& main = program_.Form1();
    main.SetTopmost(false);
    main.Hide();
    ShowModal();
}

// Halves round down: for Return, 77 by 25, the pointer lands 38 right of and 12 below the client
// origin.
void TMVDisplay::CenterMouse(const forms::Control& control, int dx, int dy) {
    const forms::Point origin = GetToolkit().ClientOrigin(control);
    program_.Services().platform.SetCursorPosition(
        {origin.x + control.Width() / 2 + dx, origin.y + control.Height() / 2 + dy});
}

void TMVDisplay::FormActivate() {
    program_.Services().platform.ConfineCursor(std::nullopt);
    focusStepDone = false;
    SetTopmost(true);
}

// Once after each activation: a click into the text view and Ctrl+Home put
// the caret at the start of the text; the pointer then rests on Return. The
// pointer goes into the view first: after a hotkey it may rest on another
// program's window, which must not get the click.
void TMVDisplay::FormPaint() {
    // A window is painted many times; without this test each paint would click and move the caret.
    if (focusStepDone) return;
    Platform& platform = program_.Services().platform;
    CenterMouse(Memo1, 0, 0);
    ClickAtPointer(platform);
    // Control goes down before Home and both are released, so the view gets Ctrl+Home and no key
    // stays pressed.
    platform.SendKey(Key::Control, KeyMotion::Down);
    platform.SendKey(Key::Home, KeyMotion::Down);
    platform.SendKey(Key::Control, KeyMotion::Up);
    platform.SendKey(Key::Home, KeyMotion::Up);
    focusStepDone = true;
    CenterMouse(BitBtn4, 0, 0);
}

void TMVDisplay::BitBtn1Click() {
    program_.Form1().EndUnlessKeptRunning();
    Close();
}

void TMVDisplay::FormClose() {
    Panel1.Hide();
    SetTopmost(false);
    TForm1& main = program_.Form1();
    main.SetTopmost(true);
    main.Show();
}

void TMVDisplay::BitBtn4Click() {
    const TForm1& main = program_.Form1();
    const CaptureMethod method = main.LastCaptureMethod();
    const CapturedWindow target = main.CapturedTarget();
    if (!CanSetTextBack(method, target.copiedSelection)) {
        Panel1.Show();
        return;
    }
    Memo1.SetWordWrap(false);
    switch (ReturnMessage(program_.Services().platform, target, method, ReturnedText(Memo1.Text()))) {
        case ReturnOutcome::Returned: BitBtn1Click(); return;
        case ReturnOutcome::WindowChanged: program_.Warn(kWindowChangedMessage); return;
        case ReturnOutcome::NotTaken: program_.Warn(kNotReturnedMessage); return;
    }
}

// Selecting marks the text on screen, but the clipboard gets the whole text from the view, not the
// selection.
void TMVDisplay::BitBtn2Click() {
    Memo1.SelectAll();
    if (!program_.Services().platform.SetClipboardText(Memo1.Text()))
        program_.Warn(kClipboardHeldMessage);
}

void TMVDisplay::BitBtn6Click() { Memo1.SetWordWrap(!Memo1.WordWrap()); }

void TMVDisplay::Panel1Click() { Panel1.Hide(); }

}  // namespace mv::ui
