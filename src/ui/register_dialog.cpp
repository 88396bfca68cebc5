/*
 * Edits the registered window classes directly in the program model, with the list box as a view
 * that is refilled after each change. Opening the dialog reads the stored list again and so drops
 * changes that were not saved; Save checks the entries and writes them, while Cancel only closes.
 * The find button hands over to the main window's register mode, which has to be ended and its
 * button state undone when the dialog closes.
 */
#include "ui/register_dialog.h"

#include "forms/control_place.h"
#include "forms/handler.h"
#include "forms/toolkit.h"
#include "ui/help_topic.h"
#include "ui/main_window.h"
#include "ui/parameters_dialog.h"
#include "ui/program.h"

namespace mv::ui {
TRegisterWindow::TRegisterWindow(Program& program)
    : Form(program.Services().toolkit, "RegisterWindow"), program_(program) {
    LayOut();
    ConnectEvents();
    // The list is loaded at creation as well as at opening, because the capture reads the model's
    // entries even if the user never opens this dialog.
    forms::RunHandler(GetToolkit(), [this] { LoadList(); });
}

void TRegisterWindow::LayOut() {
    MakeDialogFrame("Register A Non-Standard Window", 290, 340);
    SetColor(forms::kWindowBackground);
    forms::PlaceControls({
        {Panel1, {8, 8, 274, 20}, "Registered Windows"},
        {ListBox1, {8, 28, 274, 118}},
        {Label1, {8, 152, 274, 80},
         "To register a non-standard window, click\r\non the 'Find and Register Window' button\r\nbelow, and then "
         "click on the text area of\r\nthe window that is to be registered.  Be\r\nsure that the window to be "
         "registered is\r\nin view."},
        {BitBtn3, {8, 234, 274, 25}, kFindButtonCaption},
        {BitBtn1, {8, 264, 90, 25}, "Save"},
        {BitBtn2, {100, 264, 90, 25}, "Cancel"},
        {SpeedButton1, {192, 264, 90, 25}, "Help"},
        {Label2, {8, 296, 274, 40},
         "To delete a Registered Window from the\r\nlist, left click on the name, and then right\r\nclick on the list "
         "window."},
    });
    Panel1.outerBevel = forms::Bevel::Raised;
    Panel1.SetColor(forms::kWindowBackground);
    ListBox1.SetColor(forms::SystemWindowColor());
    for (forms::Control* control : Children()) control->SetFontColor(forms::kNavy);
}

void TRegisterWindow::ConnectEvents() {
    PopupMenu1.items = {{"Modify an item", [this] { ModifyClick(); }},
                        {"Delete an item", [this] { DeleteClick(); }}};
    OnOpen = [this] { FormActivate(); };
    OnClose = [this] { FormClose(); };
    BitBtn3.OnClick = [this] { BitBtn3Click(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
    ListBox1.OnMouseDown = [this](forms::MouseButton button) { ListBox1MouseDown(button); };
}

// A list that cannot be read stays as it was.
void TRegisterWindow::LoadList() {
    RegisteredWindows registered;
    // Loading goes into a local object first: if Load throws, neither the model nor the list box
    // has been touched.
    registered.Load(program_.Services().dataFolder);
    Entries() = std::move(registered.entries);
    ListBox1.SetItems(Entries());
}

void TRegisterWindow::FormActivate() {
    LoadList();
    Panel1.SetFocus();
}

// However the dialog closes, register mode ends with it.
void TRegisterWindow::FormClose() {
    program_.Form1().EndRegisterMode();
    // The window object is kept after closing, so without this a Save button disabled by
    // BitBtn3Click would still be disabled at the next opening.
    RestoreFindButton();
    program_.Parameters().Show();
}

void TRegisterWindow::RestoreFindButton() {
    BitBtn3.SetCaption(kFindButtonCaption);
    BitBtn3.SetFontBold(false);
    BitBtn3.SetFontColor(forms::kNavy);
    BitBtn1.SetEnabled(true);
}

void TRegisterWindow::AppendEntry(const std::string& className) {
    // The model is changed first and the list box refilled from it, so both keep the same order
    // and an index in one is valid in the other.
    Entries().push_back(className);
    ListBox1.SetItems(Entries());
}

// Changes only caption and weight; Save stays disabled through the blinking until
// RestoreFindButton runs.
void TRegisterWindow::BlinkFindButton(bool firstPhase) {
    BitBtn3.SetCaption(firstPhase ? "Click On Window..." : kFindButtonCaption);
    BitBtn3.SetFontBold(firstPhase);
}

void TRegisterWindow::BitBtn3Click() {
    // Save is blocked while a click on another window is awaited; Cancel stays usable, and closing
    // ends the mode.
    BitBtn1.SetEnabled(false);
    program_.Form1().ArmRegisterMode();
}

// regwins.mvd holds Windows-1252 only: an entry that it cannot hold is named
// and nothing is saved, rather than saved changed.
void TRegisterWindow::BitBtn1Click() {
    RegisteredWindows registered;
    registered.entries = Entries();
    if (const std::optional<std::size_t> misfit = FindMisfitEntry(registered.entries)) {
        // The index counts from 0 and the message from 1: a misfit at index 2 is reported as
        // window 3. Returning without a modal result keeps the dialog open for the correction.
        program_.Warn("Registered window " + std::to_string(*misfit + 1) + " (\"" + registered.entries[*misfit] +
                      "\") holds a character outside Windows-1252 and cannot be saved. Modify or delete it.");
        return;
    }
    // The modal result is set only after Save has returned, so an exception while writing does not
    // report OK.
    registered.Save(program_.Services().dataFolder);
    SetModalResult(forms::kModalOk);
}

void TRegisterWindow::BitBtn2Click() { SetModalResult(forms::kModalCancel); }

void TRegisterWindow::SpeedButton1Click() { program_.OpenHelp(kRegisterWindowTopic); }

void TRegisterWindow::ListBox1MouseDown(forms::MouseButton button) {
    if (button != forms::MouseButton::Right) return;
    // The menu's commands work on the selected item, not on the one under the pointer, so a
    // selection must exist before the menu appears.
    if (ListBox1.ItemIndex() < 0) {
        program_.Warn("Left click on an item and highlight it first.");
        return;
    }
    const ScreenPoint pointer = program_.Services().platform.CursorPosition();
    GetToolkit().ShowPopupMenu(PopupMenu1, pointer.x, pointer.y);
}

void TRegisterWindow::ShowStandardEntryNote(const std::string& entry) {
    const std::string_view note = StandardEntryNote(entry);
    // An empty note means that there is nothing to tell about this entry, and no box appears.
    if (!note.empty()) program_.Warn(std::string(note));
}

void TRegisterWindow::ModifyClick() {
    const int index = ListBox1.ItemIndex();
    if (index < 0) return;
    // This is a reference into the model's vector, so the assignment below changes the entry in
    // effect at once, before any Save.
    std::string& entry = Entries().at(static_cast<std::size_t>(index));
    ShowStandardEntryNote(entry);
    // Cancel in the input box leaves the entry as it was.
    entry = GetToolkit()
                .InputBox("Modify Registered Window", "See help to explain modification requirements.", entry)
                .value_or(entry);
    ListBox1.SetItems(Entries());
    // Refilling replaces all items, so the modified one is selected again; its index has not
    // changed.
    ListBox1.SetItemIndex(index);
}

void TRegisterWindow::DeleteClick() {
    const int index = ListBox1.ItemIndex();
    if (index < 0) return;
    std::vector<std::string>& entries = Entries();
    ShowStandardEntryNote(entries.at(static_cast<std::size_t>(index)));
    if (!program_.Ask("Do you wish to delete the highlighted registered window?", forms::MessageIcon::Warning)) return;
    // This removes the entry from the model only; the stored file keeps it until Save.
    entries.erase(entries.begin() + index);
    ListBox1.SetItems(entries);
}

std::vector<std::string>& TRegisterWindow::Entries() { return program_.Model().registeredEntries; }

// Walks the child controls instead of naming them, so a control added to the dialog later is
// ignored in register mode too.
std::vector<forms::WindowHandle> TRegisterWindow::IgnoredWindows() const {
    std::vector<forms::WindowHandle> windows{Handle()};
    for (const forms::Control* control : Children()) windows.push_back(control->Handle());
    return windows;
}

}  // namespace mv::ui
