#include "ui/setup_dialog.h"

#include <algorithm>

#include "common/secret_text.h"
#include "common/windows1252.h"
#include "forms/control_place.h"
#include "forms/toolkit.h"
#include "store/ok_checks.h"
#include "store/passphrase_generator.h"
#include "store/passphrase_store.h"
#include "store/table_text.h"
#include "ui/help_topic.h"
#include "ui/main_window.h"
#include "ui/parameters_dialog.h"
#include "ui/program.h"

namespace mv::ui {
namespace {

constexpr int kColumnWidth = 149;
// The form column only shows a row's form, which the grid's menu sets.
constexpr int kFormColumnWidth = 52;
constexpr std::size_t kGridColumns = 3;
// The grid's three columns, its vertical scroll bar and its edges.
constexpr int kClientWidth = 2 * kColumnWidth + kFormColumnWidth + 32;
constexpr int kButtonWidth = (kClientWidth - 8 - 3 * 3) / 4;
constexpr int ButtonLeft(int index) { return 4 + index * (kButtonWidth + 3); }
// Long enough for the user to see that the generator ran.
constexpr int kGeneratingShownFor = 300;  // milliseconds
const forms::Font kGeneratorFont{"Arial", 13, false, forms::kNavy};
constexpr const char* kSealCaption = "Seal the store (older versions cannot open it)";

std::string MisfitWarning(const TableMisfit& misfit) {
    // A misfit without a row lies in the password. The row number is printed as it comes, with no
    // 1 added.
    const std::string where = misfit.row ? "Row " + std::to_string(*misfit.row) : std::string("The password");
    return where + " holds a character outside Windows-1252 (" + misfit.reason +
           ").\r\nIdentifications, passphrases and the password may hold Windows-1252 characters only.";
}

}  // namespace

TPassphrase::TPassphrase(Program& program)
    : Form(program.Services().toolkit, "Passphrase"), program_(program), table_(program.Model().table) {
    LayOut();
    ConnectEvents();
    ShowTable();
}

void TPassphrase::LayOut() {
    MakeDialogFrame("ID and Passphrase Setup", kClientWidth, 175);
    SetColor(forms::kWindowBackground);
    constexpr forms::Bounds kGrid{4, 22, kClientWidth - 8, 116};
    forms::PlaceControls({
        {Panel2, {4, 4, kColumnWidth + 2, 18}, "Identifications"},
        {Panel4, {4 + kColumnWidth + 2, 4, kColumnWidth, 18}, "Mutual Passphrase (32 to 448)"},
        {Panel5, {4 + 2 * kColumnWidth + 2, 4, kClientWidth - 8 - 2 * kColumnWidth - 2, 18}, "Form"},
        {StringGrid1, kGrid},
        {Panel3, kGrid},  // the password panel covers the grid
        {Label2, {80, 30, 160, 14}, "Password:"},
        {umEdit3, {80, 46, 160, 21}},
        {SpeedButton2, {80, 72, 160, 21}, "Enter"},
        {BitBtn1, {ButtonLeft(0), 144, kButtonWidth, 25}, "OK"},
        {BitBtn2, {ButtonLeft(1), 144, kButtonWidth, 25}, "Cancel"},
        {BitBtn3, {ButtonLeft(2), 144, kButtonWidth, 25}, "Help"},
        {BitBtn4, {ButtonLeft(3), 144, kButtonWidth, 25}, "Additional"},
        {CheckBox1, {4, 178, 110, 17}, "Password protect:"},
        {umEdit1, {118, 176, 150, 21}},
        {CheckBox2, {4, 200, kClientWidth - 8, 17}, kSealCaption},
        {SpeedButton1, {4, 224, 150, 23}},
        {Edit1, {158, 225, kClientWidth - 162, 21}},
    });
    for (forms::Panel* heading : {&Panel2, &Panel4, &Panel5}) {
        heading->outerBevel = forms::Bevel::Raised;
        heading->SetColor(forms::kWindowBackground);
    }

    StringGrid1.columnWidth = kColumnWidth;
    StringGrid1.columnWidths = {kColumnWidth, kColumnWidth, kFormColumnWidth};
    StringGrid1.editableColumns = kFormColumn;
    StringGrid1.rowHeight = 16;
    StringGrid1.fixedRows = 1;
    StringGrid1.SetColor(forms::SystemWindowColor());
    StringGrid1.contextMenu = &PopupMenu1;
    PopupMenu1.items = {{"Add additional line", [this] { AddLineClick(); }},
                        {"Delete focused row", [this] { DeleteRowClick(); }},
                        {"Classic form for focused row (every version reads it)",
                         [this] { FormClick(MessageForm::Classic); }},
                        {"Sealed form for focused row (this version reads it)",
                         [this] { FormClick(MessageForm::Sealed); }}};

    Panel3.SetColor(forms::kWindowBackground);
    Panel3.outerBevel = forms::Bevel::Raised;
    umEdit3.passwordChar = '*';
    Panel3.Hide();

    umEdit1.passwordChar = '*';
    umEdit1.maxLength = kMaxPasswordLength;
    umEdit1.tabStop = false;
    SpeedButton1.borderColor = forms::kNavy;
    SpeedButton1.pressedColor = forms::kRed;
    for (forms::Control* control : Children()) control->SetFontColor(forms::kNavy);
    for (forms::Control* control : Panel3.Children()) control->SetFontColor(forms::kNavy);
    ShowGeneratorAtRest();
}

void TPassphrase::ConnectEvents() {
    OnOpen = [this] { FormActivate(); };
    // However it closes, the parameters dialog that opened it comes back.
    OnClose = [this] { program_.Parameters().Show(); };
    StringGrid1.OnEdited = [this](std::size_t row, std::size_t column) {
        table_.SetCell(row, column, StringGrid1.Cell(row, column));
    };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    BitBtn3.OnClick = [this] { BitBtn3Click(); };
    BitBtn4.OnClick = [this] { BitBtn4Click(); };
    SpeedButton1.OnClick = [this] { GenerateClick(); };
    SpeedButton2.OnClick = [this] { PasswordEnterClick(); };
    umEdit3.OnEnter = [this] { PasswordEnterClick(); };
    umEdit1.OnMouseDown = [this](forms::MouseButton button) {
        if (button == forms::MouseButton::Left) PasswordFieldMouseDown();
    };
    umEdit1.OnChange = [this] { table_.lock.password.Assign(umEdit1.Text()); };
    CheckBox1.OnClick = [this] { table_.lock.passwordProtect = CheckBox1.Checked(); };
    CheckBox2.OnClick = [this] { table_.lock.sealed = CheckBox2.Checked(); };
    Timer1.OnTimer = [this] { ShowGeneratorAtRest(); };
}

PassphraseStore TPassphrase::Store() const {
    return PassphraseStore(program_.Services().dataFolder, program_.Services().storeKey);
}

void TPassphrase::LoadGrid() {
    PassphraseStore store = Store();
    PassphraseTable stored;
    if (!store.IsSealed()) {
        store.LoadGrid(stored);
        sealPassword_.reset();
        storeShut_ = false;
    } else if (!sealPassword_ || !store.LoadSealedGrid(stored, *sealPassword_)) {
        // Sealed under a password not given yet, or changed by another
        // Marrowvane since: the password panel opens it.
        ShutAs(/*sealed=*/true);
        return;
    }
    table_ = ShownTable(stored);
    ShowTable();
}

void TPassphrase::Shut() { ShutAs(table_.lock.sealed); }

void TPassphrase::ShutAs(bool sealed) {
    PassphraseTable shut;
    shut.lock = {true, "", sealed};
    table_.Swap(shut);  // the old table goes with `shut`, wiped
    program_.SealedKeys().Forget();
    sealPassword_.reset();
    storeShut_ = true;
    Edit1.SetText("");
    umEdit3.SetText("");
    ShowTable();
}

bool TPassphrase::PasswordOpens(std::string_view entered) {
    if (!storeShut_) return PasswordMatches(entered, table_.lock.password);
    if (!FitsWindows1252(entered)) return false;
    PassphraseTable stored;
    const SecretText password(Utf8ToWindows1252(entered));
    PassphraseStore store = Store();
    if (store.IsSealed()) {
        if (!store.LoadSealedGrid(stored, password)) return false;
    } else {
        // Shut by the lock while classic: read again, and opened as ever by the password it holds.
        store.LoadGrid(stored);
        if (stored.lock.passwordProtect && !PasswordMatches(password, stored.lock.password)) return false;
    }
    storeShut_ = false;
    RememberSealing(stored);
    table_ = ShownTable(stored);
    ShowTable();
    LoadListBoxs();
    return true;
}

void TPassphrase::RememberSealing(const PassphraseTable& saved) {
    sealPassword_.reset();
    if (SealsStore(saved.lock)) sealPassword_ = saved.lock.password;
}

void TPassphrase::LoadListBoxs() {
    IdentificationLists lists = mv::LoadListBoxs(StoredTable(table_));
    for (std::string& identification : lists.identifications) identification = Windows1252ToUtf8(identification);
    program_.Form1().ShowIdentifications(std::move(lists));
    program_.SealedKeys().Derive(StoredPassphrases(table_).values);
}

void TPassphrase::ShowTable() {
    std::vector<std::vector<SecretText>> cells(table_.RowCount());
    for (std::size_t row = 0; row < table_.RowCount(); ++row) {
        cells[row].reserve(kGridColumns);
        for (const std::size_t column : {kIdentificationColumn, kPassphraseColumn}) cells[row].push_back(table_.Cell(row, column));
        cells[row].emplace_back(row == kHeadingRow ? kFormHeading : MessageFormName(table_.Form(row)));
    }
    StringGrid1.SetCells(kGridColumns, std::move(cells));
    CheckBox1.SetChecked(table_.lock.passwordProtect);
    umEdit1.SetText(table_.lock.password);
    CheckBox2.SetChecked(table_.lock.sealed);
}

// Locked or not is decided by the check box as it stands, before the store
// is read again.
void TPassphrase::FormActivate() {
    program_.Form1().Hide();
    umEdit3.SetText("");
    const bool locked = CheckBox1.Checked();
    Panel3.SetVisible(locked);
    // The additional area holds the password and its check box, so it stays closed until
    // PasswordEnterClick has accepted the password.
    BitBtn4.SetEnabled(!locked);
    additionalOpen_ = false;
    passwordArmed_ = false;
    SetOuterHeight(kSetupNormalHeight);
    table_.SetCell(kHeadingRow, kIdentificationColumn, kIdentificationHeading);
    table_.SetCell(kHeadingRow, kPassphraseColumn, kPassphraseHeading);
    // The table is shown with its headings before the store is read, so the grid is filled even if
    // LoadGrid throws; otherwise LoadGrid replaces the table and shows it again.
    ShowTable();
    LoadGrid();
    if (locked) umEdit3.SetFocus();
    else Panel2.SetFocus();
    StringGrid1.ClearSelection();
}

// A text that the store cannot hold is refused first, naming its row: stored
// changed, a passphrase would give another key than the one typed.
void TPassphrase::BitBtn1Click() {
    Edit1.SetText("");
    // A shut store's table is not known: saving it would lose the store.
    if (storeShut_) {
        SetModalResult(forms::kModalCancel);
        return;
    }
    if (const std::optional<TableMisfit> misfit = FindTableMisfit(table_)) {
        program_.Warn(MisfitWarning(*misfit));
        return;
    }
    PassphraseTable checked = StoredTable(table_);
    const OkCheckOutcome outcome = RunChecksOnOk(checked);
    table_ = ShownTable(checked);
    ShowTable();
    if (!outcome.warning.empty()) program_.Warn(std::string(outcome.warning));
    if (outcome.stops) return;
    LoadListBoxs();
    Store().SaveGrid(checked);
    RememberSealing(checked);
    SetModalResult(forms::kModalOk);
}

void TPassphrase::BitBtn2Click() {
    // The window is reused at the next opening, so a generated passphrase would otherwise still
    // stand in the field.
    Edit1.SetText("");
    SetModalResult(forms::kModalCancel);
}

void TPassphrase::BitBtn3Click() {
    program_.OpenHelp(kNamesPassphrasesTopic);
}

void TPassphrase::BitBtn4Click() {
    StringGrid1.ClearSelection();
    // Each opening of the additional area starts unarmed, so its first click in the password field
    // again only arms it.
    passwordArmed_ = false;
    additionalOpen_ = !additionalOpen_;
    SetOuterHeight(additionalOpen_ ? kSetupAdditionalHeight : kSetupNormalHeight);
    if (additionalOpen_) Panel2.SetFocus();
}

void TPassphrase::AddLineClick() {
    table_.AddRow();
    ShowTable();
}

void TPassphrase::DeleteRowClick() {
    // The row is passed as the grid counts it, with the heading row included.
    table_.DeleteFocusedRow(StringGrid1.Row());
    ShowTable();
}

void TPassphrase::FormClick(MessageForm form) {
    const std::size_t row = StringGrid1.Row();
    if (row == kHeadingRow || row >= table_.RowCount()) return;
    table_.SetForm(row, form);
    ShowTable();
}

// The output field shows the passphrase at once; the button shows for a
// moment that it drew one.
void TPassphrase::GenerateClick() {
    Edit1.SetText("");
    SpeedButton1.SetColor(forms::kRed);
    SpeedButton1.SetFontColor(forms::kYellow);
    SpeedButton1.SetCaption(std::string(kGeneratingCaption));
    // The generator draws Windows-1252 characters; the field, like the grid, shows UTF-8.
    const SecretText generated(GeneratePassphrase());
    Edit1.SetText(Windows1252ToUtf8(generated));
    Timer1.Start(kGeneratingShownFor);
}

void TPassphrase::ShowGeneratorAtRest() {
    // Stopping the timer here makes the reset run once per click. LayOut also calls this method to
    // set the button's first look, when no timer has been started.
    Timer1.Stop();
    SpeedButton1.SetColor(forms::kWindowBackground);
    SpeedButton1.SetFont(kGeneratorFont);
    SpeedButton1.SetCaption(std::string(kGenerateCaption));
}

void TPassphrase::PasswordEnterClick() {
    if (PasswordOpens(umEdit3.Text())) {
        Panel3.Hide();
        BitBtn4.SetEnabled(true);
    } else {
        program_.Warn("Incorrect password!");
    }
    StringGrid1.ClearSelection();
}

// The first click after the additional area opened only arms the field: the
// focus goes to the heading, so the caret comes with the second click.
void TPassphrase::PasswordFieldMouseDown() {
    // Once armed, clicks pass without moving the focus, until FormActivate or BitBtn4Click clears
    // the flag.
    if (passwordArmed_) return;
    Panel2.SetFocus();
    passwordArmed_ = true;
}

}  // namespace mv::ui
