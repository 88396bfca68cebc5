/*
 * Runs FileCipher on real files in a temporary folder: there and back, with wrong passphrases,
 * with missing or uncreatable files, and with the plain side held in memory. An encrypted file is
 * a 32-byte check block made from the passphrase, followed by a body exactly as long as the plain
 * data. Decryption reports a passphrase that does not fit through the PassphraseMismatch flag,
 * while file failures throw IoError. The flag keeps its value between calls, so tests set it to
 * the opposite of what they expect before calling.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/file_io.h"
#include "crypto/check_block.h"
#include "crypto/file_cipher.h"
#include "support/hex.h"
#include "support/random_bytes.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using test::RandomBytes;
using test::TempDir;
using test::ToHex;

// The block holds raw bytes, not readable text; as a string it can go through ToHex like the file
// content.
std::string AsText(const CheckBlock& block) { return std::string(block.begin(), block.end()); }

class FileCipherTest : public ::testing::Test {
protected:
    // Must stay above the paths: members are initialised in the order of their declaration, and
    // the three paths are built from this folder.
    TempDir dir;
    FileCipher fileCipher;
    const std::filesystem::path plainPath = dir / "source.mvd";
    const std::filesystem::path encryptedPath = dir / "encrypted.mvd";
    const std::filesystem::path decryptedPath = dir / "decrypted.mvd";
};

TEST_F(FileCipherTest, EncryptsToTheCheckBlockAndBodyAndBack) {
    std::mt19937 random(10);
    // Around the piece size of 8192 bytes, and tails of every length.
    for (std::size_t length : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 8191u, 8192u, 8193u, 16384u, 20000u}) {
        const std::string plain = RandomBytes(random, length);
        // Odd lengths use a passphrase with bytes above 0x7F, so the round trip also covers
        // characters outside ASCII.
        const std::string passphrase = length % 2 == 0 ? "mutual passphrase" : "caf\xE9 cr\xE8me";
        WriteFile(plainPath, plain);
        fileCipher.CEncryptBtnClick(passphrase, plainPath, encryptedPath);
        const std::string encrypted = ReadFile(encryptedPath);
        // The body is not padded: 5 plain bytes give a file of 37, and an empty source gives the
        // check block alone.
        ASSERT_EQ(encrypted.size(), 32 + length);
        EXPECT_EQ(ToHex(encrypted.substr(0, 32)), ToHex(AsText(CheckBlockFor(passphrase))));

        // Starts from 1 so that the 0 expected below shows that the call itself cleared the flag.
        fileCipher.PassphraseMismatch = 1;
        fileCipher.CDecryptBtnClick(passphrase, encryptedPath, decryptedPath);
        EXPECT_EQ(fileCipher.PassphraseMismatch, 0);
        ASSERT_EQ(ReadFile(decryptedPath), plain) << "length " << length;
    }
}

TEST_F(FileCipherTest, MismatchLeavesTheOutputEmpty) {
    WriteFile(plainPath, "a secret message");
    fileCipher.CEncryptBtnClick("right", plainPath, encryptedPath);
    const std::string encrypted = ReadFile(encryptedPath);
    const struct {
        const char* what;
        std::string source;
        const char* passphrase;
    } cases[] = {
        {"wrong passphrase", encrypted, "wrong"},
        {"31 bytes of the right check block", encrypted.substr(0, 31), "right"},
        {"empty source", "", "right"},
    };
    // A source shorter than 32 bytes cannot hold a whole check block and counts as a mismatch,
    // even with the right passphrase. In each case the output still has to exist, but with its old
    // content gone.
    for (const auto& c : cases) {
        WriteFile(encryptedPath, c.source);
        WriteFile(decryptedPath, "old content");
        fileCipher.PassphraseMismatch = 0;
        fileCipher.CDecryptBtnClick(c.passphrase, encryptedPath, decryptedPath);
        EXPECT_EQ(fileCipher.PassphraseMismatch, 1) << c.what;
        EXPECT_TRUE(std::filesystem::exists(decryptedPath)) << c.what;
        EXPECT_EQ(ReadFile(decryptedPath), "") << c.what;
    }
    // The right passphrase sets the flag back.
    WriteFile(encryptedPath, encrypted);
    // The flag is still 1 from the last case, so this call has to clear it.
    fileCipher.CDecryptBtnClick("right", encryptedPath, decryptedPath);
    EXPECT_EQ(fileCipher.PassphraseMismatch, 0);
    EXPECT_EQ(ReadFile(decryptedPath), "a secret message");
}

TEST_F(FileCipherTest, MissingInputLeavesOutputAndFlagUntouched) {
    const auto missing = dir / "missing.mvd";
    WriteFile(encryptedPath, "untouched");
    // The output keeps its old bytes, so the missing input has to be noticed before the output is
    // emptied.
    EXPECT_THROW(fileCipher.CEncryptBtnClick("p", missing, encryptedPath), IoError);
    EXPECT_EQ(ReadFile(encryptedPath), "untouched");

    WriteFile(decryptedPath, "untouched");
    fileCipher.PassphraseMismatch = 1;
    try {
        fileCipher.CDecryptBtnClick("p", missing, decryptedPath);
        // Reached only if nothing was thrown. The try block stands in for EXPECT_THROW because the
        // path inside the exception is checked too.
        ADD_FAILURE() << "no exception";
    } catch (const IoError& error) {
        EXPECT_EQ(error.path(), missing);
    }
    EXPECT_EQ(fileCipher.PassphraseMismatch, 1);
    EXPECT_EQ(ReadFile(decryptedPath), "untouched");

    std::string plain = "untouched";
    // The same rule holds for the overload that decrypts into a string: on a missing source
    // neither the flag nor the string may change.
    EXPECT_THROW(fileCipher.CDecryptBtnClick("p", missing, plain), IoError);
    EXPECT_EQ(fileCipher.PassphraseMismatch, 1);
    EXPECT_EQ(plain, "untouched");
}

TEST_F(FileCipherTest, UncreatableOutputThrows) {
    WriteFile(plainPath, "x");
    // The parent folder is never made, so creating the output fails although the source exists.
    // The exception has to name the output path, not the source.
    const auto unreachable = dir / "no such folder" / "out.mvd";
    try {
        fileCipher.CEncryptBtnClick("p", plainPath, unreachable);
        ADD_FAILURE() << "no exception";
    } catch (const IoError& error) {
        EXPECT_EQ(error.path(), unreachable);
    }
    EXPECT_THROW(fileCipher.CEncryptBtnClick("p", PlainBuffer{"x"}, unreachable), IoError);
}

TEST_F(FileCipherTest, MemoryPlainSideEqualsFilePlainSide) {
    std::mt19937 random(11);
    // Two full pieces of 8192 bytes and a third of 616.
    const std::string plain = RandomBytes(random, 17000);
    WriteFile(plainPath, plain);
    fileCipher.CEncryptBtnClick("store key", plainPath, encryptedPath);
    const std::string fromFile = ReadFile(encryptedPath);
    fileCipher.CEncryptBtnClick("store key", PlainBuffer{plain}, encryptedPath);
    // Encryption uses nothing random: the same passphrase and plain bytes give the same file, so
    // the two files can be compared directly.
    EXPECT_EQ(ReadFile(encryptedPath), fromFile);

    // The old content shows that decryption replaces the string instead of adding to it.
    std::string decrypted = "old content";
    fileCipher.CDecryptBtnClick("store key", encryptedPath, decrypted);
    EXPECT_EQ(fileCipher.PassphraseMismatch, 0);
    EXPECT_EQ(decrypted, plain);

    fileCipher.CDecryptBtnClick("wrong key", encryptedPath, decrypted);
    EXPECT_EQ(fileCipher.PassphraseMismatch, 1);
    EXPECT_EQ(decrypted, "");
}

}  // namespace
}  // namespace mv
