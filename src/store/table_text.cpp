#include "store/table_text.h"

#include "common/windows1252.h"

namespace mv {
namespace {

template <typename Convert>
PassphraseTable Converted(const PassphraseTable& table, Convert convert) {
    PassphraseTable converted(table.ColumnCount(), table.RowCount());
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        for (std::size_t column = 0; column < table.ColumnCount(); ++column)
            converted.SetCell(row, column, convert(table.Cell(row, column)));
    }
    converted.lock = {table.lock.passwordProtect, convert(table.lock.password), table.lock.sealed};
    return converted;
}

}  // namespace

PassphraseTable ShownTable(const PassphraseTable& stored) {
    return Converted(stored, [](std::string_view text) { return SecretText(Windows1252ToUtf8(text)); });
}

std::optional<TableMisfit> FindTableMisfit(const PassphraseTable& shown) {
    for (std::size_t row = 0; row < shown.RowCount(); ++row) {
        for (std::size_t column = 0; column < shown.ColumnCount(); ++column) {
            if (const auto misfit = FindWindows1252Misfit(shown.Cell(row, column))) return TableMisfit{row, misfit->Reason()};
        }
    }
    // Reached only when every cell fits. A misfit without a row means the password, while no
    // misfit at all means the table can be stored.
    if (const auto misfit = FindWindows1252Misfit(shown.lock.password)) return TableMisfit{std::nullopt, misfit->Reason()};
    return std::nullopt;
}

PassphraseTable StoredTable(const PassphraseTable& shown) {
    return Converted(shown, [](std::string_view text) { return SecretText(Utf8ToWindows1252(text)); });
}

SecretList StoredPassphrases(const PassphraseTable& shown) {
    SecretList passphrases;
    for (const SecretText& passphrase : TablePassphrases(shown).values) {
        if (FitsWindows1252(passphrase)) passphrases.values.emplace_back(Utf8ToWindows1252(passphrase));
    }
    return passphrases;
}

}  // namespace mv
