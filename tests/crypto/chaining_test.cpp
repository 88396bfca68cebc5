#include <gtest/gtest.h>

#include <random>
#include <string>

#include "crypto/dcp_blowfish.h"
#include "openssl_reference.h"
#include "support/hex.h"

namespace mv {
namespace {

using test::RandomBytes;
using test::ToHex;

// A keyed cipher beside OpenSSL's schedule for the same key and its IV.
struct KeyedPair {
    explicit KeyedPair(std::mt19937& random, bool withIv) {
        const std::string key = RandomBytes(random, 32);
        reference = test::OpenSslBlowfishKey(key);
        if (withIv) {
            iv = RandomBytes(random, 8);
            cipher.SetKey(key.data(), 256, iv.data());
        } else {
            iv = test::OpenSslEncryptBlock(reference, std::string(8, '\0'));
            cipher.SetKey(key.data(), 256, nullptr);
        }
    }
    TDCP_blowfish cipher;
    BF_KEY reference;
    std::string iv;
};

// Runs `operation` over `data` in pieces of the given sizes (the rest last), in place.
template <class Operation>
std::string InPieces(std::string data, const std::vector<std::size_t>& pieces, Operation operation) {
    std::size_t at = 0;
    for (std::size_t size : pieces) {
        operation(data.data() + at, data.data() + at, static_cast<std::uint32_t>(size));
        at += size;
    }
    operation(data.data() + at, data.data() + at, static_cast<std::uint32_t>(data.size() - at));
    return data;
}

TEST(Chaining, MatchesReferenceOnRandomLengths) {
    std::mt19937 random(6);
    for (std::size_t length = 0; length <= 100; ++length) {
        KeyedPair pair(random, length % 2 == 0);
        const std::string plain = RandomBytes(random, length);
        std::string encrypted(length, '\0'), decrypted(length, '\0');
        pair.cipher.EncryptChained(plain.data(), encrypted.data(), static_cast<std::uint32_t>(length));
        ASSERT_EQ(ToHex(encrypted), ToHex(test::ReferenceEncryptChained(pair.reference, pair.iv, plain)))
            << "length " << length;
        pair.cipher.RestartChain();
        pair.cipher.DecryptChained(encrypted.data(), decrypted.data(), static_cast<std::uint32_t>(length));
        ASSERT_EQ(ToHex(decrypted), ToHex(plain)) << "length " << length;
    }
}

TEST(Chaining, PiecesEqualOneCall) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 100; ++trial) {
        KeyedPair pair(random, false);
        const std::string plain = RandomBytes(random, random() % 600);
        // Every piece but the last is a whole number of blocks, from 0 upwards.
        std::vector<std::size_t> pieces;
        for (std::size_t total = 0;;) {
            const std::size_t size = 8 * (random() % 40);
            if (total + size > plain.size()) break;
            pieces.push_back(size);
            total += size;
        }
        const std::string encrypted = test::ReferenceEncryptChained(pair.reference, pair.iv, plain);
        const auto encrypt = [&](const void* in, void* out, std::uint32_t n) { pair.cipher.EncryptChained(in, out, n); };
        const auto decrypt = [&](const void* in, void* out, std::uint32_t n) { pair.cipher.DecryptChained(in, out, n); };
        ASSERT_EQ(ToHex(InPieces(plain, pieces, encrypt)), ToHex(encrypted)) << "trial " << trial;
        pair.cipher.RestartChain();
        ASSERT_EQ(ToHex(InPieces(encrypted, pieces, decrypt)), ToHex(plain)) << "trial " << trial;
    }
}

TEST(Chaining, SeparateBuffersEqualInPlace) {
    std::mt19937 random(8);
    KeyedPair pair(random, false);
    const std::string plain = RandomBytes(random, 1000);  // several decryption batches and a tail
    std::string inPlace = plain, separate(plain.size(), '\0');
    pair.cipher.EncryptChained(inPlace.data(), inPlace.data(), 1000);
    pair.cipher.RestartChain();
    pair.cipher.EncryptChained(plain.data(), separate.data(), 1000);
    EXPECT_EQ(separate, inPlace);

    std::string decrypted(plain.size(), '\0');
    pair.cipher.RestartChain();
    pair.cipher.DecryptChained(inPlace.data(), decrypted.data(), 1000);
    pair.cipher.RestartChain();
    pair.cipher.DecryptChained(inPlace.data(), inPlace.data(), 1000);
    EXPECT_EQ(decrypted, plain);
    EXPECT_EQ(inPlace, plain);
}

TEST(Chaining, ZeroBytesLeaveTheChainAlone) {
    std::mt19937 random(9);
    KeyedPair pair(random, false);
    const std::string plain = RandomBytes(random, 20);
    std::string data = plain;
    pair.cipher.EncryptChained(data.data(), data.data(), 0);
    pair.cipher.DecryptChained(data.data(), data.data(), 0);
    pair.cipher.EncryptChained(data.data(), data.data(), 20);
    EXPECT_EQ(ToHex(data), ToHex(test::ReferenceEncryptChained(pair.reference, pair.iv, plain)));
}

TEST(Chaining, RestartAndRekeyRepeatTheCiphertext) {
    const std::string key(32, '\x42');
    const std::string plain = "the same message, twice";
    TDCP_blowfish cipher;
    cipher.SetKey(key.data(), 256, nullptr);
    std::string first = plain, second = plain, third = plain;
    cipher.EncryptChained(first.data(), first.data(), 23);
    cipher.RestartChain();
    cipher.EncryptChained(second.data(), second.data(), 23);
    cipher.SetKey(key.data(), 256, nullptr);
    cipher.EncryptChained(third.data(), third.data(), 23);
    EXPECT_EQ(second, first);
    EXPECT_EQ(third, first);
}

}  // namespace
}  // namespace mv
