#include <gtest/gtest.h>

#include "armour/armour_code.h"
#include "support/hex.h"

namespace mv {
namespace {

using test::FromHex;
using test::ToHex;

TEST(ZeroEscape, ZeroBytesBecomeTheTripleAndComeBack) {
    const struct {
        std::string_view file, escaped;
    } cases[] = {
        {"", ""},
        {"00", "070807"},
        {"41 00 00 42", "41 070807 070807 42"},
        {"00 ff 07 00", "070807 ff 07 070807"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToHex(EscapeZeros(FromHex(c.file))), ToHex(FromHex(c.escaped))) << c.file;
        EXPECT_EQ(ToHex(UnescapeZeros(FromHex(c.escaped))), ToHex(FromHex(c.file))) << c.escaped;
    }
}

TEST(ZeroEscape, UnescapeScansFromTheFrontAndNeedsWholeTriples) {
    const struct {
        std::string_view escaped, file;
    } cases[] = {
        {"07 08", "07 08"},                  // a triple cut short by the end stays
        {"41 07 08", "41 07 08"},
        {"07 08 07 08 07", "00 08 07"},      // overlapping triples: the first one wins
        {"07 07 08 07 07", "07 00 07"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToHex(UnescapeZeros(FromHex(c.escaped))), ToHex(FromHex(c.file))) << c.escaped;
}

TEST(ZeroEscape, FileHoldingTheTripleDoesNotComeBack) {
    // The escape has no escape of its own, and a triple can also form across the
    // bytes around an escaped zero: the encrypt operation has to check for this.
    for (const std::string_view hex : {"070807", "41 070807 42", "07 08 00"}) {
        const std::string file = FromHex(hex);
        EXPECT_NE(UnescapeZeros(EscapeZeros(file)), file) << hex;
    }
}

}  // namespace
}  // namespace mv
