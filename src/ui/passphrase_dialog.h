#pragma once
// The passphrase setup dialog. It holds the passphrase table for the whole
// run, shown or not: every other window reads the table here. The dialog's
// own controls and editing come with the setup dialog itself.

#include "forms/form.h"
#include "store/passphrase_table.h"

namespace mv::ui {

class Program;

class TPassphrase : public forms::Form {
public:
    explicit TPassphrase(Program& program);

    // Replaces the table (and its lock) with the passphrase store's content.
    // Throws IoError or StoreError, leaving the table as it was.
    void LoadGrid();
    // Rebuilds the main window's identification list and its hidden
    // passphrase list from the table's complete rows.
    void LoadListBoxs();

    PassphraseTable table;

private:
    Program& program_;
};

}  // namespace mv::ui
