#include <gtest/gtest.h>

#include "armour/armour_code.h"
#include "armour/message_block.h"
#include "support/random_bytes.h"

namespace mv {
namespace {

// Plain base64 the slow way, one bit at a time, completed with zero bits to a
// whole group and written without '=' padding.
std::string ReferenceArmour(std::string_view bytes) {
    std::string bits;
    for (const unsigned char byte : bytes) {
        for (int bit = 7; bit >= 0; --bit) bits += (byte >> bit) & 1 ? '1' : '0';
    }
    while (bits.size() % 24 != 0) bits += '0';
    std::string text;
    for (std::size_t start = 0; start < bits.size(); start += 6) {
        text += kArmourAlphabet[std::stoul(bits.substr(start, 6), nullptr, 2)];
    }
    return text;
}

TEST(ArmourCode, KnownAnswers) {
    // RFC 4648 section 10 test vectors, with the padding '=' written as 'A'.
    const struct {
        std::string_view bytes, text;
    } cases[] = {
        {"", ""},           {"f", "ZgAA"},         {"fo", "Zm8A"},         {"foo", "Zm9v"},
        {"foob", "Zm9vYgAA"}, {"fooba", "Zm9vYmEA"}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeArmour(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(DecodeArmour(c.text), c.bytes) << c.text;
    }
}

TEST(ArmourCode, MatchesReferenceAndDecodesBackAcrossPieces) {
    // Sizes around the piece boundaries: 15360 bytes give exactly one piece of
    // armour text; 20480 bytes is the size in which a file is read.
    for (const std::size_t size : {1, 2, 3, 4, 100, 15359, 15360, 15361, 20479, 20480, 20481, 3 * 20480 - 1,
                                   3 * 20480, 3 * 20480 + 1}) {
        const std::string escaped = test::RandomNonZeroBytes(size, static_cast<unsigned>(size));
        const std::string text = EncodeArmour(escaped);
        ASSERT_EQ(text, ReferenceArmour(escaped)) << size;
        ASSERT_EQ(DecodeArmour(text), escaped) << size;
    }
}

TEST(ArmourCode, DecodesLooseText) {
    const struct {
        std::string_view text, bytes;
    } cases[] = {
        {"QQ", "A"},              // short last group completed with 'A'; the zero it gives is cut
        {"QUI", "AB"},
        {"QU*D", "A@\x03"},       // outside the alphabet: value 0
        {"QUJD*** End", "ABC"},   // a group with a zero first byte ends the piece
        {"QUJDAAAAQUJD", "ABC"},  // so does armour of zero bytes, which escaped data never holds
        {"****", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeArmour(c.text), c.bytes) << c.text;
}

TEST(ArmourCode, TextAfterTheArmourIsIgnoredWithinItsPiece) {
    const std::string escaped = test::RandomNonZeroBytes(15000);
    const std::string text = EncodeArmour(escaped);
    const std::string after = "\r\n" + std::string(kEndLine) + "\r\nRegards, and more text QUJD QUJD\r\n";
    ASSERT_LE(text.size() + after.size(), kArmourPieceSize);
    EXPECT_EQ(DecodeArmour(text + after), escaped);
}

TEST(ArmourCode, EveryPieceIsCutOnItsOwn) {
    // The first piece ends in a group that decodes to a zero byte; the second
    // piece is decoded all the same and its bytes trail behind.
    const std::string escaped = test::RandomNonZeroBytes(15357);
    const std::string text = EncodeArmour(escaped) + "*** " + EncodeArmour("tail");
    ASSERT_EQ(text.size(), kArmourPieceSize + 8);
    EXPECT_EQ(DecodeArmour(text), escaped + "tail");
}

}  // namespace
}  // namespace mv
