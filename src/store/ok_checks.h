#pragma once
// The checks that "OK" of the passphrase setup runs on the table before it
// saves. They run in a fixed order over the data rows and mend the table as
// they go; the first that stops ends "OK" with its warning, leaving the table
// as the checks left it, so the user corrects it and presses "OK" again.

#include <cstddef>
#include <string_view>

#include "store/passphrase_table.h"

namespace mv {

inline constexpr std::size_t kMinPassphraseLength = 7;
inline constexpr std::size_t kMaxPassphraseLength = 448;
inline constexpr std::size_t kMaxIdentificationLength = 24;

inline constexpr std::string_view kLeadingBlankWarning = "Blank not allowed in first position of ID or Passphrase!";
inline constexpr std::string_view kSingleQuoteWarning =
    "Single quote marks not allowed within Passphrase.\r\nQuote mark(s) have been automatically deleted.";
inline constexpr std::string_view kIncompleteRowWarning = "Incomplete ID or Passphrase!";
// "488" is the warning's own wording; the limit is 448.
inline constexpr std::string_view kPassphraseLengthWarning =
    "Passphrase length < 7 or > 448.  Adjust the passphrase\r\nto a number from 7 (32 preferable) to 488 characters!";
inline constexpr std::string_view kIdentificationTruncatedWarning =
    "One or more Identification lengths greater than 24.\r\n            Identifications truncated to 24!";

struct OkCheckOutcome {
    std::string_view warning;  // the warning to show; empty when none was raised
    bool stops = false;        // true: do not save, the dialog stays open
};

// In order, over data rows 1 to the last:
//   1. identifications, then passphrases, that begin with a blank are emptied (stops);
//   2. every single quote is removed from the passphrases (stops);
//   3. a row with exactly one of its two cells empty (stops);
//   4. a non-empty passphrase shorter than 7 or longer than 448 (stops);
//   5. identifications longer than 24 are cut to 24 (warns, goes on).
// Lengths count single-byte characters. When nothing stops, the caller goes
// on to LoadListBoxs and SaveGrid.
OkCheckOutcome RunChecksOnOk(PassphraseTable& table);

}  // namespace mv
