#include "store/passphrase_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "common/file_io.h"
#include "common/line_list.h"
#include "crypto/file_cipher.h"
#include "store/store_error.h"
#include "support/environment.h"
#include "support/hex.h"
#include "support/temp_dir.h"
#include "table_fixtures.h"

namespace mv {
namespace {

using test::DataRows;
using test::ExpectSameTable;
using test::TableWithRows;

// Each test gets its own fixture object, and so an empty folder and a new store.
class PassphraseStoreTest : public ::testing::Test {
protected:
    std::filesystem::path StoreFile() const { return dir / "sgnypt.mvd"; }

    // A table that differs from the start-up state in every respect.
    static PassphraseTable SampleTable() {
        // Includes blank rows, half-filled rows and bytes above 127, which a load must neither
        // drop nor convert.
        PassphraseTable table = TableWithRows({{"Alice", "alice's mutual passphrase"},
                                               {},
                                               {"Carol \xC9lise", "carol passphrase \xE9\xFF"},
                                               {"Dave only", ""},
                                               {"", "orphan passphrase"},
                                               {},
                                               {"Erin", "erin passphrase 8"}});
        table.SetCell(0, kIdentificationColumn, "Correspondent");
        table.lock = {true, "Lock Word"};
        return table;
    }

    // Must stay declared before the store, whose initializer uses the folder's path; members are
    // initialized in order of declaration.
    test::TempDir dir;
    PassphraseStore store{dir.path(), std::string(kDefaultStoreKey)};
};

TEST_F(PassphraseStoreTest, TableAndLockComeBackExactlyAndNoCellIsInTheFile) {
    const PassphraseTable saved = SampleTable();
    store.SaveGrid(saved);

    PassphraseTable loaded;
    store.LoadGrid(loaded);
    ExpectSameTable(loaded, saved);
    EXPECT_EQ(loaded.RowCount(), 8u);
    EXPECT_EQ(loaded.Cell(0, 0), "Correspondent") << "headings come from the file";

    // Rows 1 and 3 complete, row 2 blank: list position 1 is row 3.
    const IdentificationLists lists = LoadListBoxs(loaded);
    EXPECT_EQ(lists.identifications, (std::vector<std::string>{"Alice", "Carol \xC9lise", "Erin"}));
    EXPECT_EQ(lists.passphrases.values[1], "carol passphrase \xE9\xFF");

    const std::string bytes = ReadFile(StoreFile());
    for (std::size_t column = 0; column < 2; ++column) {
        for (std::size_t row = 0; row < saved.RowCount(); ++row) {
            const std::string_view cell = saved.Cell(row, column);
            if (cell.empty()) continue;
            EXPECT_EQ(bytes.find(cell), std::string::npos) << cell;
        }
    }
    EXPECT_EQ(bytes.find("Lock Word"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << "no other file than the lock";
}

TEST_F(PassphraseStoreTest, LockOffAndAnEmptyPasswordComeBack) {
    PassphraseTable saved;
    store.SaveGrid(saved);
    // Starts with the lock on, a password and eight rows, so the load has to clear and shrink as
    // well as fill.
    PassphraseTable loaded = SampleTable();
    store.LoadGrid(loaded);
    ExpectSameTable(loaded, saved);
}

TEST_F(PassphraseStoreTest, TablesWithMoreColumnsAreKept) {
    // The constructor takes columns first and then rows, while SetCell takes the row first: this
    // is three columns by two rows.
    PassphraseTable saved(3, 2);
    saved.SetCell(1, 0, "Alice");
    saved.SetCell(1, 2, "third column");
    store.SaveGrid(saved);
    PassphraseTable loaded;
    store.LoadGrid(loaded);
    ExpectSameTable(loaded, saved);
}

// The classic program's load, step by step: line 1 the flag and password,
// lines 2 and 3 the counts, then the cells column by column; its list refresh
// takes columns 0 and 1 of the complete rows.
struct ClassicReading {
    std::size_t columnCount = 0;
    std::vector<std::vector<std::string>> columns;
    std::vector<std::pair<std::string, std::string>> listed;
};

ClassicReading ReadAsTheClassicProgramDoes(const std::filesystem::path& storeFile) {
    FileCipher cipher;
    std::string plain;
    cipher.CDecryptBtnClick(std::string(kDefaultStoreKey), storeFile, plain);
    EXPECT_EQ(cipher.PassphraseMismatch, 0);
    const LineList lines = SplitLines(plain);
    ClassicReading reading;
    reading.columnCount = std::stoul(lines.at(1));
    const std::size_t rowCount = std::stoul(lines.at(2));
    std::size_t next = 3;
    reading.columns.assign(reading.columnCount, std::vector<std::string>(rowCount));
    for (auto& column : reading.columns)
        for (auto& cell : column) cell = lines.at(next++);
    for (std::size_t row = 1; row < rowCount; ++row) {
        if (!reading.columns[0][row].empty() && !reading.columns[1][row].empty())
            reading.listed.emplace_back(reading.columns[0][row], reading.columns[1][row]);
    }
    return reading;
}

TEST_F(PassphraseStoreTest, AnOlderVersionListsAndUsesEveryRowOfAStoreWithForms) {
    PassphraseTable saved = SampleTable();
    ASSERT_EQ(saved.ColumnCount(), 2u);
    for (std::size_t row = 1; row < saved.RowCount(); ++row) EXPECT_EQ(saved.Form(row), MessageForm::Classic);
    saved.SetForm(3, MessageForm::Sealed);
    saved.SetForm(7, MessageForm::Sealed);
    saved.SetForm(7, MessageForm::Classic);
    saved.SetForm(7, MessageForm::Sealed);
    store.SaveGrid(saved);

    const ClassicReading older = ReadAsTheClassicProgramDoes(StoreFile());
    EXPECT_EQ(older.columnCount, 3u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Alice", "alice's mutual passphrase"}, {"Carol \xC9lise", "carol passphrase \xE9\xFF"},
        {"Erin", "erin passphrase 8"}};
    EXPECT_EQ(older.listed, expected);
    EXPECT_EQ(older.columns[2][0], "Form:");

    PassphraseTable loaded;
    store.LoadGrid(loaded);
    ExpectSameTable(loaded, saved);
    for (std::size_t row = 1; row < loaded.RowCount(); ++row) {
        EXPECT_EQ(loaded.Form(row), row == 3 || row == 7 ? MessageForm::Sealed : MessageForm::Classic) << row;
    }
}

TEST_F(PassphraseStoreTest, AMissingStoreIsAnIoErrorAndChangesNothing) {
    PassphraseTable table = SampleTable();
    EXPECT_THROW(store.LoadGrid(table), IoError);
    ExpectSameTable(table, SampleTable());
    // A failed load must not create the file either.
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));
}

// A folder at the store's name is named for what it is, at the load and the save.
TEST_F(PassphraseStoreTest, AFolderAtTheStoresNameIsSaidToBeAFolder) {
    std::filesystem::create_directory(StoreFile());
    PassphraseTable table = SampleTable();
    for (const bool loading : {true, false}) {
        try {
            loading ? store.LoadGrid(table) : store.SaveGrid(table);
            ADD_FAILURE() << "used a folder as the store";
        } catch (const IoError& error) {
            EXPECT_NE(std::string(error.what()).find("is a folder, not a file"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(StoreFile().string()), std::string::npos) << error.what();
        }
        ExpectSameTable(table, SampleTable());
        EXPECT_TRUE(std::filesystem::is_directory(StoreFile()));
    }
}

TEST_F(PassphraseStoreTest, AMissingDataFolderIsNamedInASentence) {
    const std::filesystem::path missing = dir / "gone";
    // Constructing the store with a missing folder does not throw; the error comes with the save.
    PassphraseStore elsewhere(missing, std::string(kDefaultStoreKey));
    PassphraseTable table = SampleTable();
    try {
        elsewhere.SaveGrid(table);
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const IoError& error) {
        EXPECT_EQ(std::string(error.what()), "The data folder " + missing.string() + " does not exist.");
    }
}

TEST_F(PassphraseStoreTest, ATableTheLoadWouldRefuseIsNeverWritten) {
    // The largest table allowed by rows: 10000 including the heading row, so the last index is
    // 9999.
    PassphraseTable largest(2, 10000);
    largest.SetCell(9999, 1, "last passphrase");
    store.SaveGrid(largest);
    PassphraseTable loaded;
    store.LoadGrid(loaded);
    ExpectSameTable(loaded, largest);

    store.SaveGrid(SampleTable());
    const std::string before = ReadFile(StoreFile());
    // Makes 10001 rows, one too many. The next table has 17 columns, which the load refuses as
    // well.
    largest.AddRow();
    EXPECT_THROW(store.SaveGrid(largest), std::invalid_argument);
    EXPECT_THROW(store.SaveGrid(PassphraseTable(17, 1)), std::invalid_argument);
    // A line break inside a cell or the password would shift all the lines after it. A lone CR or
    // LF is refused too, not just the pair.
    for (const char* text : {"two\r\nlines", "lone\nfeed", "lone\rreturn"}) {
        PassphraseTable table = SampleTable();
        table.SetCell(1, kPassphraseColumn, text);
        EXPECT_THROW(store.SaveGrid(table), std::invalid_argument);
        // Starts again from a good table, so that the password is the sole reason for the second
        // refusal.
        table = SampleTable();
        table.lock.password = text;
        EXPECT_THROW(store.SaveGrid(table), std::invalid_argument);
    }
    // None of the eight refused saves may have touched the file.
    EXPECT_EQ(ReadFile(StoreFile()), before);
}

// Called once for the table to load into and again for the expected value, so the two share
// nothing that a load could change.
PassphraseTable KeptTable() {
    PassphraseTable table = TableWithRows({{"Kept", "kept passphrase"}});
    table.lock = {true, "kept"};
    return table;
}

// Runs a load that must fail with StoreError, checks that neither the table
// nor the file changed, and returns the error's text.
std::string LoadRefusal(PassphraseStore& store, const std::string& what) {
    // Read after the caller has put the bad file in place, so the comparison is with the damaged
    // bytes, not a good store.
    const std::string fileBefore = ReadFile(store.FilePath());
    PassphraseTable table = KeptTable();
    std::string message;
    try {
        store.LoadGrid(table);
        // This does not end the function: the message stays empty, and the remaining checks still
        // run.
        ADD_FAILURE() << "loaded: " << what;
    } catch (const StoreError& error) {
        message = error.what();
    }
    ExpectSameTable(table, KeptTable());
    EXPECT_EQ(ReadFile(store.FilePath()), fileBefore) << what;
    return message;
}

constexpr const char* kWrongKeyText = "cannot be read with this store key (wrong store key or damaged file)";

TEST_F(PassphraseStoreTest, AWrongStoreKeyOrADamagedFileIsRefused) {
    store.SaveGrid(SampleTable());
    const std::string good = ReadFile(StoreFile());

    PassphraseStore otherKey(dir.path(), "another store key");
    EXPECT_NE(LoadRefusal(otherKey, "wrong store key").find(kWrongKeyText), std::string::npos);

    struct Damage {
        const char* name;
        std::string bytes;
    };
    std::string flippedCheckBlock = good;
    // XOR with 1 flips the lowest bit, so the byte is certain to differ whatever its value was.
    flippedCheckBlock[5] ^= 0x01;
    std::string flippedLastByte = good;
    flippedLastByte.back() ^= 0x01;
    const Damage damages[] = {
        {"flipped byte in the check block", flippedCheckBlock},
        {"flipped last byte", flippedLastByte},
        {"last byte cut", good.substr(0, good.size() - 1)},
        {"cut inside the check block", good.substr(0, 20)},
        {"empty", ""},
    };
    for (const Damage& damage : damages) {
        // Every case rewrites the whole file from its own copy, so damage does not add up from one
        // case to the next.
        WriteFile(StoreFile(), damage.bytes);
        EXPECT_NE(LoadRefusal(store, damage.name).find("damaged"), std::string::npos) << damage.name;
    }
}

// Plain texts that the save never writes, encrypted under the store key.
TEST_F(PassphraseStoreTest, MalformedPlainTextsAreRefusedWhole) {
    // Most texts break one rule of the layout. Two columns and two rows, for example, call for
    // four cells, so a text with A, B and C is one short.
    const char* const malformed[] = {
        "",                                          // no line at all
        "\r\n2\r\n1\r\nA\r\nB\r\n",                  // empty first line
        "0\r\n2\r\n",                                // no row count
        "0\r\n2\r\n2\r\nA\r\nB\r\nC\r\n",            // a cell short
        "0\r\nx\r\n1\r\nA\r\nB\r\n",                 // column count not a number
        "0\r\n 2\r\n1\r\nA\r\nB\r\n",                // nor with a blank
        "0\r\n2\r\n1.0\r\nA\r\nB\r\n",               // nor a decimal fraction
        "0\r\n-2\r\n1\r\nA\r\nB\r\n",                // negative
        "0\r\n2\r\n-1\r\n",                          // negative
        "0\r\n1\r\n1\r\nA\r\n",                      // one column cannot hold a row
        "0\r\n2\r\n0\r\n",                           // no heading row
        "0\r\n17\r\n1\r\n",                          // too many columns
        "0\r\n2\r\n10001\r\n",                       // too many rows
        "0\r\n2\r\n99999999999999999999999\r\n",     // beyond any integer
        "0\r\n2\r\n1\r\nA\r\nB\r\nmore\r\n",         // text after the last cell
        "0\r\n2\r\n1\r\nA\r\nB",                     // last line not ended
        "0\r\n2\r\n1\r\nA\nX\r\nB\r\n",              // stray line feed
        "0\n2\n1\nA\nB\n",                           // not CR LF at all
    };
    FileCipher cipher;
    for (const char* plain : malformed) {
        // Encrypted under the right key, so the refusal comes from reading the plain text and not
        // from decryption.
        cipher.CEncryptBtnClick(kDefaultStoreKey, PlainBuffer{plain}, StoreFile());
        EXPECT_NE(LoadRefusal(store, test::ToHex(plain)).find("damaged"), std::string::npos) << plain;
    }
}

// The first character is the flag and is removed whatever it is; the rest is kept as it stands. "1
// Sesame" gives on and " Sesame" with its blank, "xSesame" gives off and "Sesame".
TEST_F(PassphraseStoreTest, TheFlagIsOnOnlyForA1AndTheRestOfLine1IsThePassword) {
    struct FlagCase {
        const char* line1;
        bool passwordProtect;
        const char* password;
    };
    const FlagCase cases[] = {
        {"1", true, ""}, {"0", false, ""}, {"1 Sesame", true, " Sesame"}, {"xSesame", false, "Sesame"}};
    FileCipher cipher;
    for (const FlagCase& c : cases) {
        // Two columns of two rows, column by column: H0 and A fill the first, H1 and B the second.
        // The data row is therefore A, B.
        const std::string plain = std::string(c.line1) + "\r\n2\r\n2\r\nH0\r\nA\r\nH1\r\nB\r\n";
        cipher.CEncryptBtnClick(kDefaultStoreKey, PlainBuffer{plain}, StoreFile());
        PassphraseTable table = SampleTable();
        store.LoadGrid(table);
        EXPECT_EQ(table.lock.passwordProtect, c.passwordProtect) << c.line1;
        EXPECT_EQ(table.lock.password, c.password) << c.line1;
        EXPECT_EQ(DataRows(table), (std::vector<test::Row>{{"A", "B"}})) << c.line1;
        EXPECT_EQ(table.Cell(0, 1), "H1");
    }
}

// The environment is shared by the whole process. The variable is removed first in case it was set
// outside, and again at the end so that later tests do not see it.
TEST(StoreKeyTest, TheEnvironmentReplacesTheDefaultUnlessEmpty) {
    test::UnsetEnvironment(kStoreKeyVariable);
    EXPECT_EQ(StoreKeyFromEnvironment(), "Kq8!vRz&3Lp=Tm+Xe?");
    test::SetEnvironment(kStoreKeyVariable, "");
    EXPECT_EQ(StoreKeyFromEnvironment(), "Kq8!vRz&3Lp=Tm+Xe?");
    test::SetEnvironment(kStoreKeyVariable, "our own store key");
    EXPECT_EQ(StoreKeyFromEnvironment(), "our own store key");
    test::UnsetEnvironment(kStoreKeyVariable);
}

}  // namespace
}  // namespace mv
