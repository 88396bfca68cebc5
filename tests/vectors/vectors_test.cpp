// Every published test vector, step by step through the writer and back
// through the reader, in every build (under Wine too).
#include <gtest/gtest.h>

#include "armour/armour_code.h"
#include "armour/message_block.h"
#include "armour/message_text.h"
#include "common/file_io.h"
#include "crypto/check_block.h"
#include "crypto/file_cipher.h"
#include "ops/operations.h"
#include "support/hex.h"
#include "support/mail_mangling.h"
#include "support/temp_dir.h"
#include "vectors/test_vectors.h"

namespace mv {
namespace {

using test::AsText;
using test::ToHex;

// The tests below loop over the vectors and would pass on an empty list.
TEST(TestVectors, ThereAreVectorsToRun) { EXPECT_GE(test::AllVectors().size(), 5u); }

TEST(TestVectors, KeyIvAndCheckBlockComeFromThePassphrase) {
    for (const test::TestVector& vector : test::AllVectors()) {
        SCOPED_TRACE(vector.Name());
        const std::string key = AsText(KeyBufferFor(vector.Passphrase()));
        EXPECT_EQ(ToHex(key), ToHex(vector.Bytes("key")));
        // The 32-byte key buffer is the 20-byte digest followed by 12 bytes of FF.
        EXPECT_EQ(ToHex(key.substr(0, 20)), ToHex(vector.Bytes("digest")));
        EXPECT_EQ(key.substr(20), std::string(12, '\xFF'));

        TDCP_blowfish cipher;
        cipher.SetKey(key.data(), kKeyBufferBits, nullptr);
        std::string iv(8, '\0');
        // Encrypts in place: the buffer of zeros goes in and the IV comes out.
        cipher.EncryptBlock(iv.data(), iv.data());
        EXPECT_EQ(ToHex(iv), ToHex(vector.Bytes("iv")));

        EXPECT_EQ(ToHex(AsText(CheckBlockFor(vector.Passphrase()))), ToHex(vector.Bytes("check block")));
        // The check block also opens the encrypted file, as its first 32 bytes.
        EXPECT_EQ(ToHex(vector.Bytes("encrypted").substr(0, 32)), ToHex(vector.Bytes("check block")));
    }
}

TEST(TestVectors, EveryStepOfTheWriterAndTheReader) {
    test::TempDir dir;
    for (const test::TestVector& vector : test::AllVectors()) {
        SCOPED_TRACE(vector.Name());
        const std::string envelope = vector.Bytes("envelope");
        const std::string wrapped = JoinLines(WrapInEnvelope(SplitLines(vector.Text())));
        // Must hold before the next line subtracts the sizes: if wrapped were longer, the unsigned
        // difference would wrap round.
        ASSERT_TRUE(envelope.ends_with(wrapped)) << "the envelope, after a filler line if any";
        const std::string filler = envelope.substr(0, envelope.size() - wrapped.size());
        EXPECT_TRUE(filler.empty() || (filler.starts_with("~") && filler.ends_with("\r\n")));
        // Cutting drops the filler along with the envelope and gives the text alone.
        EXPECT_EQ(CutEnvelope(envelope), vector.Text());

        FileCipher cipher;
        // Encrypts the published envelope, filler included, so the file can be compared byte for
        // byte.
        cipher.CEncryptBtnClick(vector.Passphrase(), PlainBuffer{envelope}, dir / "encrypted");
        const std::string encrypted = vector.Bytes("encrypted");
        EXPECT_EQ(ToHex(ReadFile(dir / "encrypted")), ToHex(encrypted));
        std::string decrypted;
        cipher.CDecryptBtnClick(vector.Passphrase(), dir / "encrypted", decrypted);
        EXPECT_EQ(decrypted, envelope);

        // From here the steps take the vector's published values and not the result before them,
        // so a failure points to the step that is wrong.
        const std::string escaped = vector.Bytes("escaped");
        EXPECT_EQ(ToHex(EscapeZeros(encrypted)), ToHex(escaped));
        EXPECT_EQ(ToHex(UnescapeZeros(escaped)), ToHex(encrypted));
        EXPECT_EQ(EncodeArmour(escaped), vector.Value("armour"));
        EXPECT_EQ(ToHex(DecodeArmour(vector.Value("armour"))), ToHex(escaped));
        EXPECT_EQ(BreakLines(vector.Value("armour"), vector.Identification()), vector.Block());
    }
}

// The Windows-1252 vectors keep their bytes through the encoder of the two
// forms; the Unicode vector's text is the form of its UTF-8.
TEST(TestVectors, EachTextIsInTheFormItsCharactersNeed) {
    for (const test::TestVector& vector : test::AllVectors()) {
        SCOPED_TRACE(vector.Name());
        const LineList envelopeText = SplitLines(vector.Text());
        const DecodedMessageText decoded = DecodeMessageText(envelopeText);
        // A vector with a utf8 field is one in the Unicode form; the rest decode as Windows-1252.
        EXPECT_EQ(decoded.form, vector.Utf8Text() ? TextForm::Unicode : TextForm::Windows1252);
        if (vector.Utf8Text()) {
            EXPECT_EQ(decoded.lines, SplitLines(*vector.Utf8Text()));
        }

        // Encoding the decoded lines must lead back to the same bytes, so the two directions are
        // checked against each other as well as the vector.
        const EncodedMessageText encoded = EncodeMessageText(decoded.lines, vector.Utf8Text().has_value());
        ASSERT_EQ(encoded.outcome, TextEncodeOutcome::Encoded) << encoded.reason;
        EXPECT_EQ(encoded.lines, envelopeText);
    }
}

TEST(TestVectors, TheOperationsWriteTheBlockAndReadItBack) {
    test::TempDir dir;
    Operations operations(WorkingFiles::In(dir.path()));
    for (const test::TestVector& vector : test::AllVectors()) {
        SCOPED_TRACE(vector.Name());
        const LineList text = SplitLines(vector.Text());
        const IdentificationLists lists{{vector.Identification().value_or("")}, {vector.Passphrase()}};
        ASSERT_EQ(operations.Encrypt(text, 0, vector.Identification().has_value(), lists), EncryptOutcome::Block);
        EXPECT_EQ(operations.ResultList(), vector.Block());

        const std::vector<SecretText> table = {"a wrong passphrase", vector.Passphrase()};
        ASSERT_EQ(operations.Decrypt(vector.Block(), table), DecryptOutcome::PlainText);
        EXPECT_EQ(operations.ResultList(), text);

        const test::Mangling quotedAndRewrapped{.name = "quoted, re-wrapped at 64, trailing blanks, LF only",
                                                .lineEnds = {"\n"}, .width = 64, .trailingBlanks = "  ",
                                                .quote = "> "};
        const LineList mangled = SplitLines(test::Mangle(vector.Block(), quotedAndRewrapped));
        ASSERT_EQ(operations.Decrypt(mangled, table), DecryptOutcome::PlainText);
        EXPECT_EQ(operations.ResultList(), text);
    }
}

}  // namespace
}  // namespace mv
