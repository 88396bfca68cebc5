// The armour's zero escape cannot carry an encrypted file that holds 07 08 07
// (or 07 08 before a zero byte). Encryption then adds a filler line before the
// start marker, which every reader cuts away. Both fixtures below were found by
// a one-off search and are kept so that the rare paths run on every build.
#include <gtest/gtest.h>

#include "armour/armour_code.h"
#include "armour/message_block.h"
#include "common/file_io.h"
#include "crypto/check_block.h"
#include "ops/operations.h"
#include "support/random_lines.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

// The text that seed 21 gives (19,000 characters) encrypts under
// "mutual passphrase" into a file that the armour cannot carry.
constexpr std::uint32_t kUncarriableTextSeed = 21;
constexpr std::string_view kPassphrase = "mutual passphrase";

// The check block of this passphrase holds such a sequence itself.
constexpr std::string_view kUnusablePassphrase = "unusable 19031";


bool ArmourCarries(std::string_view file) { return UnescapeZeros(EscapeZeros(file)) == file; }

TEST(ZeroEscapeMend, TheFixtureTextIsNotCarriedWithoutFiller) {
    test::TempDir dir;
    WriteFile(dir / "plain", JoinLines(WrapInEnvelope(test::RandomLines(kUncarriableTextSeed, 19000))));
    FileCipher cipher;
    cipher.CEncryptBtnClick(kPassphrase, dir / "plain", dir / "encrypted");
    EXPECT_FALSE(ArmourCarries(ReadFile(dir / "encrypted")));
}

TEST(ZeroEscapeMend, AFillerLineMakesTheMessageCarriableAndStaysDeterministic) {
    test::TempDir dir;
    const WorkingFiles files = WorkingFiles::In(dir.path());
    Operations operations(files);
    const IdentificationLists lists{{"Bob"}, {std::string(kPassphrase)}};
    const LineList text = test::RandomLines(kUncarriableTextSeed, 19000);

    ASSERT_EQ(operations.Encrypt(text, 0, true, lists), EncryptOutcome::Block);
    const LineList block = operations.ResultList();
    ASSERT_EQ(operations.Encrypt(text, 0, true, lists), EncryptOutcome::Block);
    EXPECT_EQ(operations.ResultList(), block) << "the same text and passphrase give the same block";

    ASSERT_EQ(operations.Decrypt(block, lists.passphrases.values), DecryptOutcome::PlainText);
    EXPECT_EQ(operations.ResultList(), text);
    // The decrypted envelope shows the filler that the reader cut away.
    EXPECT_TRUE(ReadFile(files.source).starts_with("~1\r\n" + std::string(kStartMarker) + "\r\n"));
}

TEST(ZeroEscapeMend, APassphraseWhoseCheckBlockCannotBeCarriedIsRefused) {
    const CheckBlock check = CheckBlockFor(kUnusablePassphrase);
    ASSERT_FALSE(ArmourCarries(std::string_view(reinterpret_cast<const char*>(check.data()), check.size())));

    test::TempDir dir;
    Operations operations(WorkingFiles::In(dir.path()));
    EXPECT_THROW(operations.Encrypt({"hello"}, 0, false, {{"X"}, {std::string(kUnusablePassphrase)}}),
                 UnusablePassphrase);
}

}  // namespace
}  // namespace mv
