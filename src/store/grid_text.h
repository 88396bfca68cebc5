#pragma once
// The plain grid text: the plain form of the passphrase store, which exists
// only in memory. Lines, each ended by CR LF:
//   1          the password-protect flag ("1" on, "0" off) followed by the password
//   2          the column count C
//   3          the row count R, heading row included
//   4..3+C*R   the cells column by column, each column from row 0 downwards

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "common/secret_text.h"

#include "store/passphrase_table.h"

namespace mv {

// Bounds on the counts a grid text may give: a real table has two columns and
// at most a few thousand rows.
inline constexpr std::size_t kMaxGridColumns = 16;
inline constexpr std::size_t kMaxGridRows = 10000;

// The grid text of `table` and its lock. Throws std::invalid_argument when the
// table has more columns or rows than the bounds above, or a cell or the
// password holds a CR or LF: ParseGridText would refuse such a text.
SecretText FormatGridText(const PassphraseTable& table);

// The table and lock that `text` holds. `text` must be exactly what
// FormatGridText writes: every line ended by CR LF, a non-empty first line,
// counts of plain decimal digits within the bounds above (at least 2 columns
// and 1 row), and exactly one line per cell. Otherwise throws StoreError
// naming `source`; the text is then refused as a whole.
PassphraseTable ParseGridText(std::string_view text, const std::filesystem::path& source);

}  // namespace mv
