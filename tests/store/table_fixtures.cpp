#include "table_fixtures.h"

#include <gtest/gtest.h>

namespace mv::test {

PassphraseTable TableWithRows(const std::vector<Row>& rows) {
    PassphraseTable table;
    while (table.RowCount() < rows.size() + 1) table.AddRow();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        table.SetCell(i + 1, kIdentificationColumn, rows[i].first);
        table.SetCell(i + 1, kPassphraseColumn, rows[i].second);
    }
    return table;
}

std::vector<Row> DataRows(const PassphraseTable& table) {
    std::vector<Row> rows;
    for (std::size_t row = 1; row < table.RowCount(); ++row)
        rows.emplace_back(table.Cell(row, kIdentificationColumn), table.Cell(row, kPassphraseColumn));
    return rows;
}

void ExpectSameTable(const PassphraseTable& actual, const PassphraseTable& expected) {
    ASSERT_EQ(actual.ColumnCount(), expected.ColumnCount());
    ASSERT_EQ(actual.RowCount(), expected.RowCount());
    for (std::size_t column = 0; column < expected.ColumnCount(); ++column)
        for (std::size_t row = 0; row < expected.RowCount(); ++row)
            EXPECT_EQ(actual.Cell(row, column), expected.Cell(row, column)) << "row " << row << " column " << column;
    EXPECT_EQ(actual.lock.passwordProtect, expected.lock.passwordProtect);
    EXPECT_EQ(actual.lock.password, expected.lock.password);
    EXPECT_EQ(actual.lock.sealed, expected.lock.sealed);
}

}  // namespace mv::test
