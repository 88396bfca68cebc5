#include "store/passphrase_table.h"

#include <stdexcept>
#include <utility>


namespace mv {

PassphraseTable::PassphraseTable() : PassphraseTable(2, kStartupRowCount) {
    SetCell(kHeadingRow, kIdentificationColumn, kIdentificationHeading);
    SetCell(kHeadingRow, kPassphraseColumn, kPassphraseHeading);
}

PassphraseTable::PassphraseTable(std::size_t columnCount, std::size_t rowCount)
    : columns_(columnCount, std::vector<SecretText>(rowCount)) {
    if (columnCount < 2 || rowCount < 1) throw std::invalid_argument("a passphrase table needs 2 columns and 1 row");
}

void PassphraseTable::SetCell(std::size_t row, std::size_t column, SecretText text) {
    columns_.at(column).at(row) = std::move(text);
}

bool PassphraseTable::IsCompleteRow(std::size_t row) const {
    return row != kHeadingRow && !Cell(row, kIdentificationColumn).empty() && !Cell(row, kPassphraseColumn).empty();
}

MessageForm PassphraseTable::Form(std::size_t row) const {
    if (ColumnCount() <= kFormColumn) return MessageForm::Classic;
    return MessageFormNamed(Cell(row, kFormColumn)).value_or(MessageForm::Classic);
}

void PassphraseTable::SetForm(std::size_t row, MessageForm form) {
    if (row == kHeadingRow || row >= RowCount()) throw std::out_of_range("no such data row");
    if (ColumnCount() <= kFormColumn) {
        columns_.resize(kFormColumn + 1, std::vector<SecretText>(RowCount()));
        columns_[kFormColumn][kHeadingRow] = kFormHeading;
    }
    SetCell(row, kFormColumn, SecretText(MessageFormName(form)));
}

void PassphraseTable::AddRow() {
    for (auto& column : columns_) column.emplace_back();
}

void PassphraseTable::DeleteFocusedRow(std::size_t row) {
    if (row == kHeadingRow || row >= RowCount()) throw std::out_of_range("no such data row");
    const bool remove = RowCount() > kStartupRowCount;
    for (auto& column : columns_) {
        column[row].Clear();
        if (remove) column.erase(column.begin() + static_cast<std::ptrdiff_t>(row));
    }
}

void PassphraseTable::Swap(PassphraseTable& other) noexcept {
    columns_.swap(other.columns_);
    std::swap(lock, other.lock);
}

IdentificationLists LoadListBoxs(const PassphraseTable& table) {
    IdentificationLists lists;
    for (std::size_t row = 1; row < table.RowCount(); ++row) {
        if (!table.IsCompleteRow(row)) continue;
        lists.identifications.push_back(std::string(table.Cell(row, kIdentificationColumn)));
        lists.passphrases.values.push_back(table.Cell(row, kPassphraseColumn));
        lists.forms.push_back(table.Form(row));
    }
    return lists;
}

SecretList TablePassphrases(const PassphraseTable& table) {
    SecretList passphrases;
    for (std::size_t row = 1; row < table.RowCount(); ++row) passphrases.values.push_back(table.Cell(row, kPassphraseColumn));
    return passphrases;
}

}  // namespace mv

