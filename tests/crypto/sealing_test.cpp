#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "crypto/argon2id_key.h"
#include "crypto/xchacha_seal.h"

namespace mv {
namespace {

std::vector<unsigned char> FromHex(std::string_view hex) {
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

std::span<const unsigned char> Bytes(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// From the reference implementation's own command (Debian's argon2 package):
// echo -n "correct horse" | argon2 0123456789abcdef -id -t 2 -k 64 -p 1 -l 32 -r
TEST(Argon2idKey, AgreesWithTheReferenceImplementation) {
    Argon2idSalt salt;
    const std::string_view salt_text = "0123456789abcdef";
    std::copy(salt_text.begin(), salt_text.end(), salt.begin());
    const LockedBytes key = DeriveArgon2idKey(Bytes("correct horse"), salt, {64, 2});
    EXPECT_EQ(std::vector<unsigned char>(key.data(), key.data() + key.size()),
              FromHex("74fb6b1d311ac0bb4c891f7efd79680245d9f84b72ad8f9bbe61c86e2b9f864d"));
}

TEST(Argon2idKey, RefusesACostOutsideTheLimitsBeforeTakingMemory) {
    const Argon2idSalt salt{};
    for (const Argon2idCost cost : {Argon2idCost{kMostArgon2idCost.memory_kib + 1, 1}, Argon2idCost{64, 11},
                                    Argon2idCost{4, 1}, Argon2idCost{64, 0}, Argon2idCost{UINT32_MAX, UINT32_MAX}})
        EXPECT_THROW(DeriveArgon2idKey(Bytes("pw"), salt, cost), std::invalid_argument)
            << cost.memory_kib << " KiB, " << cost.passes << " passes";
    EXPECT_TRUE(IsAcceptableArgon2idCost(kMostArgon2idCost));
    EXPECT_TRUE(IsAcceptableArgon2idCost(kDefaultArgon2idCost));
}

// The test vector of XChaCha20-Poly1305 in draft-irtf-cfrg-xchacha-03, A.3.1.
TEST(XChaChaSeal, SealsTheDraftsTestVectorAndOpensIt) {
    const auto key = FromHex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f");
    const auto nonce_bytes = FromHex("404142434445464748494a4b4c4d4e4f5051525354555657");
    SealNonce nonce;
    std::copy(nonce_bytes.begin(), nonce_bytes.end(), nonce.begin());
    const auto associated = FromHex("50515253c0c1c2c3c4c5c6c7");
    const std::string_view plain =
        "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the future, "
        "sunscreen would be it.";
    const auto expected = FromHex(
        "bd6d179d3e83d43b9576579493c0e939572a1700252bfaccbed2902c21396cbb731c7f1b0b4aa6440bf3a82f4eda7e39ae64c6708c"
        "54c216cb96b72e1213b4522f8c9ba40db5d945b11b69b982c1bb9e3f3fac2bc369488f76b2383565d3fff921f9664c97637da97688"
        "12f615c68b13b52e"
        "c0875924c1c7987947deafd8780acf49");

    const auto sealed = Seal(key, nonce, Bytes(plain), associated);
    EXPECT_EQ(sealed, expected);
    const auto opened = OpenSeal(key, nonce, sealed, associated);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(opened->data()), opened->size()), plain);
}

TEST(XChaChaSeal, AnyChangedByteOrAnotherKeyOpensNothing) {
    std::vector<unsigned char> key(kSealKeySize, 7);
    const SealNonce nonce = FreshSealNonce();
    const std::vector<unsigned char> associated{1, 2, 3};
    const auto sealed = Seal(key, nonce, Bytes("short"), associated);
    ASSERT_TRUE(OpenSeal(key, nonce, sealed, associated).has_value());

    for (std::size_t i = 0; i < sealed.size(); ++i) {
        auto changed = sealed;
        changed[i] ^= 0x01;
        EXPECT_FALSE(OpenSeal(key, nonce, changed, associated).has_value()) << "byte " << i;
    }
    EXPECT_FALSE(OpenSeal(key, nonce, sealed, std::vector<unsigned char>{1, 2, 4}).has_value());
    EXPECT_FALSE(OpenSeal(key, FreshSealNonce(), sealed, associated).has_value());
    key[0] ^= 0x80;
    EXPECT_FALSE(OpenSeal(key, nonce, sealed, associated).has_value());
    EXPECT_FALSE(OpenSeal(key, nonce, std::vector<unsigned char>(kSealTagSize - 1), associated).has_value());
}

TEST(XChaChaSeal, AnEmptyTextSealsToItsTagAlone) {
    const std::vector<unsigned char> key(kSealKeySize, 9);
    const SealNonce nonce = FreshSealNonce();
    const auto sealed = Seal(key, nonce, {}, {});
    EXPECT_EQ(sealed.size(), kSealTagSize);
    const auto opened = OpenSeal(key, nonce, sealed, {});
    ASSERT_TRUE(opened.has_value());
    EXPECT_TRUE(opened->empty());
}

}  // namespace
}  // namespace mv
