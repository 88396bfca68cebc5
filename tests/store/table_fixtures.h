#pragma once
// Small passphrase tables for the store's tests.

#include <string>
#include <utility>
#include <vector>

#include "store/passphrase_table.h"

namespace mv::test {

// Identification and passphrase of one data row.
using Row = std::pair<std::string, std::string>;

// The start-up table with data rows `rows` from row 1 on; rows beyond the six
// data rows of the start-up table are added.
PassphraseTable TableWithRows(const std::vector<Row>& rows);

// The data rows of `table`, identification and passphrase.
std::vector<Row> DataRows(const PassphraseTable& table);

// Asserts that both tables hold the same counts, cells and lock.
void ExpectSameTable(const PassphraseTable& actual, const PassphraseTable& expected);

}  // namespace mv::test
