// The sealed form's published vectors (written once by PyNaCl from the
// document), step by step through the writer and back through the reader, in
// every build (under Wine too).
#include <algorithm>

#include <gtest/gtest.h>

#include "armour/sealed_block.h"
#include "crypto/sealed_message.h"
#include "ops/sealed_form.h"
#include "support/hex.h"
#include "support/mail_mangling.h"
#include "vectors/test_vectors.h"

namespace mv {
namespace {

using test::AsText;
using test::ToHex;

std::span<const unsigned char> AsBytes(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

SealNonce NonceOf(const std::string& bytes) {
    SealNonce nonce{};
    EXPECT_EQ(bytes.size(), nonce.size());
    std::copy_n(bytes.begin(), std::min(bytes.size(), nonce.size()), nonce.begin());
    return nonce;
}

SealingRandom RandomOf(const test::TestVector& vector) {
    SealingRandom random{LockedBytes(kSealKeySize), NonceOf(vector.Bytes("key nonce")),
                         NonceOf(vector.Bytes("message nonce"))};
    const std::string contentKey = vector.Bytes("content key");
    std::copy_n(contentKey.begin(), kSealKeySize, random.contentKey.data());
    return random;
}

Argon2idCost CostOf(const test::TestVector& vector) {
    return {static_cast<std::uint32_t>(std::stoul(vector.Value("memory"))),
            static_cast<std::uint32_t>(std::stoul(vector.Value("passes")))};
}

TEST(SealedVectors, ThereAreVectorsToRun) { EXPECT_GE(test::AllSealedVectors().size(), 2u); }

TEST(SealedVectors, EveryStepOfTheWriter) {
    for (const test::TestVector& vector : test::AllSealedVectors()) {
        SCOPED_TRACE(vector.Name());
        const Argon2idCost cost = CostOf(vector);
        EXPECT_EQ(ToHex(AsText(kSealedSalt)), vector.Value("salt"));
        const LockedBytes key = DeriveSealedKey(vector.Bytes("passphrase bytes"), cost);
        EXPECT_EQ(ToHex(AsText(key.bytes())), vector.Value("key"));

        const SealedHeaderBytes header = HeaderBytes({cost, 1});
        EXPECT_EQ(ToHex(AsText(header)), vector.Value("header"));
        const SealingRandom random = RandomOf(vector);
        EXPECT_EQ(ToHex(AsText(Seal(key.bytes(), random.keyNonce, random.contentKey.bytes(), header))),
                  vector.Value("sealed content key"));
        const std::string text = vector.Bytes("text");
        EXPECT_EQ(ToHex(AsText(Seal(random.contentKey.bytes(), random.messageNonce, AsBytes(text), header))),
                  vector.Value("sealed message"));
        const std::vector<unsigned char> sealed = SealMessage(AsBytes(text), key.bytes(), cost, random);
        EXPECT_EQ(ToHex(AsText(sealed)), vector.Value("sealed"));
        EXPECT_EQ(EncodeSealedArmour(sealed), vector.Value("armour"));

        const SealedEncryption encryption =
            EncryptSealed(SplitLines(text), key.bytes(), cost, vector.Identification(), random);
        ASSERT_EQ(encryption.outcome, EncryptOutcome::Block);
        EXPECT_EQ(encryption.block, vector.Block());
    }
}

TEST(SealedVectors, EveryStepOfTheReader) {
    for (const test::TestVector& vector : test::AllSealedVectors()) {
        SCOPED_TRACE(vector.Name());
        const std::string blockText = JoinLines(vector.Block());
        const std::vector<std::string> armours = SealedArmourTexts(blockText);
        ASSERT_EQ(armours.size(), 1u);
        EXPECT_EQ(armours.front(), vector.Value("armour"));
        const std::optional<std::vector<unsigned char>> bytes = DecodeSealedArmour(armours.front());
        ASSERT_TRUE(bytes);
        EXPECT_EQ(ToHex(AsText(*bytes)), vector.Value("sealed"));

        const std::optional<SealedParts> parts = ReadSealedParts(*bytes);
        ASSERT_TRUE(parts);
        EXPECT_EQ(parts->header.cost, CostOf(vector));
        ASSERT_EQ(parts->sealedContentKeys.size(), 1u);
        EXPECT_EQ(ToHex(AsText(parts->sealedContentKeys.front())),
                  ToHex(vector.Bytes("key nonce") + vector.Bytes("sealed content key")));
        EXPECT_EQ(ToHex(AsText(parts->sealedMessage)),
                  ToHex(vector.Bytes("message nonce") + vector.Bytes("sealed message")));

        SealedKeyTable keys({"a wrong passphrase", "", vector.Bytes("passphrase bytes"), vector.Bytes("passphrase bytes")});
        const test::Mangling quotedAndRewrapped{.name = "quoted, re-wrapped at 64, trailing blanks, LF only",
                                                .lineEnds = {"\n"}, .width = 64, .trailingBlanks = "  ",
                                                .quote = "> "};
        for (const std::string& captured : {blockText, test::Mangle(vector.Block(), quotedAndRewrapped)}) {
            const SealedTrial trial = TrySealedBlocks(captured, keys);
            ASSERT_EQ(trial.outcome, SealedTrialOutcome::Opened);
            EXPECT_EQ(trial.row, 2u) << "the first row that opens it";
            EXPECT_EQ(trial.utf8Lines, SplitLines(vector.Bytes("text")));
        }
    }
}

}  // namespace
}  // namespace mv
