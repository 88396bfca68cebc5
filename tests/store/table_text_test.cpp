#include "store/table_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/windows1252.h"

namespace mv {
namespace {

PassphraseTable OneRow(const std::string& identification, const std::string& passphrase, const std::string& password) {
    PassphraseTable table;
    table.SetCell(1, kIdentificationColumn, identification);
    table.SetCell(1, kPassphraseColumn, passphrase);
    table.lock = {true, password};
    return table;
}

TEST(TableTextTest, TheStoresWindows1252ComesBackUnchangedThroughUtf8) {
    const PassphraseTable stored = OneRow("Zo\xEB", "caf\xE9 \x80 \x81", "p\xE4ss");
    const PassphraseTable shown = ShownTable(stored);
    EXPECT_EQ(shown.Cell(1, kIdentificationColumn), "Zo\u00EB");
    EXPECT_EQ(shown.lock.password, "p\u00E4ss");
    EXPECT_EQ(FindTableMisfit(shown), std::nullopt);
    const PassphraseTable back = StoredTable(shown);
    for (std::size_t row = 0; row < stored.RowCount(); ++row) {
        for (std::size_t column = 0; column < stored.ColumnCount(); ++column)
            EXPECT_EQ(back.Cell(row, column), stored.Cell(row, column));
    }
    EXPECT_EQ(back.lock.password, stored.lock.password);
    EXPECT_TRUE(back.lock.passwordProtect);
}

TEST(TableTextTest, TheFirstMisfitIsNamedByRowOrAsThePassword) {
    struct Case {
        PassphraseTable shown;
        std::optional<std::size_t> row;
        std::string reason;
    };
    const Case cases[] = {
        {OneRow("Zo\u00EB", "\u043F\u0430\u0440\u043E\u043B\u044C passphrase", "\u65E5"), 1,
         "the character U+043F is not in Windows-1252"},
        {OneRow("bob", "a good passphrase", "\U0001F600"), std::nullopt,
         "the character U+1F600 is not in Windows-1252"},
    };
    for (const Case& c : cases) {
        const std::optional<TableMisfit> misfit = FindTableMisfit(c.shown);
        ASSERT_TRUE(misfit);
        EXPECT_EQ(misfit->row, c.row);
        EXPECT_EQ(misfit->reason, c.reason);
        EXPECT_THROW(StoredTable(c.shown), TextConversionError);
    }
}

// Decryption tries the passphrases the store could hold; a cell still being
// edited beyond Windows-1252 is left out rather than tried changed.
TEST(TableTextTest, StoredPassphrasesLeaveOutWhatTheStoreCannotHold) {
    PassphraseTable shown = OneRow("bob", "caf\u00E9 passphrase", "");
    shown.SetCell(2, kPassphraseColumn, "\u043F\u0430\u0440\u043E\u043B\u044C");
    const std::vector<SecretText> passphrases = StoredPassphrases(shown).values;
    EXPECT_EQ(passphrases.front(), "caf\xE9 passphrase");
    EXPECT_EQ(std::count(passphrases.begin(), passphrases.end(), "caf\xE9 passphrase"), 1);
    EXPECT_EQ(passphrases.size(), TablePassphrases(shown).values.size() - 1);
}

}  // namespace
}  // namespace mv
