#include "store/sealed_store.h"

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "crypto/file_cipher.h"
#include "store/passphrase_store.h"
#include "store/store_error.h"
#include "support/hex.h"
#include "support/secret_encodings.h"
#include "support/temp_dir.h"
#include "table_fixtures.h"

namespace mv {
namespace {

// Cheap keys: these tests are about the file, not the cost.
constexpr Argon2idCost kTestCost = kLeastArgon2idCost;

std::string_view AsText(const LockedBytes& bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// The vector of docs/format.md, computed by PyNaCl from the layout alone.
TEST(SealedStoreFormatTest, MatchesTheDocumentedVectorAndOpensIt) {
    const std::string plain =
        "1Lock Word\r\n2\r\n2\r\nSend To Name:\r\nAlice\r\nPassphrase:\r\nalice passphrase\r\n";
    Argon2idSalt salt;
    SealNonce nonce;
    for (unsigned char i = 0; i < salt.size(); ++i) salt[i] = i;
    for (unsigned char i = 0; i < nonce.size(); ++i) nonce[i] = 0x10 + i;
    const std::string expected = test::FromHex(
        "4d5653544f524501 40000000 02000000 000102030405060708090a0b0c0d0e0f"
        "101112131415161718191a1b1c1d1e1f2021222324252627"
        "d0c0ee96c2e73f722338467df4476a5dd890a92f44aaaca0adf9cb4b3917f58d9b2dd536ed30352651ac00a37e39229b"
        "64580ad6c09b2e078e87a9b555b401177f56513c559422e43aa3ba10e2c6001900d613ddfc805e");

    EXPECT_EQ(test::ToHex(SealStoreTextWith(plain, "Lock Word", {64, 2}, salt, nonce)), test::ToHex(expected));
    const std::optional<LockedBytes> opened = OpenSealedStoreText(expected, "Lock Word", "vector");
    ASSERT_TRUE(opened);
    EXPECT_EQ(AsText(*opened), plain);
    EXPECT_FALSE(OpenSealedStoreText(expected, "lock word", "vector")) << "letter case counts";
}

TEST(SealedStoreFormatTest, EverySaveHasAFreshSaltAndNonce) {
    const std::string first = SealStoreText("text\r\n", "pw", kTestCost);
    const std::string second = SealStoreText("text\r\n", "pw", kTestCost);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_NE(first.substr(16, 16), second.substr(16, 16)) << "salt";
    EXPECT_NE(first.substr(32, 24), second.substr(32, 24)) << "nonce";
}

// Damage that the header shows is told from a wrong password; the message says which.
TEST(SealedStoreFormatTest, DamageTheHeaderShowsIsNamed) {
    const std::string good = SealStoreText("1pw\r\n2\r\n1\r\na\r\nb\r\n", "pw", kTestCost);
    struct Case {
        const char* what;
        std::string file;
        const char* said;
    };
    std::string newerVersion = good;
    newerVersion[7] = 2;
    std::string hugeCost = good;
    hugeCost[11] = '\x7F';  // memory of about 2 TiB
    std::string noPasses = good;
    noPasses.replace(12, 4, std::string(4, '\0'));
    const Case cases[] = {
        {"cut in the header", good.substr(0, 40), "cut short"},
        {"no room for the tag", good.substr(0, kSealedStoreHeaderSize + kSealTagSize - 1), "cut short"},
        {"another version", newerVersion, "version"},
        {"a cost over the most", hugeCost, "cost"},
        {"no passes", noPasses, "cost"},
    };
    for (const Case& c : cases) {
        try {
            (void)OpenSealedStoreText(c.file, "pw", "sgnypt.mvd");
            ADD_FAILURE() << c.what << ": opened";
        } catch (const StoreError& error) {
            EXPECT_NE(std::string(error.what()).find(c.said), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

class SealedPassphraseStoreTest : public ::testing::Test {
protected:
    static PassphraseTable SealedTable() {
        PassphraseTable table = test::TableWithRows({{"Alice \xC9lise", "alice's passphrase \xE9\xFF"},
                                                     {},
                                                     {"Bob", "bob mutual passphrase"}});
        table.lock = {true, "Pass\xE9word", true};
        return table;
    }
    std::filesystem::path StoreFile() const { return dir / "sgnypt.mvd"; }

    test::TempDir dir;
    PassphraseStore store{dir.path(), std::string(kDefaultStoreKey), kTestCost};
};

TEST_F(SealedPassphraseStoreTest, OpensWithThePasswordOnlyAndHoldsNoSecretInAnyEncoding) {
    const PassphraseTable saved = SealedTable();
    store.SaveGrid(saved);
    const std::string bytes = ReadFile(StoreFile());

    EXPECT_TRUE(store.IsSealed());
    EXPECT_EQ(test::FindAnySecret(bytes, {"Alice \xC9lise", "alice's passphrase \xE9\xFF", "Bob",
                                          "bob mutual passphrase", "Pass\xE9word", "Send To Name:", "Passphrase:"}),
              "");

    PassphraseTable untouched = test::TableWithRows({{"kept", "kept passphrase"}});
    const PassphraseTable before = untouched;
    for (const char* wrong : {"", "pass\xE9word", "Pass\xE9word ", "Password", "Kq8!vRz&3Lp=Tm+Xe?"}) {
        EXPECT_FALSE(store.LoadSealedGrid(untouched, wrong)) << wrong;
        test::ExpectSameTable(untouched, before);
    }
    EXPECT_THROW(store.LoadGrid(untouched), StoreError) << "a sealed store needs its password";
    test::ExpectSameTable(untouched, before);

    FileCipher cipher;
    std::string plain;
    cipher.CDecryptBtnClick(kDefaultStoreKey, EncryptedBuffer{bytes}, plain);
    EXPECT_EQ(cipher.PassphraseMismatch, 1) << "the default store key opens nothing";

    PassphraseTable loaded;
    ASSERT_TRUE(store.LoadSealedGrid(loaded, "Pass\xE9word"));
    test::ExpectSameTable(loaded, saved);
    EXPECT_EQ(ReadFile(StoreFile()), bytes) << "opening writes nothing";
}

TEST_F(SealedPassphraseStoreTest, AFlippedByteAnywhereIsRefusedAndTheFileKept) {
    store.SaveGrid(SealedTable());
    const std::string good = ReadFile(StoreFile());
    for (std::size_t offset = 0; offset < good.size(); ++offset) {
        std::string flipped = good;
        flipped[offset] = static_cast<char>(flipped[offset] ^ 0x01);
        WriteFile(StoreFile(), flipped);
        PassphraseTable table;
        bool opened = false;
        try {
            opened = store.LoadSealedGrid(table, "Pass\xE9word");
        } catch (const StoreError&) {
        }
        EXPECT_FALSE(opened) << "byte " << offset;
        EXPECT_EQ(ReadFile(StoreFile()), flipped) << "byte " << offset;
    }
}

TEST_F(SealedPassphraseStoreTest, LockOffOrSealingOffWritesTheClassicStore) {
    for (const PasswordLock& lock : {PasswordLock{false, "Pass\xE9word", true}, PasswordLock{true, "Pass\xE9word", false}}) {
        store.SaveGrid(SealedTable());
        PassphraseTable classic = SealedTable();
        classic.lock = lock;
        store.SaveGrid(classic);
        EXPECT_FALSE(store.IsSealed());
        PassphraseTable loaded;
        store.LoadGrid(loaded);
        classic.lock.sealed = false;
        test::ExpectSameTable(loaded, classic);
    }
}

TEST_F(SealedPassphraseStoreTest, ANewPasswordReseals) {
    store.SaveGrid(SealedTable());
    PassphraseTable changed = SealedTable();
    changed.lock.password = "new password";
    store.SaveGrid(changed);
    PassphraseTable loaded;
    EXPECT_FALSE(store.LoadSealedGrid(loaded, "Pass\xE9word"));
    ASSERT_TRUE(store.LoadSealedGrid(loaded, "new password"));
    test::ExpectSameTable(loaded, changed);
}

}  // namespace
}  // namespace mv
