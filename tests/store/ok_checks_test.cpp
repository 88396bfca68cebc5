/*
 * Runs the checks made on OK over a list of small tables. Each case gives the rows before, the
 * expected warning, whether OK stops, and the rows afterwards, since RunChecksOnOk changes the
 * table it is given.
 */
#include "store/ok_checks.h"

#include <gtest/gtest.h>

#include "table_fixtures.h"

namespace mv {
namespace {

using test::DataRows;
using test::Row;
using test::TableWithRows;

// Seven and 448 characters are the accepted limits of a passphrase; the cases with six and 449 lie
// just outside them.
const std::string kSeven = "seven77";
const std::string k448(448, 'p');
const std::string k24 = "twenty-four characters!!";

// The warning and the stop are separate: a cut identification warns but does not stop, while an
// empty warning means that nothing was found. Blank rows at the end may be left out of rowsAfter.
struct OkCase {
    const char* name;
    std::vector<Row> rows;
    std::string_view warning;
    bool stops;
    std::vector<Row> rowsAfter;
};

// Each case also shows the order: a later check's fault is left alone when an
// earlier check stops.
const OkCase kOkCases[] = {
    {"complete, blank and boundary rows pass",
     {{"Alice", kSeven}, {}, {k24, k448}, {"O'Brien", "quote-free"}},
     "",
     false,
     {{"Alice", kSeven}, {}, {k24, k448}, {"O'Brien", "quote-free"}}},
    {"leading blanks empty cells in both columns before anything else",
     {{" Alice", "fine passphrase"}, {"Bob", " bob passphrase"}, {"Carol", "it's"}, {"Dave", ""}},
     kLeadingBlankWarning,
     true,
     {{"", "fine passphrase"}, {"Bob", ""}, {"Carol", "it's"}, {"Dave", ""}}},
    {"quotes leave every passphrase but not identifications; lengths wait",
     {{"O'Brien", "a'b'cdefgh"}, {"Eve", "x'"}, {"Fay", "short"}},
     kSingleQuoteWarning,
     true,
     {{"O'Brien", "abcdefgh"}, {"Eve", "x"}, {"Fay", "short"}}},
    {"an identification without a passphrase, before the length check",
     {{"Alice", kSeven}, {"Bob", ""}, {"Carol", "short"}},
     kIncompleteRowWarning,
     true,
     {{"Alice", kSeven}, {"Bob", ""}, {"Carol", "short"}}},
    {"a passphrase without an identification",
     {{"", kSeven}},
     kIncompleteRowWarning,
     true,
     {{"", kSeven}}},
    {"six characters are too short; the long identification is not cut yet",
     {{"Alice", "six666"}, {k24 + "xyz", kSeven}},
     kPassphraseLengthWarning,
     true,
     {{"Alice", "six666"}, {k24 + "xyz", kSeven}}},
    {"449 characters are too long",
     {{"Alice", k448 + "p"}},
     kPassphraseLengthWarning,
     true,
     {{"Alice", k448 + "p"}}},
    {"identifications over 24 are cut and OK goes on",
     {{std::string(30, 'i'), kSeven}, {k24, kSeven}},
     kIdentificationTruncatedWarning,
     false,
     {{std::string(24, 'i'), kSeven}, {k24, kSeven}}},
};

// In the quote case, "a'b'cdefgh" becomes "abcdefgh" and "x'" becomes "x", while "short" with its
// five characters draws no length warning, because the quote check has already stopped.
TEST(OkChecksTest, ChecksRunInOrderMendTheTableAndStopOrGoOn) {
    for (const OkCase& c : kOkCases) {
        PassphraseTable table = TableWithRows(c.rows);
        const OkCheckOutcome outcome = RunChecksOnOk(table);
        EXPECT_EQ(outcome.warning, c.warning) << c.name;
        EXPECT_EQ(outcome.stops, c.stops) << c.name;
        std::vector<Row> expected = c.rowsAfter;
        // Pads the expectation with blank rows up to the table's size: with one row listed and six
        // in the table, five are added.
        expected.resize(DataRows(table).size());
        EXPECT_EQ(DataRows(table), expected) << c.name;
        // The heading ends in a colon and sits in row 0, which the checks must leave alone.
        EXPECT_EQ(table.Cell(0, 0), "Send To Name:") << c.name;
    }
}

}  // namespace
}  // namespace mv
