// The sealed form's properties: fresh randomness in every block, a tag that
// refuses every changed character, costs refused before any key is derived,
// the message limit in bytes of UTF-8, and the trial's row order.
#include <algorithm>
#include <functional>
#include <mutex>

#include <gtest/gtest.h>

#include "armour/armour_code.h"
#include "armour/message_text.h"
#include "armour/sealed_block.h"
#include "crypto/sealed_message.h"
#include "ops/sealed_form.h"
#include "ops/working_store.h"
#include "support/mail_mangling.h"

namespace mv {
namespace {

// The least cost Argon2id allows: the properties below need many blocks, not
// a costly key.
constexpr Argon2idCost kCheapCost{8, 1};

LineList EncryptCheaply(const LineList& lines, std::string_view passphrase) {
    const LockedBytes key = DeriveSealedKey(passphrase, kCheapCost);
    SealedEncryption encryption = EncryptSealed(lines, key.bytes(), kCheapCost, std::nullopt);
    EXPECT_EQ(encryption.outcome, EncryptOutcome::Block);
    return encryption.block;
}

// A sealed block of `bytes` as they stand, to show what a reader does with a
// block that no writer of this version produces.
std::string BlockOfBytes(std::span<const unsigned char> bytes) {
    return JoinLines(LaySealedBlock(EncodeSealedArmour(bytes), std::nullopt));
}

// Whether a changed header asks for a key that costs more than 1 MiB: such a
// key differs from the block's anyway, and deriving each (up to 1 GiB) would
// take the test seconds.
bool AsksCostlierKey(const LineList& block) {
    const std::vector<std::string> armours = SealedArmourTexts(JoinLines(block));
    if (armours.empty()) return false;
    const auto bytes = DecodeSealedArmour(armours.front());
    if (!bytes) return false;
    const auto parts = ReadSealedParts(*bytes);
    return parts && parts->header.cost.memory_kib > 1024;
}

TEST(SealedForm, TheSameTextTwiceGivesTwoUnrelatedBlocks) {
    const LineList first = EncryptCheaply({"Hello, Bob!"}, "mutual passphrase");
    const LineList second = EncryptCheaply({"Hello, Bob!"}, "mutual passphrase");
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(first.front(), second.front());
    EXPECT_EQ(first[1], "        V 004.000.000");
    // The header is the same; everything after it is drawn fresh.
    const std::string a = *std::next(first.begin(), 2), b = *std::next(second.begin(), 2);
    EXPECT_EQ(a.substr(0, 12), b.substr(0, 12));
    EXPECT_NE(a.substr(16), b.substr(16));
}

TEST(SealedForm, EverySingleCharacterChangeOfTheArmourIsRefused) {
    SealedKeyTable keys({"mutual passphrase"});
    const LineList block = EncryptCheaply({"Hi"}, "mutual passphrase");
    ASSERT_EQ(TrySealedBlocks(JoinLines(block), keys).outcome, SealedTrialOutcome::Opened);
    std::size_t changes = 0, armourCharacters = 0;
    for (std::size_t line = 2; line + 1 < block.size(); ++line) {
        armourCharacters += block[line].size();
        for (std::size_t place = 0; place < block[line].size(); ++place) {
            for (const char other : kArmourAlphabet) {
                if (other == block[line][place]) continue;
                LineList changed = block;
                changed[line][place] = other;
                if (AsksCostlierKey(changed)) continue;
                const SealedTrial trial = TrySealedBlocks(JoinLines(changed), keys);
                // A change in the header may ask for a cost beyond the limits.
                ASSERT_NE(trial.outcome, SealedTrialOutcome::Opened) << "line " << line << " place " << place;
                ++changes;
            }
        }
    }
    // Only the four characters that hold the memory's high bytes are passed over.
    EXPECT_GE(changes, 63 * armourCharacters - 63 * 4);
}

TEST(SealedForm, ArmourOtherThanCanonicalBase64IsNotRead) {
    const std::vector<unsigned char> bytes = {0x04, 0xFF};  // "BP8"
    ASSERT_EQ(EncodeSealedArmour(bytes), "BP8");
    EXPECT_EQ(DecodeSealedArmour("BP8"), bytes);
    for (const std::string_view armour : {"BP9", "BP8=", "BP8A9", "BP 8", "B"}) {
        EXPECT_FALSE(DecodeSealedArmour(armour)) << armour;
    }
}

TEST(SealedForm, HostileCostsAreRefusedBeforeAnyKeyIsDerived) {
    const std::vector<unsigned char> body(kSealedHeaderSize + kSealedContentKeySize + kSealNonceSize + kSealTagSize, 0x5A);
    for (const Argon2idCost cost : {Argon2idCost{kMostArgon2idCost.memory_kib + 1, 3},
                                    Argon2idCost{65536, kMostArgon2idCost.passes + 1},
                                    Argon2idCost{0xFFFFFFFF, 0xFFFFFFFF}, Argon2idCost{65536, 0}}) {
        const SealedHeaderBytes header = HeaderBytes({cost, 1});
        std::vector<unsigned char> bytes = body;
        std::copy(header.begin(), header.end(), bytes.begin());
        // A table whose keys, if the trial derived any, would take memory.
        SealedKeyTable keys({"mutual passphrase"});
        const SealedTrial trial = TrySealedBlocks(BlockOfBytes(bytes), keys);
        EXPECT_EQ(trial.outcome, SealedTrialOutcome::CostRefused) << cost.memory_kib << " KiB " << cost.passes;
        EXPECT_EQ(trial.refusedCost, cost);
        EXPECT_THROW(DeriveSealedKeys(std::vector<SecretText>{"x"}, cost), std::invalid_argument);
    }
}

TEST(SealedForm, BytesThatAreNoSealedMessageOpenNothing) {
    const LockedBytes key = DeriveSealedKey("mutual passphrase", kCheapCost);
    SealedEncryption encryption = EncryptSealed({"Hi"}, key.bytes(), kCheapCost, std::nullopt);
    const std::vector<unsigned char> whole =
        *DecodeSealedArmour(SealedArmourTexts(JoinLines(encryption.block)).front());
    std::vector<unsigned char> otherForm = whole, noKey = whole;
    otherForm[0] = 0x03;
    noKey[9] = 0;
    const std::vector<unsigned char> cut(whole.begin(), whole.end() - 19);  // shorter than the message's nonce and tag
    for (const auto& bytes : {otherForm, noKey, cut}) EXPECT_FALSE(ReadSealedParts(bytes));

    SealedKeyTable keys({"mutual passphrase"});
    for (const auto& bytes : {otherForm, noKey, cut}) {
        EXPECT_EQ(TrySealedBlocks(BlockOfBytes(bytes), keys).outcome, SealedTrialOutcome::NoneOpens);
    }
}

TEST(SealedForm, TheLimitCountsBytesOfUtf8WithoutLineBreaks) {
    const LockedBytes key = DeriveSealedKey("mutual passphrase", kCheapCost);
    const auto outcome = [&](const LineList& lines) {
        return EncryptSealed(lines, key.bytes(), kCheapCost, std::nullopt).outcome;
    };
    EXPECT_EQ(outcome({std::string(9750, 'a'), std::string(9750, 'b')}), EncryptOutcome::Block);
    EXPECT_EQ(outcome({std::string(9750, 'a'), std::string(9751, 'b')}), EncryptOutcome::TooLong);
    std::string cyrillic;
    for (int i = 0; i < 9750; ++i) cyrillic += "\xD0\x9F";  // U+041F, two bytes
    EXPECT_EQ(outcome({cyrillic}), EncryptOutcome::Block);
    EXPECT_EQ(outcome({cyrillic + "!"}), EncryptOutcome::TooLong);
}

TEST(SealedForm, TheFirstRowThatOpensAnyBlockWinsAndClassicBlocksArePassedBy) {
    const LineList forSecond = EncryptCheaply({"for the second row"}, "second passphrase");
    const LineList forFirst = EncryptCheaply({"for the first row"}, "first passphrase");
    const std::string classic = "*** Begin Marrowvane Message ***\r\n        V 003.007.000\r\nAAAA\r\n"
                                "*** End Marrowvane Message ***\r\n";
    SealedKeyTable keys({"", "first passphrase", "second passphrase"});
    const std::string captured = "> quoted\r\n" + classic + JoinLines(forSecond) + "between\r\n" + JoinLines(forFirst);

    const SealedTrial trial = TrySealedBlocks(captured, keys);
    ASSERT_EQ(trial.outcome, SealedTrialOutcome::Opened);
    EXPECT_EQ(trial.row, 2u);
    EXPECT_EQ(trial.utf8Lines, LineList{"for the second row"}) << "blocks in order, rows in order for each";

    EXPECT_EQ(TrySealedBlocks(classic, keys).outcome, SealedTrialOutcome::NoSealedBlock);
    SealedKeyTable strangers({"someone else"});
    EXPECT_EQ(TrySealedBlocks(captured, strangers).outcome, SealedTrialOutcome::NoneOpens);
}

// What mail programs do to a block, as the tolerant reader's tests make it.
const std::pair<const char*, std::function<std::string(const std::string&)>> kMailPrograms[] = {
    {"quoted, re-wrapped at 64, LF only",
     [](const std::string& text) {
         return test::Mangle(SplitLines(text), {.name = "", .lineEnds = {"\n"}, .width = 64, .quote = "> "});
     }},
    {"filled as a paragraph at 72", [](const std::string& text) { return test::FillParagraph(text, 72); }},
    {"quoted and filled at 50", [](const std::string& text) { return test::FillParagraph(text, 50, "> "); }},
    {"paged at 60, + starting continuations",
     [](const std::string& text) { return test::MarkWraps(text, 60, test::WrapMark::StartOfContinuation); }},
    {"paged at 60, + ending wrapped lines",
     [](const std::string& text) { return test::MarkWraps(text, 60, test::WrapMark::EndOfWrappedLine); }},
};

// The decryption reads a sealed block as the tolerant reader reads a classic
// one: whatever of these a mail program did, the first row that opens it gives
// the text, in the form a classic envelope holds it.
TEST(SealedForm, ABlockThatMailProgramsHandledStillOpensByTheSharedReader) {
    Operations operations(WorkingMemory());
    const LineList text = {"Dear Bob,", "", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 and caf\xC3\xA9", "Alice"};
    const std::string mailed = "Hi Bob,\r\n\r\n" + JoinLines(EncryptCheaply(text, "mutual passphrase")) + "-- \r\nAlice\r\n";
    SealedKeyTable keys({"a wrong one", "mutual passphrase"});
    for (const auto& [name, mailProgram] : kMailPrograms) {
        const LineList captured = SplitLines(mailProgram(mailed));
        ASSERT_EQ(operations.Decrypt(captured, {}, &keys), DecryptOutcome::PlainText) << name << ":\n"
                                                                                    << JoinLines(captured);
        EXPECT_EQ(operations.SealedRow(), 1u) << name;
        EXPECT_EQ(DecodeMessageText(operations.ResultList()).lines, text) << name;
    }
}

// A sealed block damaged on its way is a sealed block that nothing opens,
// however it was mailed: never the classic reader's damaged or unknown message.
TEST(SealedForm, ADamagedBlockIsOneThatNoPassphraseOpens) {
    Operations operations(WorkingMemory());
    SealedKeyTable keys({"mutual passphrase"});
    LineList block = EncryptCheaply({std::string(300, 'x')}, "mutual passphrase");
    block.erase(block.begin() + 3);  // an armour line lost
    for (const auto& [name, mailProgram] : kMailPrograms) {
        const LineList captured = SplitLines(mailProgram(JoinLines(block)));
        EXPECT_EQ(operations.Decrypt(captured, {}, &keys), DecryptOutcome::SealedNotOpened) << name;
        EXPECT_FALSE(operations.SealedRow()) << name;
    }
}

TEST(SealedForm, KeysDerivedOnEveryCoreAreEachPassphrasesOwnInRowOrder) {
    std::vector<SecretText> passphrases;
    for (int i = 0; i < 40; ++i) passphrases.push_back("passphrase " + std::to_string(i));
    passphrases.push_back("");
    std::size_t reported = 0;
    std::mutex reportMutex;
    const LockedBytes keys = DeriveSealedKeys(passphrases, kCheapCost, [&](std::size_t done, std::size_t total) {
        const std::lock_guard lock(reportMutex);
        EXPECT_EQ(total, passphrases.size());
        reported = std::max(reported, done);
    });
    ASSERT_EQ(keys.size(), passphrases.size() * kSealKeySize);
    EXPECT_EQ(reported, passphrases.size());
    for (std::size_t row = 0; row < passphrases.size(); ++row) {
        const LockedBytes alone = DeriveSealedKey(passphrases[row], kCheapCost);
        EXPECT_TRUE(std::equal(alone.bytes().begin(), alone.bytes().end(), keys.data() + row * kSealKeySize))
            << "row " << row;
    }
}

}  // namespace
}  // namespace mv
