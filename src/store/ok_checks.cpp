/*
 * Checks the table in small passes over the data rows, each reporting whether it found anything.
 * RunChecksOnOk turns the first finding into its outcome, so the later passes wait for another
 * call. The passes start at row 1 because row 0 is the heading.
 */
#include "store/ok_checks.h"

#include <string>
#include <utility>

namespace mv {

namespace {

// Empties every cell of `column` that begins with a blank; true if any did.
bool EmptyCellsWithLeadingBlank(PassphraseTable& table, std::size_t column) {
    bool emptied = false;
    for (std::size_t row = 1; row < table.RowCount(); ++row) {
        if (table.Cell(row, column).starts_with(' ')) {
            table.SetCell(row, column, "");
            emptied = true;
        }
    }
    return emptied;
}

bool RemoveSingleQuotesFromPassphrases(PassphraseTable& table) {
    bool removed = false;
    for (std::size_t row = 1; row < table.RowCount(); ++row) {
        if (table.Cell(row, kPassphraseColumn).find('\'') == std::string::npos) continue;
        std::string passphrase = table.Cell(row, kPassphraseColumn);
        std::erase(passphrase, '\'');
        table.SetCell(row, kPassphraseColumn, std::move(passphrase));
        removed = true;
    }
    return removed;
}

bool HasIncompleteRow(const PassphraseTable& table) {
    for (std::size_t row = 1; row < table.RowCount(); ++row) {
        // Two empty cells make a blank row and pass, as do two filled ones; only a mixed pair is
        // incomplete.
        if (table.Cell(row, kIdentificationColumn).empty() != table.Cell(row, kPassphraseColumn).empty()) return true;
    }
    return false;
}

bool HasPassphraseOfWrongLength(const PassphraseTable& table) {
    for (std::size_t row = 1; row < table.RowCount(); ++row) {
        const std::size_t length = table.Cell(row, kPassphraseColumn).size();
        // Length 0 is left to HasIncompleteRow, which has already run; 6 and 449 fail, 7 and 448
        // pass.
        if (length != 0 && (length < kMinPassphraseLength || length > kMaxPassphraseLength)) return true;
    }
    return false;
}

bool TruncateLongIdentifications(PassphraseTable& table) {
    bool truncated = false;
    for (std::size_t row = 1; row < table.RowCount(); ++row) {
        const std::string& identification = table.Cell(row, kIdentificationColumn);
        if (identification.size() <= kMaxIdentificationLength) continue;
        table.SetCell(row, kIdentificationColumn, identification.substr(0, kMaxIdentificationLength));
        truncated = true;
    }
    return truncated;
}

}  // namespace

OkCheckOutcome RunChecksOnOk(PassphraseTable& table) {
    // Both columns are emptied before the warning, not just the first that fails.
    const bool identificationsEmptied = EmptyCellsWithLeadingBlank(table, kIdentificationColumn);
    const bool passphrasesEmptied = EmptyCellsWithLeadingBlank(table, kPassphraseColumn);
    if (identificationsEmptied || passphrasesEmptied) return {kLeadingBlankWarning, true};
    // A passphrase made of quotes alone ends up empty, so beside a filled identification the next
    // run reports an incomplete row.
    if (RemoveSingleQuotesFromPassphrases(table)) return {kSingleQuoteWarning, true};
    if (HasIncompleteRow(table)) return {kIncompleteRowWarning, true};
    if (HasPassphraseOfWrongLength(table)) return {kPassphraseLengthWarning, true};
    // Comes last because it does not stop the save: placed earlier, its return would hide a
    // finding that must stop.
    if (TruncateLongIdentifications(table)) return {kIdentificationTruncatedWarning, false};
    return {};
}

}  // namespace mv
