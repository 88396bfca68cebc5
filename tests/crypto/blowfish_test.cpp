/*
 * Tests the Blowfish cipher class from single blocks up to the chained calls. Known answers fix
 * the block function; the rest follows a cipher object as it is keyed, keyed again, refused a key
 * size or wiped. Block and chained calls need a key first, and a refused size or a wipe takes it
 * away. Keying several ciphers in lockstep is held to the results of keying them one by one, so
 * both ways have to agree on the key and on the start of the chain.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "crypto/dcp_blowfish.h"
#include "support/hex.h"
#include "support/random_bytes.h"

namespace mv {
namespace {

using test::FromHex;
using test::RandomBytes;
using test::ToHex;

// SetKey takes the key size in bits: a 7-byte key gives 56. The length comes from size(), so keys
// may hold zero bytes.
std::uint32_t Bits(const std::string& key) { return static_cast<std::uint32_t>(key.size() * 8); }

// Encrypts one block on its own, apart from the chain. EncryptBlock gets bare pointers and no
// length, so `block` must hold 8 bytes and `out` is given its 8 beforehand.
std::string Encrypt(TDCP_blowfish& cipher, const std::string& block) {
    std::string out(8, '\0');
    cipher.EncryptBlock(block.data(), out.data());
    return out;
}

std::string Decrypt(TDCP_blowfish& cipher, const std::string& block) {
    std::string out(8, '\0');
    cipher.DecryptBlock(block.data(), out.data());
    return out;
}

TEST(Blowfish, KnownAnswers) {
    // Eric Young's Blowfish test vectors, as published with the algorithm:
    // the ECB triples of 8-byte keys, then the set_key triples of keys from 1
    // to 24 bytes long, all on the block FEDCBA9876543210.
    const struct {
        const char* key;
        const char* plain;
        const char* cipher;
    } cases[] = {
        {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
        {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
        {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
        {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
        {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
        {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
        {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
        {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
        {"07A1133E4A0B2686", "0248D43806F67172", "1730E5778BEA1DA4"},
        {"3849674C2602319E", "51454B582DDF440A", "A25E7856CF2651EB"},
        {"04B915BA43FEB5B6", "42FD443059577FA2", "353882B109CE8F1A"},
        {"0113B970FD34F2CE", "059B5E0851CF143A", "48F4D0884C379918"},
        {"0170F175468FB5E6", "0756D8E0774761D2", "432193B78951FC98"},
        {"43297FAD38E373FE", "762514B829BF486A", "13F04154D69D1AE5"},
        {"07A7137045DA2A16", "3BDD119049372802", "2EEDDA93FFD39C79"},
        {"04689104C2FD3B2F", "26955F6835AF609A", "D887E0393C2DA6E3"},
        {"37D06BB516CB7546", "164D5E404F275232", "5F99D04F5B163969"},
        {"1F08260D1AC2465E", "6B056E18759F5CCA", "4A057A3B24D3977B"},
        {"584023641ABA6176", "004BD6EF09176062", "452031C1E4FADA8E"},
        {"025816164629B007", "480D39006EE762F2", "7555AE39F59B87BD"},
        {"49793EBC79B3258F", "437540C8698F3CFA", "53C55F9CB49FC019"},
        {"4FB05E1515AB73A7", "072D43A077075292", "7A8E7BFA937E89A3"},
        {"49E95D6D4CA229BF", "02FE55778117F12A", "CF9C5D7A4986ADB5"},
        {"018310DC409B26D6", "1D9D5C5018F728C2", "D1ABB290658BC778"},
        {"1C587F1C13924FEF", "305532286D6F295A", "55CB3774D13EF201"},
        {"0101010101010101", "0123456789ABCDEF", "FA34EC4847B268B2"},
        {"1F1F1F1F0E0E0E0E", "0123456789ABCDEF", "A790795108EA3CAE"},
        {"E0FEE0FEF1FEF1FE", "0123456789ABCDEF", "C39E072D9FAC631D"},
        {"0000000000000000", "FFFFFFFFFFFFFFFF", "014933E0CDAFF6E4"},
        {"FFFFFFFFFFFFFFFF", "0000000000000000", "F21E9A77B71C49BC"},
        {"0123456789ABCDEF", "0000000000000000", "245946885754369A"},
        {"FEDCBA9876543210", "FFFFFFFFFFFFFFFF", "6B5C5A9C5D9E0A5A"},
        {"F0", "FEDCBA9876543210", "F9AD597C49DB005E"},
        {"F0E1", "FEDCBA9876543210", "E91D21C1D961A6D6"},
        {"F0E1D2", "FEDCBA9876543210", "E9C2B70A1BC65CF3"},
        {"F0E1D2C3", "FEDCBA9876543210", "BE1E639408640F05"},
        {"F0E1D2C3B4", "FEDCBA9876543210", "B39E44481BDB1E6E"},
        {"F0E1D2C3B4A5", "FEDCBA9876543210", "9457AA83B1928C0D"},
        {"F0E1D2C3B4A596", "FEDCBA9876543210", "8BB77032F960629D"},
        {"F0E1D2C3B4A59687", "FEDCBA9876543210", "E87A244E2CC85E82"},
        {"F0E1D2C3B4A5968778", "FEDCBA9876543210", "15750E7A4F4EC577"},
        {"F0E1D2C3B4A596877869", "FEDCBA9876543210", "122BA70B3AB64AE0"},
        {"F0E1D2C3B4A5968778695A", "FEDCBA9876543210", "3A833C9AFFC537F6"},
        {"F0E1D2C3B4A5968778695A4B", "FEDCBA9876543210", "9409DA87A90F6BF2"},
        {"F0E1D2C3B4A5968778695A4B3C", "FEDCBA9876543210", "884F80625060B8B4"},
        {"F0E1D2C3B4A5968778695A4B3C2D", "FEDCBA9876543210", "1F85031C19E11968"},
        {"F0E1D2C3B4A5968778695A4B3C2D1E", "FEDCBA9876543210", "79D9373A714CA34F"},
        {"F0E1D2C3B4A5968778695A4B3C2D1E0F", "FEDCBA9876543210", "93142887EE3BE15C"},
        {"F0E1D2C3B4A5968778695A4B3C2D1E0F00", "FEDCBA9876543210", "03429E838CE2D14B"},
        {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011", "FEDCBA9876543210", "A4299E27469FF67B"},
        {"F0E1D2C3B4A5968778695A4B3C2D1E0F001122", "FEDCBA9876543210", "AFD5AED1C1BC96A8"},
        {"F0E1D2C3B4A5968778695A4B3C2D1E0F00112233", "FEDCBA9876543210", "10851C0E3858DA9F"},
        {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344", "FEDCBA9876543210", "E6F51ED79B9DB21F"},
        {"F0E1D2C3B4A5968778695A4B3C2D1E0F001122334455", "FEDCBA9876543210", "64A6E14AFD36B46F"},
        {"F0E1D2C3B4A5968778695A4B3C2D1E0F00112233445566", "FEDCBA9876543210", "80C7D7D45A5479AD"},
        {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677", "FEDCBA9876543210", "05044B62FA52D080"},
    };
    // One object serves all rows, so each SetKey also has to replace the whole key schedule of the
    // row before, whatever the two key lengths.
    TDCP_blowfish cipher;
    for (const auto& c : cases) {
        const std::string key = FromHex(c.key);
        cipher.SetKey(key.data(), Bits(key), nullptr);
        // The expected hex goes through FromHex and back, so both sides are spelled alike
        // whichever letter case ToHex writes, and a mismatch prints readably.
        EXPECT_EQ(ToHex(Encrypt(cipher, FromHex(c.plain))), ToHex(FromHex(c.cipher))) << "key " << c.key;
        EXPECT_EQ(ToHex(Decrypt(cipher, FromHex(c.cipher))), ToHex(FromHex(c.plain))) << "key " << c.key;
    }
}

TEST(Blowfish, Properties) {
    TDCP_blowfish cipher;
    EXPECT_EQ(cipher.Id(), 5);
    EXPECT_EQ(cipher.Algorithm(), "Blowfish");
    // Both sizes are in bits: keys of up to 56 bytes, blocks of 8.
    EXPECT_EQ(cipher.MaxKeySize(), 448);
    EXPECT_EQ(cipher.BlockSize(), 64);
    EXPECT_EQ(cipher.CipherMode, cmCBC);
    EXPECT_FALSE(cipher.Keyed());
}

TEST(Blowfish, KeySizeRule) {
    // 64 bytes cover the longest accepted key, 56 bytes. The 1000-bit case claims 125 bytes, more
    // than the buffer has, so the size must be refused before the key is read.
    const std::string key(64, '\x5A');
    // The accepted sizes are multiples of 4 bits from 4 to 448, so even half a byte will do. 6 is
    // in range but no multiple of 4; 452 is a multiple but one step too long.
    const struct {
        std::uint32_t bits;
        bool accepted;
    } cases[] = {{448, true}, {256, true}, {8, true}, {4, true}, {0, false}, {452, false}, {6, false}, {1000, false}};
    for (const auto& c : cases) {
        // Each starts keyed: a refused size leaves the cipher unkeyed.
        TDCP_blowfish cipher;
        cipher.SetKey(key.data(), 64, nullptr);
        try {
            cipher.SetKey(key.data(), c.bits, nullptr);
            // Reached only if SetKey did not throw; the catch block checks the opposite, so a
            // wrong outcome fails either way. An exception of an unrelated type leaves the test
            // and fails it.
            EXPECT_TRUE(c.accepted) << c.bits << " bits accepted";
        } catch (const EDCP_cipher& error) {
            EXPECT_FALSE(c.accepted) << c.bits << " bits refused";
            EXPECT_STREQ(error.what(), "Invalid key size");
        }
        EXPECT_EQ(cipher.Keyed(), c.accepted) << c.bits << " bits";
    }
}

TEST(Blowfish, UnkeyedCipherRefusesEveryOperation) {
    const std::string key = "a key";
    TDCP_blowfish fresh, wiped;
    wiped.SetKey(key.data(), Bits(key), nullptr);
    wiped.Wipe();
    for (TDCP_blowfish* cipher : {&fresh, &wiped}) {
        EXPECT_FALSE(cipher->Keyed());
        std::uint8_t block[8] = {};
        // Each operation is a lambda of its own type, hence the generic parameter. ADD_FAILURE
        // records the failure and goes on, so one missing exception does not hide the later
        // checks.
        const auto expectRefused = [](auto operation) {
            try {
                operation();
                ADD_FAILURE() << "no exception";
            } catch (const EDCP_blockcipher& error) {
                EXPECT_STREQ(error.what(), "Cipher not initialized");
            }
        };
        expectRefused([&] { cipher->EncryptBlock(block, block); });
        expectRefused([&] { cipher->DecryptBlock(block, block); });
        expectRefused([&] { cipher->RestartChain(); });
        expectRefused([&] { cipher->EncryptChained(block, block, 8); });
        // A length of zero is refused too: having nothing to process does not excuse the missing
        // key.
        expectRefused([&] { cipher->DecryptChained(block, block, 0); });
    }
}

TEST(Blowfish, KeyingTwiceEqualsKeyingOnce) {
    const std::string key = FromHex("0123456789ABCDEF0123456789ABCDEF");
    const std::string other = "another key";
    TDCP_blowfish reused, fresh;
    reused.SetKey(key.data(), Bits(key), nullptr);
    // The other key in between would show anything SetKey keeps of an earlier schedule: Blowfish
    // derives its tables by changing fixed starting values in place, so they must be restored
    // first.
    reused.SetKey(other.data(), Bits(other), nullptr);
    reused.SetKey(key.data(), Bits(key), nullptr);
    fresh.SetKey(key.data(), Bits(key), nullptr);
    const std::string block = "8 bytes!";
    EXPECT_EQ(Encrypt(reused, block), Encrypt(fresh, block));
}

TEST(Blowfish, KeysInLockstepEqualKeysOneByOne) {
    std::mt19937 random(5);
    // 1 and 7 bytes are no multiple of 4, so the key wraps around inside the 32-bit words it is
    // mixed into; 56 bytes is the longest. One call takes one size for all its keys.
    for (std::size_t keyBytes : {1u, 7u, 32u, 56u}) {
        std::array<std::string, TDCP_blowfish::kLockstepKeys> keys;
        std::array<const void*, TDCP_blowfish::kLockstepKeys> keyPointers;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            keys[i] = RandomBytes(random, keyBytes);
            // This points into the strings of `keys`, which must stay unmoved and unchanged until
            // the lockstep call has read them.
            keyPointers[i] = keys[i].data();
        }
        std::array<TDCP_blowfish, TDCP_blowfish::kLockstepKeys> lockstep;
        TDCP_blowfish::SetKeysInLockstep(lockstep, keyPointers, static_cast<std::uint32_t>(keyBytes * 8));
        // 27 bytes are three whole blocks and a 3-byte tail, so chaining across blocks and the
        // handling of a short end are both compared.
        const std::string data = RandomBytes(random, 27);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            TDCP_blowfish single;
            single.SetKey(keys[i].data(), Bits(keys[i]), nullptr);
            std::string expected = data, actual = data;
            single.EncryptChained(expected.data(), expected.data(), 27);
            lockstep[i].EncryptChained(actual.data(), actual.data(), 27);
            EXPECT_EQ(ToHex(actual), ToHex(expected)) << keyBytes << "-byte key, lane " << i;
        }
    }
}

}  // namespace
}  // namespace mv
