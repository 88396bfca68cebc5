#include "store/passphrase_generator.h"

#include <gtest/gtest.h>

#include <array>

#include "store/ok_checks.h"

namespace mv {
namespace {

bool InGeneratorAlphabet(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 192;
}

TEST(PassphraseGeneratorTest, AlphabetIsDigitsLettersAndTheCodes192To255) {
    const std::string& alphabet = GeneratorAlphabet();
    EXPECT_EQ(alphabet.size(), 126u);
    std::array<bool, 256> seen{};
    for (const unsigned char c : alphabet) {
        EXPECT_TRUE(InGeneratorAlphabet(c)) << int(c);
        EXPECT_FALSE(seen[c]) << "twice: " << int(c);
        seen[c] = true;
    }
}

TEST(PassphraseGeneratorTest, PassphrasesHave56AlphabetCharactersAndPassTheChecks) {
    const std::string first = GeneratePassphrase();
    const std::string second = GeneratePassphrase();
    EXPECT_NE(first, second);
    for (const std::string& passphrase : {first, second}) {
        ASSERT_EQ(passphrase.size(), 56u);
        for (const unsigned char c : passphrase) EXPECT_TRUE(InGeneratorAlphabet(c)) << int(c);

        PassphraseTable table;
        table.SetCell(1, kIdentificationColumn, "Alice");
        table.SetCell(1, kPassphraseColumn, passphrase);
        EXPECT_EQ(RunChecksOnOk(table).warning, "");
    }
}

// Over 2000 passphrases each character is expected about 889 times (standard
// deviation about 30). Taking a random byte modulo 126 without redrawing would
// give the first four characters about 1312 each; the bounds lie more than six
// deviations from both.
TEST(PassphraseGeneratorTest, EveryCharacterIsEquallyLikely) {
    std::array<int, 256> counts{};
    for (int i = 0; i < 2000; ++i)
        for (const unsigned char c : GeneratePassphrase()) ++counts[c];
    for (const unsigned char c : GeneratorAlphabet()) {
        EXPECT_GT(counts[c], 700) << int(c);
        EXPECT_LT(counts[c], 1100) << int(c);
    }
}

}  // namespace
}  // namespace mv
