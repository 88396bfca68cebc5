#pragma once
// The passphrase setup dialog: the grid of identifications and mutual
// passphrases, checked and saved by OK, a generator of random passphrases,
// and in its additional area the password lock. Its grid and the lock's
// controls show and edit the model's passphrase table, which is in UTF-8, as
// shown; the store and the main window's hidden passphrase list hold
// Windows-1252 (store/table_text.h).

#include <optional>
#include <string>

#include "common/locked_bytes.h"
#include "forms/components.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "store/passphrase_store.h"
#include "store/passphrase_table.h"

namespace mv::ui {

class Program;

inline constexpr int kSetupNormalHeight = 200;      // outer height, additional area closed
// Outer height with the additional area open: the lock's row, the sealing
// row and the generator's row.
inline constexpr int kSetupAdditionalHeight = 276;

class TPassphrase : public forms::Form {
public:
    explicit TPassphrase(Program& program);

    // Replaces the model's table (and its lock) with the passphrase store's content.
    // Throws IoError or StoreError, leaving the table as it was. A sealed
    // store is read with the password it was opened with; until then, or
    // when that no longer opens it, the store is shut: the table is the
    // start-up table with the lock on and sealed, and nothing of it is known.
    void LoadGrid();
    // Whether `entered` (UTF-8) opens the lock: the password exactly; a shut
    // store is opened by it, its table read and the main window's lists
    // rebuilt. Throws IoError or StoreError for a store that cannot be read
    // or whose sealed file shows damage.
    bool PasswordOpens(std::string_view entered);
    bool StoreShut() const { return storeShut_; }
    // The lock comes back: the table, the password and the generated
    // passphrase are dropped from memory and from the controls, and the
    // store is shut until PasswordOpens opens it again.
    void Shut();
    // Rebuilds the main window's identification list (UTF-8) and its hidden
    // passphrase list (Windows-1252) from the table's complete rows, which
    // must fit Windows-1252.
    void LoadListBoxs();

    void FormActivate();
    void BitBtn1Click();  // OK
    void BitBtn2Click();  // Cancel
    void BitBtn3Click();  // Help
    void BitBtn4Click();  // Additional
    void AddLineClick();
    void DeleteRowClick();
    // The focused row's correspondent reads `form`: its messages are written
    // in it once OK saves the table.
    void FormClick(MessageForm form);
    void GenerateClick();
    void PasswordEnterClick();
    void PasswordFieldMouseDown();

    bool AdditionalOpen() const { return additionalOpen_; }

    forms::Panel Panel2{this, "Panel2"};  // "Identifications"
    forms::Panel Panel4{this, "Panel4"};  // "Mutual Passphrase (32 to 448)"
    forms::Panel Panel5{this, "Panel5"};  // "Form"
    forms::StringGrid StringGrid1{this, "StringGrid1"};
    forms::Panel Panel3{this, "Panel3"};  // the password panel over the grid
    forms::Label Label2{&Panel3, "Label2"};
    forms::Edit umEdit3{&Panel3, "umEdit3"};
    forms::SpeedButton SpeedButton2{&Panel3, "SpeedButton2"};  // Enter
    forms::BitBtn BitBtn1{this, "BitBtn1"};
    forms::BitBtn BitBtn2{this, "BitBtn2"};
    forms::BitBtn BitBtn3{this, "BitBtn3"};
    forms::BitBtn BitBtn4{this, "BitBtn4"};
    forms::CheckBox CheckBox1{this, "CheckBox1"};  // "Password protect:"
    forms::Edit umEdit1{this, "umEdit1"};          // the password
    forms::CheckBox CheckBox2{this, "CheckBox2"};  // seal the store under the password
    forms::SpeedButton SpeedButton1{this, "SpeedButton1"};  // the generator
    forms::Edit Edit1{this, "Edit1"};                       // the generator's output
    forms::PopupMenu PopupMenu1;
    forms::Timer Timer1{*this, "Timer1"};  // how long the generator shows it drew

private:
    void LayOut();
    void ConnectEvents();
    // The table in the grid and in the lock's controls.
    void ShowTable();
    void ShowGeneratorAtRest();
    PassphraseStore Store() const;
    void ShutAs(bool sealed);
    // What the store on disk is sealed under after `saved` was saved.
    void RememberSealing(const PassphraseTable& saved);

    Program& program_;
    PassphraseTable& table_;  // the model's
    bool additionalOpen_ = false;
    bool passwordArmed_ = false;
    bool storeShut_ = false;
    // The password (Windows-1252) the store on disk is sealed under, while
    // it is sealed and open; in locked memory.
    std::optional<SecretText> sealPassword_;
};

}  // namespace mv::ui
