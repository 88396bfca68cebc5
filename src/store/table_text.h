#pragma once
// The passphrase table's two forms of text. The store keeps identifications,
// passphrases and the password in Windows-1252: the key is the digest of the
// passphrase's bytes, and names go into a block's begin line. The setup
// dialog shows and edits them in UTF-8, like every text of the program.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "store/passphrase_table.h"

namespace mv {

// `stored` with every cell and the password in UTF-8. Total.
PassphraseTable ShownTable(const PassphraseTable& stored);

// A text of the table that the store cannot hold.
struct TableMisfit {
    std::optional<std::size_t> row;  // none: the password
    std::string reason;              // e.g. "the character U+043F is not in Windows-1252"
};

// The first cell, row by row, else the password, that Windows-1252 cannot hold.
std::optional<TableMisfit> FindTableMisfit(const PassphraseTable& shown);

// `shown` in the store's form. Throws TextConversionError where
// FindTableMisfit finds a misfit.
PassphraseTable StoredTable(const PassphraseTable& shown);

// TablePassphrases of `shown` in the store's form; a passphrase that the
// store cannot hold (a cell still being edited) is left out.
SecretList StoredPassphrases(const PassphraseTable& shown);

}  // namespace mv
