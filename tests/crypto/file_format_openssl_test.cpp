// The check block, the encrypted file and the published test vectors rebuilt
// from OpenSSL's SHA-1, Blowfish and base64, independently of our code.
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <algorithm>
#include <random>
#include <string>

#include "common/file_io.h"
#include "crypto/check_block.h"
#include "crypto/file_cipher.h"
#include "openssl_reference.h"
#include "support/hex.h"
#include "support/random_bytes.h"
#include "support/temp_dir.h"
#include "vectors/test_vectors.h"

namespace mv {
namespace {

using test::ToHex;

// Standard base64 of the bytes, with the armour's 'A' where base64 pads with '='.
std::string ReferenceArmour(const std::string& escaped) {
    // Base64 makes 4 characters from each started group of 3 bytes, and EVP_EncodeBlock also
    // writes a closing zero byte, hence the extra 1. For 4 input bytes that is 4 * 2 + 1 = 9.
    std::string encoded(4 * ((escaped.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                       reinterpret_cast<const unsigned char*>(escaped.data()),
                                       static_cast<int>(escaped.size()));
    // The returned length does not count the closing zero byte, so this cuts it off.
    encoded.resize(static_cast<std::size_t>(length));
    // The character '=' occurs in base64 only as padding, so no data character is changed. The
    // single byte 'a' encodes to "YQ==" and becomes "YQAA".
    std::replace(encoded.begin(), encoded.end(), '=', 'A');
    return encoded;
}

// Each zero byte becomes the three bytes 07 08 07 and all others pass unchanged, so 41 00 42
// becomes 41 07 08 07 42. The result is two bytes longer for every zero byte.
std::string ReferenceEscape(const std::string& encrypted) {
    std::string escaped;
    for (const char byte : encrypted) escaped += byte == '\0' ? std::string("\x07\x08\x07") : std::string(1, byte);
    return escaped;
}

TEST(CheckBlock, IsTheReferenceKeyBufferEncrypted) {
    for (const char* passphrase : {"", "a", "mutual passphrase", "\xE9\xE8\xFF"}) {
        const CheckBlock block = CheckBlockFor(passphrase);
        // With an empty plain text the reference file has no body, so it consists of the check
        // block alone.
        EXPECT_EQ(ToHex(std::string(block.begin(), block.end())), ToHex(test::ReferenceEncryptedFile(passphrase, "")))
            << passphrase;
    }
}

TEST(FileCipher, EncryptsToTheReferenceFormat) {
    test::TempDir dir;
    FileCipher fileCipher;
    std::mt19937 random(10);
    // Around the piece size of 8192 bytes, tails of every length, the empty passphrase.
    for (std::size_t length : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 8191u, 8192u, 8193u, 16384u, 20000u}) {
        const std::string plain = test::RandomBytes(random, length);
        // The remainder picks the passphrase so that the lengths around the piece size get all
        // three: 8191 leaves 1, 8192 leaves 2 and 8193 leaves 0, the empty one.
        const std::string passphrase = length % 3 == 0 ? "" : length % 3 == 1 ? "mutual passphrase" : "caf\xE9 cr\xE8me";
        fileCipher.CEncryptBtnClick(passphrase, PlainBuffer{plain}, dir / "encrypted");
        ASSERT_EQ(ToHex(ReadFile(dir / "encrypted")), ToHex(test::ReferenceEncryptedFile(passphrase, plain)))
            << "length " << length;
    }
}

// Follows each vector through its stages: digest, key, IV, check block, encrypted bytes, escaped
// bytes, armour and finished block. The IV, the escaped bytes and the armour are computed from the
// vector's own earlier stage, so an error in one stage is reported there and not in all that
// follow.
TEST(TestVectors, HoldForOpenSsl) {
    for (const test::TestVector& vector : test::AllVectors()) {
        // Adds the vector's name to each failure message of this round.
        SCOPED_TRACE(vector.Name());
        const std::string digest = test::OpenSslSha1(vector.Passphrase());
        EXPECT_EQ(ToHex(vector.Bytes("digest")), ToHex(digest));
        // The 20 digest bytes and 12 filler bytes make a key of 32 bytes.
        EXPECT_EQ(ToHex(vector.Bytes("key")), ToHex(digest + std::string(12, '\xFF')));
        const BF_KEY key = test::OpenSslBlowfishKey(vector.Bytes("key"));
        EXPECT_EQ(ToHex(vector.Bytes("iv")), ToHex(test::OpenSslEncryptBlock(key, std::string(8, '\0'))));
        EXPECT_EQ(ToHex(vector.Bytes("check block")), ToHex(test::ReferenceEncryptedFile(vector.Passphrase(), "")));
        EXPECT_EQ(ToHex(vector.Bytes("encrypted")),
                  ToHex(test::ReferenceEncryptedFile(vector.Passphrase(), vector.Bytes("envelope"))));
        EXPECT_EQ(ToHex(vector.Bytes("escaped")), ToHex(ReferenceEscape(vector.Bytes("encrypted"))));
        EXPECT_EQ(vector.Value("armour"), ReferenceArmour(vector.Bytes("escaped")));

        // The block: begin line, version line, the armour in lines of 70, end line.
        const LineList block = vector.Block();
        // An assertion rather than an expectation, because the lines below index into the block
        // and call back(). Four lines are the least: begin, version, one line of armour and end.
        ASSERT_GE(block.size(), 4u);
        // A vector with an identification has it on the begin line after four spaces; otherwise
        // the line ends with the asterisks.
        EXPECT_EQ(block[0], "*** Begin Marrowvane Message ***" +
                                (vector.Identification() ? "    " + *vector.Identification() : std::string()));
        EXPECT_EQ(block[1], "        V 003.007.000");
        std::string armour;
        // Starts after the begin and version lines and stops before the end line.
        for (std::size_t line = 2; line + 1 < block.size(); ++line) {
            EXPECT_EQ(block[line].size(), line + 2 < block.size() ? 70u : block[line].size());
            EXPECT_LE(block[line].size(), 70u);
            armour += block[line];
        }
        EXPECT_EQ(armour, vector.Value("armour"));
        EXPECT_EQ(block.back(), "*** End Marrowvane Message ***");
    }
}

}  // namespace
}  // namespace mv
