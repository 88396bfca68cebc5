/*
 * Exercises the chained encryption and decryption of TDCP_blowfish, against known answers and
 * against itself when the same data is split, copied between buffers or encrypted twice. The chain
 * is state inside the cipher object: SetKey and RestartChain put it at its start, and each
 * EncryptChained or DecryptChained call goes on from where the last one ended. The tests therefore
 * restart the chain before a message that has to begin afresh. The random generators have fixed
 * seeds, so each run begins from the same generator state.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "crypto/dcp_blowfish.h"
#include "chaining_known_answers.h"
#include "support/hex.h"
#include "support/random_bytes.h"

namespace mv {
namespace {

using test::FromHex;
using test::RandomBytes;
using test::ToHex;

// A cipher keyed with a random 256-bit key, with a random IV or none.
struct KeyedCipher {
    explicit KeyedCipher(std::mt19937& random, bool withIv) {
        const std::string key = RandomBytes(random, 32);
        // The IV is drawn even when it is not used, so both settings take the same draws from the
        // generator.
        const std::string iv = RandomBytes(random, 8);
        // SetKey takes the key length in bits: the 32 random bytes make 256. A null IV leaves the
        // choice of the starting value to the cipher.
        cipher.SetKey(key.data(), 256, withIv ? iv.data() : nullptr);
    }
    // Works on its own copy of the data, and restarts the chain first so that the result does not
    // depend on earlier calls. Afterwards the chain stands at the end of this message, so a caller
    // must restart it before decrypting.
    std::string Encrypt(std::string data) {
        cipher.RestartChain();
        cipher.EncryptChained(data.data(), data.data(), static_cast<std::uint32_t>(data.size()));
        return data;
    }
    TDCP_blowfish cipher;
};

// Runs `operation` over `data` in pieces of the given sizes (the rest last), in place.
template <class Operation>
std::string InPieces(std::string data, const std::vector<std::size_t>& pieces, Operation operation) {
    std::size_t at = 0;
    for (std::size_t size : pieces) {
        operation(data.data() + at, data.data() + at, static_cast<std::uint32_t>(size));
        at += size;
    }
    // The pieces must not add up to more than the data, or this subtraction wraps around. With 20
    // bytes and pieces of 8 and 8, the last call gets 4 bytes at offset 16; when the pieces cover
    // everything, it gets 0 bytes.
    operation(data.data() + at, data.data() + at, static_cast<std::uint32_t>(data.size() - at));
    return data;
}

TEST(Chaining, KnownAnswers) {
    for (const auto& known : test::kChainingKnownAnswers) {
        const std::string key = FromHex(known.key), iv = FromHex(known.iv), plain = FromHex(known.plain);
        TDCP_blowfish cipher;
        // An empty IV in the table is handed over as a null pointer, which is how SetKey is told
        // that there is none.
        cipher.SetKey(key.data(), static_cast<std::uint32_t>(8 * key.size()), iv.empty() ? nullptr : iv.data());
        std::string data = plain;
        cipher.EncryptChained(data.data(), data.data(), static_cast<std::uint32_t>(data.size()));
        EXPECT_EQ(ToHex(data), known.cipher) << known.plain;
        cipher.RestartChain();
        cipher.DecryptChained(data.data(), data.data(), static_cast<std::uint32_t>(data.size()));
        EXPECT_EQ(ToHex(data), known.plain);
    }
}

TEST(Chaining, PiecesEqualOneCall) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 100; ++trial) {
        KeyedCipher keyed(random, false);
        const std::string plain = RandomBytes(random, random() % 600);
        // Every piece but the last is a whole number of blocks, from 0 upwards.
        std::vector<std::size_t> pieces;
        // Draws sizes until one no longer fits. For 100 bytes, draws of 64 and 24 are kept (88 in
        // all), a draw of 16 would reach 104 and ends the loop, and InPieces passes the remaining
        // 12 bytes as the last piece.
        for (std::size_t total = 0;;) {
            // Only the last piece may end inside a block: the chaining treats a tail shorter than
            // 8 bytes differently from a whole block, so a tail in the middle would give other
            // ciphertext than one call.
            const std::size_t size = 8 * (random() % 40);
            if (total + size > plain.size()) break;
            pieces.push_back(size);
            total += size;
        }
        const std::string encrypted = keyed.Encrypt(plain);
        // InPieces does not restart the chain itself; without this the pieces would go on from the
        // end of the single call above.
        keyed.cipher.RestartChain();
        const auto encrypt = [&](const void* in, void* out, std::uint32_t n) { keyed.cipher.EncryptChained(in, out, n); };
        const auto decrypt = [&](const void* in, void* out, std::uint32_t n) { keyed.cipher.DecryptChained(in, out, n); };
        ASSERT_EQ(ToHex(InPieces(plain, pieces, encrypt)), ToHex(encrypted)) << "trial " << trial;
        keyed.cipher.RestartChain();
        ASSERT_EQ(ToHex(InPieces(encrypted, pieces, decrypt)), ToHex(plain)) << "trial " << trial;
    }
}

TEST(Chaining, SeparateBuffersEqualInPlace) {
    std::mt19937 random(8);
    KeyedCipher keyed(random, false);
    const std::string plain = RandomBytes(random, 1000);  // several decryption batches and a tail
    std::string inPlace = plain, separate(plain.size(), '\0');
    keyed.cipher.EncryptChained(inPlace.data(), inPlace.data(), 1000);
    keyed.cipher.RestartChain();
    keyed.cipher.EncryptChained(plain.data(), separate.data(), 1000);
    EXPECT_EQ(separate, inPlace);

    std::string decrypted(plain.size(), '\0');
    keyed.cipher.RestartChain();
    // The separate buffer has to come first, because the in-place decryption below overwrites the
    // ciphertext it reads.
    keyed.cipher.DecryptChained(inPlace.data(), decrypted.data(), 1000);
    keyed.cipher.RestartChain();
    keyed.cipher.DecryptChained(inPlace.data(), inPlace.data(), 1000);
    EXPECT_EQ(decrypted, plain);
    EXPECT_EQ(inPlace, plain);
}

TEST(Chaining, ZeroBytesLeaveTheChainAlone) {
    std::mt19937 random(9);
    KeyedCipher keyed(random, false);
    const std::string plain = RandomBytes(random, 20);
    std::string data = plain;
    keyed.cipher.EncryptChained(data.data(), data.data(), 0);
    keyed.cipher.DecryptChained(data.data(), data.data(), 0);
    keyed.cipher.EncryptChained(data.data(), data.data(), 20);
    // Encrypt restarts the chain and so gives the ciphertext from a fresh start. The two agree
    // only if the zero-length calls above did not move the chain. The 20 bytes are two blocks and
    // a tail of 4.
    EXPECT_EQ(ToHex(data), ToHex(keyed.Encrypt(plain)));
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
    // Setting the same key again must also put the chain back to its start, so no RestartChain
    // comes before the third encryption.
    cipher.SetKey(key.data(), 256, nullptr);
    cipher.EncryptChained(third.data(), third.data(), 23);
    EXPECT_EQ(second, first);
    EXPECT_EQ(third, first);
}

}  // namespace
}  // namespace mv
