// SHA-1, Blowfish and the chaining compared with OpenSSL, the independent
// reference, on random input; the chaining's known answers checked with it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "chaining_known_answers.h"
#include "crypto/dcp_blowfish.h"
#include "openssl_reference.h"
#include "sha1_of.h"
#include "support/hex.h"
#include "support/random_bytes.h"

namespace mv {
namespace {

using test::FromHex;
using test::RandomBytes;
using test::ToHex;

TEST(Sha1, MatchesOpenSslOnRandomLengths) {
    std::mt19937 random(1);
    std::vector<std::size_t> lengths;
    // Covers every position of the message end within SHA-1's 64-byte blocks, including 55 and 56
    // bytes, where the padding begins to need another block.
    for (std::size_t n = 0; n <= 300; ++n) lengths.push_back(n);
    for (std::size_t n : {4095u, 4096u, 65536u, 100001u}) lengths.push_back(n);
    for (std::size_t n : lengths) {
        const std::string message = RandomBytes(random, n);
        EXPECT_EQ(ToHex(test::Sha1(message)), ToHex(test::OpenSslSha1(message))) << "length " << n;
    }
}

TEST(Blowfish, MatchesOpenSslOnRandomKeys) {
    std::mt19937 random(4);
    // One object takes all the keys in turn, so SetKey must leave nothing behind of the key
    // before.
    TDCP_blowfish cipher;
    for (int trial = 0; trial < 200; ++trial) {
        // Key lengths run from 4 to 56 bytes, which is 32 to 448 bits, the range of Blowfish.
        // Trial 52 uses 56 bytes and trial 53 begins again with 4.
        const std::string key = RandomBytes(random, 4 + trial % 53);
        const std::string plain = RandomBytes(random, 8);
        const BF_KEY reference = test::OpenSslBlowfishKey(key);
        cipher.SetKey(key.data(), static_cast<std::uint32_t>(8 * key.size()), nullptr);
        std::string encrypted(8, '\0'), decrypted(8, '\0');
        // Single blocks are compared with OpenSSL's single-block mode, so the chain plays no part
        // here and the null IV does not matter.
        cipher.EncryptBlock(plain.data(), encrypted.data());
        ASSERT_EQ(ToHex(encrypted), ToHex(test::OpenSslEncryptBlock(reference, plain))) << "key " << ToHex(key);
        cipher.DecryptBlock(encrypted.data(), decrypted.data());
        ASSERT_EQ(ToHex(decrypted), ToHex(plain)) << "key " << ToHex(key);
    }
}

TEST(Chaining, MatchesReferenceOnRandomLengths) {
    std::mt19937 random(6);
    // Lengths from 0 to 100 give up to 12 whole blocks with every tail from 0 to 7 bytes, under a
    // new key each time.
    for (std::size_t length = 0; length <= 100; ++length) {
        const std::string key = RandomBytes(random, 32);
        const BF_KEY reference = test::OpenSslBlowfishKey(key);
        const bool withIv = length % 2 == 0;
        // Even lengths use a random IV. Odd lengths give the cipher none, and the reference then
        // starts from the encrypted zero block, which checks the cipher's own default start.
        const std::string iv = withIv ? RandomBytes(random, 8) : test::OpenSslEncryptBlock(reference, std::string(8, '\0'));
        TDCP_blowfish cipher;
        cipher.SetKey(key.data(), 256, withIv ? iv.data() : nullptr);

        const std::string plain = RandomBytes(random, length);
        std::string encrypted(length, '\0'), decrypted(length, '\0');
        cipher.EncryptChained(plain.data(), encrypted.data(), static_cast<std::uint32_t>(length));
        ASSERT_EQ(ToHex(encrypted), ToHex(test::ReferenceEncryptChained(reference, iv, plain))) << "length " << length;
        // The encryption has moved the chain to the end of the message; decryption has to begin
        // where encryption began.
        cipher.RestartChain();
        cipher.DecryptChained(encrypted.data(), decrypted.data(), static_cast<std::uint32_t>(length));
        ASSERT_EQ(ToHex(decrypted), ToHex(plain)) << "length " << length;
    }
}

// Checks the table itself without the project's cipher, so a wrong entry can be told from an error
// in TDCP_blowfish.
TEST(Chaining, KnownAnswersHoldForOpenSsl) {
    for (const auto& known : test::kChainingKnownAnswers) {
        const BF_KEY reference = test::OpenSslBlowfishKey(FromHex(known.key));
        // The first character tells whether the table gives an IV: an empty text ends at once. The
        // start is then the zero block encrypted under this entry's key.
        const std::string iv =
            *known.iv ? FromHex(known.iv) : test::OpenSslEncryptBlock(reference, std::string(8, '\0'));
        EXPECT_EQ(ToHex(test::ReferenceEncryptChained(reference, iv, FromHex(known.plain))), known.cipher)
            << known.plain;
    }
}

}  // namespace
}  // namespace mv
