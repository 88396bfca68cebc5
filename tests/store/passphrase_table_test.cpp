#include "store/passphrase_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "table_fixtures.h"

namespace mv {
namespace {

using test::DataRows;
using test::Row;
using test::TableWithRows;

TEST(PassphraseTableTest, StartsWithSevenEmptyRowsUnderTheHeadingsAndTheLockOff) {
    const PassphraseTable table;
    EXPECT_EQ(table.ColumnCount(), 2u);
    EXPECT_EQ(table.RowCount(), 7u);
    EXPECT_EQ(table.Cell(0, 0), "Send To Name:");
    EXPECT_EQ(table.Cell(0, 1), "Passphrase:");
    EXPECT_EQ(DataRows(table), std::vector<Row>(6));
    EXPECT_FALSE(table.lock.passwordProtect);
    EXPECT_EQ(table.lock.password, "");
}

TEST(PassphraseTableTest, DeletingARowRemovesItAboveSevenRowsAndEmptiesItOtherwise) {
    PassphraseTable table = TableWithRows({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "6"}});
    table.AddRow();
    EXPECT_EQ(table.RowCount(), 8u);
    EXPECT_EQ(DataRows(table).back(), Row());

    table.DeleteFocusedRow(2);
    EXPECT_EQ(DataRows(table), (std::vector<Row>{{"a", "1"}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "6"}, {}}));

    table.DeleteFocusedRow(1);
    EXPECT_EQ(DataRows(table), (std::vector<Row>{{}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "6"}, {}}));

    EXPECT_THROW(table.DeleteFocusedRow(0), std::out_of_range) << "the heading row is not a data row";
    EXPECT_THROW(table.DeleteFocusedRow(7), std::out_of_range);
    EXPECT_EQ(table.Cell(0, 0), "Send To Name:");
}

TEST(PassphraseTableTest, ListsHoldTheCompleteRowsWithoutGaps) {
    const PassphraseTable table =
        TableWithRows({{"Alice", "alice passphrase"}, {}, {"Carol", "carol passphrase"}, {"Dave", ""}, {"", "lost"}});
    const IdentificationLists lists = LoadListBoxs(table);
    EXPECT_EQ(lists.identifications, (std::vector<std::string>{"Alice", "Carol"}));
    EXPECT_EQ(lists.passphrases.values, (std::vector<SecretText>{"alice passphrase", "carol passphrase"}));
    EXPECT_EQ(TablePassphrases(table).values,
              (std::vector<SecretText>{"alice passphrase", "", "carol passphrase", "", "lost", ""}));
}

TEST(PasswordLockTest, OnlyTheExactPasswordMatches) {
    EXPECT_TRUE(PasswordMatches("", ""));
    EXPECT_TRUE(PasswordMatches("Open Sesame", "Open Sesame"));
    EXPECT_FALSE(PasswordMatches("open sesame", "Open Sesame"));
    EXPECT_FALSE(PasswordMatches("Open Sesame ", "Open Sesame"));
    EXPECT_FALSE(PasswordMatches("", "x"));
}

}  // namespace
}  // namespace mv
