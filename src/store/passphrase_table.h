#pragma once
// The passphrase table: a grid of single-line cells with a heading row 0.
// Column 0 holds identifications, column 1 mutual passphrases, and column 2,
// when there is one, the form each correspondent reads ("sealed", else
// classic). The store records its column count and saves column by column, so
// an older version that reads two columns still finds every identification
// and passphrase where it looks, and keeps the third as a column it does not
// use; further columns are kept likewise. Rows 1 to RowCount() - 1 are data
// rows. The password lock is kept with the table,
// since the store saves both together. Texts are single-byte Windows-1252.

#include <cstddef>
#include <vector>

#include "common/secret_text.h"
#include "store/identification_lists.h"
#include "store/message_form.h"
#include "store/password_lock.h"

namespace mv {

inline constexpr std::size_t kIdentificationColumn = 0;
inline constexpr std::size_t kPassphraseColumn = 1;
inline constexpr std::size_t kHeadingRow = 0;
inline constexpr const char* kIdentificationHeading = "Send To Name:";
inline constexpr const char* kPassphraseHeading = "Passphrase:";
inline constexpr std::size_t kFormColumn = 2;
inline constexpr const char* kFormHeading = "Form:";
// The rows at start-up (heading and six data rows), and the fewest that
// deleting a row leaves.
inline constexpr std::size_t kStartupRowCount = 7;

class PassphraseTable {
public:
    // The start-up state: two columns, seven rows, the headings in row 0,
    // every data cell empty, the lock off.
    PassphraseTable();
    // `columnCount` columns of `rowCount` empty cells, the heading row
    // included, and the lock off. Requires columnCount >= 2 and rowCount >= 1.
    PassphraseTable(std::size_t columnCount, std::size_t rowCount);

    // The cells and the password are secrets: SecretTexts, wiped, not just
    // released, also when an assignment replaces them.

    std::size_t ColumnCount() const { return columns_.size(); }
    std::size_t RowCount() const { return columns_.front().size(); }

    // Both throw std::out_of_range outside the grid. A cell holds no line break.
    const SecretText& Cell(std::size_t row, std::size_t column) const { return columns_.at(column).at(row); }
    void SetCell(std::size_t row, std::size_t column, SecretText text);

    // A data row whose identification and passphrase are both non-empty.
    bool IsCompleteRow(std::size_t row) const;

    // The form row `row` reads: sealed when its form cell says so, classic
    // for any other text and in a table without the form column.
    MessageForm Form(std::size_t row) const;
    // Records the form of data row `row` (std::out_of_range for another row),
    // adding the form column, headed "Form:", to a table that lacks it.
    void SetForm(std::size_t row, MessageForm form);

    // "Add additional line": one more row at the end, all of its cells empty.
    void AddRow();
    // "Delete focused row" on data row `row` (1 to RowCount() - 1, else
    // std::out_of_range): with more than seven rows the row is removed and
    // the rows below move up; otherwise its cells are emptied.
    void DeleteFocusedRow(std::size_t row);

    // Exchanges the whole content, lock included.
    void Swap(PassphraseTable& other) noexcept;

    PasswordLock lock;

private:
    std::vector<std::vector<SecretText>> columns_;  // columns_[column][row]
};

// "LoadListBoxs": the identifications and passphrases of the complete rows,
// in row order, with no gap for the other rows.
IdentificationLists LoadListBoxs(const PassphraseTable& table);

// The passphrase of every data row in row order, blank rows included: the
// order in which decryption tries them.
SecretList TablePassphrases(const PassphraseTable& table);

}  // namespace mv
