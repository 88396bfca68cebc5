#include <gtest/gtest.h>

#include "cli/cli_fixture.h"
#include "cli/exit_status.h"
#include "common/windows1252.h"
#include "store/passphrase_store.h"
#include "store/registered_windows.h"
#include "store/sealed_store.h"
#include "store/store_error.h"
#include "support/secret_encodings.h"
#include "store/settings.h"
#include "support/environment.h"

namespace mv {
namespace {

class StoreCommandsTest : public CliTest {
protected:
    int Status(ExitStatus status) { return static_cast<int>(status); }

    // Opens the store file directly with the given key and not through a command, so that row
    // positions, blank rows and passphrases can be checked; "ids" prints only the names.
    PassphraseTable StoredTable(std::string_view storeKey = kDefaultStoreKey) {
        PassphraseStore store(dataFolder, std::string(storeKey));
        PassphraseTable table;
        store.LoadGrid(table);
        return table;
    }

    std::string StoreBytes() { return ReadFile(dataFolder / "sgnypt.mvd"); }

    // A store holding Alice and Bob.
    void StartStore() {
        // Alice's passphrase comes from a file and Bob's from standard input, so two of the three
        // sources are in use before any test begins. The order matters too: Alice gets row 1 and
        // Bob row 2, which later tests rely on.
        ASSERT_EQ(Run({"ids", "add", "Alice", "--passphrase-file", WriteInFolder("a", "passphrase of Alice")}).status, 0);
        ASSERT_EQ(Run({"ids", "add", "Bob"}, "passphrase of Bob\n").status, 0);
    }
};

TEST_F(StoreCommandsTest, IdentificationsAddedFromEverySourceEncryptAndDecryptByTrial) {
    StartStore();
    AnswerPrompts({"passphrase of Carol", "passphrase of Carol"});
    ASSERT_EQ(Run({"ids", "add", "Carol"}).status, 0);
    terminal = nullptr;

    const CliResult ids = Run({"ids"});
    EXPECT_EQ(ids.status, 0) << ids.err;
    EXPECT_EQ(ids.out, Output("Alice\nBob\nCarol\n"));

    const PassphraseTable table = StoredTable();
    EXPECT_EQ(table.RowCount(), 7u) << "a new store starts with seven rows";
    RegisteredWindows registered;
    registered.Load(dataFolder);
#ifdef _WIN32
    const std::size_t installedEntries = kStandardEntries.size();
#else
    // The Linux desktop program shares the folder.
    const std::size_t installedEntries = kStandardEntries.size() + kLinuxDesktopEntries.size();
#endif
    EXPECT_EQ(registered.entries.size(), installedEntries) << "the new data folder is laid out as installed";
    EXPECT_EQ(table.Cell(2, kPassphraseColumn), "passphrase of Bob");
    for (const char* secret : {"of Alice", "of Bob", "of Carol", "Carol"}) {
        EXPECT_EQ(StoreBytes().find(secret), std::string::npos) << secret << " is stored in the clear";
    }

    const CliResult block = Run({"encrypt", "--to", "Bob"}, Output("for Bob only\n"));
    ASSERT_EQ(block.status, 0) << block.err;
    EXPECT_TRUE(block.out.starts_with(Output("*** Begin Marrowvane Message ***\n"))) << "named only when asked";
    const CliResult text = Run({"decrypt"}, block.out);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, Output("for Bob only\n"));
}

TEST_F(StoreCommandsTest, RowsFillBlanksFirstThenGrow) {
    StartStore();
    ASSERT_EQ(Run({"ids", "remove", "Alice"}).status, 0);
    for (const char* name : {"C", "D", "E", "F", "G", "H"}) {
        // Seven rows are numbered 0 to 6, and names start at row 1. C takes row 1, which Alice
        // left, D to G fill rows 3 to 6, and H finds no blank, so row 7 is added and the count
        // becomes 8.
        ASSERT_EQ(Run({"ids", "add", name}, std::string("passphrase of ") + name).status, 0) << name;
    }
    const PassphraseTable table = StoredTable();
    EXPECT_EQ(table.Cell(1, kIdentificationColumn), "C") << "the blank row left by Alice is used first";
    EXPECT_EQ(table.RowCount(), 8u);
    EXPECT_EQ(table.Cell(7, kIdentificationColumn), "H");
    EXPECT_EQ(Run({"ids"}).out, Output("C\nBob\nD\nE\nF\nG\nH\n"));
}

TEST_F(StoreCommandsTest, RefusalsChangeNothing) {
    StartStore();
    // The whole file is kept for comparison, so any change to its bytes after a refusal shows up,
    // even one that leaves the listed names the same.
    const std::string before = StoreBytes();
    const auto otherKey = WriteInFolder("other-key", "not the store key");

    // Each passphrase breaks one rule: "short" has 5 characters where 7 are needed, the next
    // starts with a blank, the third holds a quote mark. Bob's second one is acceptable in itself,
    // so only the name is refused. In the last row "ids add" must not take a store it cannot open
    // for a missing one and start afresh.
    const FailureCase cases[] = {
        {{"ids", "add", "Dave"}, "short\n", ExitStatus::RefusedByChecks, "Passphrase length < 7 or > 448."},
        {{"ids", "add", "Dave"}, " leading blank\n", ExitStatus::RefusedByChecks, "Blank not allowed"},
        {{"ids", "add", "Dave"}, "it's quoted\n", ExitStatus::RefusedByChecks, "Single quote marks"},
        {{"ids", "add", "Bob"}, "second one of Bob\n", ExitStatus::RefusedByChecks, "already in the store"},
        {{"ids", "remove", "Dave"}, "", ExitStatus::UnknownIdentification, "Dave"},
        {{"encrypt", "--to", "Dave"}, "hello\n", ExitStatus::UnknownIdentification, "Dave"},
        {{"ids", "--store-key-file", otherKey}, "", ExitStatus::StoreUnreadable, "store key"},
        {{"ids", "add", "Dave", "--store-key-file", otherKey}, "a fine passphrase\n", ExitStatus::StoreUnreadable,
         "store key"},
    };
    for (const auto& c : cases) {
        ExpectFailure(Run(c.arguments, c.input), c);
        EXPECT_EQ(StoreBytes(), before);
    }
}

TEST_F(StoreCommandsTest, CommandsThatOnlyReadNeedAStore) {
    // The input "text" holds no block either, so the decrypt case also shows that the missing
    // store is reported before the input is judged. None of the three may create a store as "ids
    // add" does.
    for (const auto& arguments : {std::vector<std::string>{"ids"}, {"decrypt"}, {"encrypt", "--to", "Bob"}}) {
        const CliResult result = Run(arguments, "text\n");
        EXPECT_EQ(result.status, Status(ExitStatus::StoreUnreadable));
        EXPECT_NE(result.err.find("there is no passphrase store"), std::string::npos) << result.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "sgnypt.mvd"));
}

TEST_F(StoreCommandsTest, TheStoreKeyComesFromAFileOrTheEnvironment) {
    const auto keyFile = WriteInFolder("store-key", "my own store key\n");
    ASSERT_EQ(Run({"ids", "add", "Alice", "--store-key-file", keyFile}, "passphrase of Alice\n").status, 0);
    // The key file ends in a line break but the store opens with the bare words, so the line end
    // is no part of the key.
    EXPECT_EQ(StoredTable("my own store key").Cell(1, kIdentificationColumn), "Alice");
    EXPECT_EQ(Run({"ids"}).status, Status(ExitStatus::StoreUnreadable)) << "the default key does not open it";

    test::SetEnvironment(kStoreKeyVariable, "my own store key");
    const CliResult listed = Run({"ids"});
    // The variable is removed before the result is checked, because it belongs to the whole
    // process and would reach later tests.
    test::UnsetEnvironment(kStoreKeyVariable);
    EXPECT_EQ(listed.out, Output("Alice\n")) << listed.err;
}

TEST_F(StoreCommandsTest, ALockedStoreOpensOnlyWithItsPassword) {
    StartStore();
    PassphraseTable table = StoredTable();
    // The lock is part of the table, so the test loads the table, sets the lock and saves it back
    // with the rows unchanged.
    table.lock = {true, "Secret"};
    PassphraseStore(dataFolder, std::string(kDefaultStoreKey)).SaveGrid(table);

    // With neither a password file nor a terminal to ask, the command must stop with its own
    // status and not wait for an answer.
    EXPECT_EQ(Run({"ids"}).status, Status(ExitStatus::StoreLocked));
    EXPECT_EQ(Run({"ids", "--password-file", WriteInFolder("wrong", "secret")}).status, Status(ExitStatus::StoreLocked))
        << "letter case counts";
    EXPECT_EQ(Run({"ids", "--password-file", WriteInFolder("right", "Secret")}).out, Output("Alice\nBob\n"));
    AnswerPrompts({"Secret"});
    EXPECT_EQ(Run({"ids"}).out, Output("Alice\nBob\n"));
}

// The program lets the lock be on with an empty password, and opens such a
// store on Enter in an empty field; a password file cannot be empty.
TEST_F(StoreCommandsTest, ALockWithAnEmptyPasswordOpensWithoutOne) {
    StartStore();
    PassphraseTable table = StoredTable();
    table.lock = {true, ""};
    PassphraseStore(dataFolder, std::string(kDefaultStoreKey)).SaveGrid(table);

    // Neither a terminal nor a password file is given, so the listing can succeed only if the
    // empty password is accepted without asking.
    const CliResult listed = Run({"ids"});
    EXPECT_EQ(listed.out, Output("Alice\nBob\n")) << listed.err;
}

TEST_F(StoreCommandsTest, ASealedStoreHoldsNoSecretAndOpensWithItsPasswordAlone) {
    StartStore();
    ASSERT_EQ(Run({"ids", "add", "Carol"}, "\u00C6r\u00F8sk\u00F8bing passphrase\n").status, 0);
    const std::string password = WriteInFolder("password", "P\u00E4ssw\u00F6rd\n");
    ASSERT_EQ(Run({"lock", "--seal", "--password-file", password}).status, 0);

    const std::string sealed = StoreBytes();
    EXPECT_TRUE(IsSealedStoreFile(sealed));
    EXPECT_EQ(test::FindAnySecret(sealed, {"Alice", "Bob", "Carol", "passphrase of Alice", "passphrase of Bob",
                                           "\xC6r\xF8sk\xF8" "bing passphrase", "P\xE4ssw\xF6rd"}),
              "");
    EXPECT_THROW(StoredTable(), StoreError) << "the store key, the default among them, opens nothing";

    const FailureCase refused[] = {
        {{"ids"}, "", ExitStatus::StoreLocked, "--password-file"},
        {{"ids", "--password-file", WriteInFolder("wrong", "p\u00E4ssw\u00F6rd")}, "", ExitStatus::StoreLocked,
         "wrong password"},
        {{"ids", "--password-file", WriteInFolder("classic", std::string(kDefaultStoreKey))}, "",
         ExitStatus::StoreLocked, "wrong password"},
        {{"unlock"}, "", ExitStatus::StoreLocked, "--password-file"},
    };
    for (const auto& c : refused) {
        ExpectFailure(Run(c.arguments, c.input), c);
        EXPECT_EQ(StoreBytes(), sealed);
    }

    EXPECT_EQ(Run({"ids", "--password-file", password}).out, Output("Alice\nBob\nCarol\n"));
    AnswerPrompts({"P\u00E4ssw\u00F6rd"});
    EXPECT_EQ(Run({"ids"}).out, Output("Alice\nBob\nCarol\n")) << "asked on the terminal";
    terminal = nullptr;
    const CliResult block = Run({"encrypt", "--to", "Carol", "--password-file", password}, "for Carol\n");
    ASSERT_EQ(block.status, 0) << block.err;
    EXPECT_EQ(Run({"decrypt", "--password-file", password}, block.out).out, Output("for Carol\n"));

    const CliResult added = Run({"ids", "add", "Dave", "--password-file", password}, "passphrase of Dave\n");
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_TRUE(IsSealedStoreFile(StoreBytes())) << "ids add keeps it sealed";
    EXPECT_NE(StoreBytes().substr(16, 40), sealed.substr(16, 40)) << "a fresh salt and nonce";

    ASSERT_EQ(Run({"unlock", "--password-file", password}).status, 0);
    const PassphraseTable classic = StoredTable();
    EXPECT_FALSE(classic.lock.passwordProtect);
    EXPECT_EQ(classic.lock.password, "") << "the classic store keeps no password";
    EXPECT_EQ(Run({"ids"}).out, Output("Alice\nBob\nCarol\nDave\n"));
}

TEST_F(StoreCommandsTest, LockWithoutSealKeepsTheClassicStoreLocked) {
    StartStore();
    const std::string password = WriteInFolder("password", "Secret");
    ASSERT_EQ(Run({"lock", "--password-file", password}).status, 0);
    const PassphraseTable table = StoredTable();
    EXPECT_TRUE(table.lock.passwordProtect);
    EXPECT_EQ(table.lock.password, "Secret");
    EXPECT_EQ(Run({"ids"}).status, Status(ExitStatus::StoreLocked));

    ASSERT_EQ(Run({"lock", "--seal", "--password-file", password}).status, 0) << "opens the locked store with it";
    EXPECT_TRUE(IsSealedStoreFile(StoreBytes()));
    ASSERT_EQ(Run({"lock", "--password-file", password}).status, 0);
    EXPECT_EQ(StoredTable().lock.password, "Secret") << "lock without --seal writes the classic store again";
}

TEST_F(StoreCommandsTest, ABadNewPasswordChangesNothing) {
    StartStore();
    const std::string before = StoreBytes();
    const FailureCase cases[] = {
        {{"lock", "--password-file", WriteInFolder("long", std::string(26, 'x'))}, "", ExitStatus::RefusedByChecks,
         "at most 25"},
        {{"lock", "--seal"}, "", ExitStatus::StoreLocked, "--password-file"},
    };
    for (const auto& c : cases) {
        ExpectFailure(Run(c.arguments, c.input), c);
        EXPECT_EQ(StoreBytes(), before);
    }
    AnswerPrompts({"", ""});
    ExpectFailure(Run({"lock"}), {{}, "", ExitStatus::RefusedByChecks, "empty"});
    AnswerPrompts({"one password", "another one"});
    ExpectFailure(Run({"lock", "--seal"}), {{}, "", ExitStatus::UnreadableInput, "differ"});
    EXPECT_EQ(StoreBytes(), before);
    AnswerPrompts({"typed twice", "typed twice"});
    ASSERT_EQ(Run({"lock", "--seal"}).status, 0);
    AnswerPrompts({"typed twice"});
    EXPECT_EQ(Run({"ids"}).out, Output("Alice\nBob\n"));
}

TEST_F(StoreCommandsTest, TheIdentificationOptionNamesTheRecipient) {
    StartStore();
    Settings settings;
    // Without this setting the begin line names nobody, as an earlier test checks for Bob; with
    // it, --to alone is enough to put the name there.
    settings.identificationOption = true;
    settings.ParmUpdate(dataFolder);
    const CliResult block = Run({"encrypt", "--to", "Alice"}, "hello\n");
    EXPECT_TRUE(block.out.starts_with(Output("*** Begin Marrowvane Message ***    Alice\n"))) << block.out << block.err;
}

// Each refusal says why with its own status, writes no file into the empty
// data folder, and names nothing of a secret.
TEST_F(StoreCommandsTest, RefusalsInAnEmptyFolderWriteNothing) {
    const std::string snowman = "\xE2\x98\x83";  // U+2603, which Windows-1252 lacks
    const auto unconvertible = WriteInFolder("unconvertible", "passphrase " + snowman + "\n");
    const auto key = WriteInFolder("key", "a good passphrase\n");
    // The name has 25 characters, one over the limit. The 5000 characters also exceed the
    // passphrase limit of 448, but reading stops at 4096 first, so the status is UnreadableInput
    // and not RefusedByChecks.
    std::vector<FailureCase> cases = {
        {{"ids", "add", "Dave"}, "short\n", ExitStatus::RefusedByChecks, "Passphrase length"},
        {{"ids", "add", std::string(25, 'N')}, "a good passphrase\n", ExitStatus::RefusedByChecks, "at most 24"},
        {{"ids", "add", "Da\nve"}, "a good passphrase\n", ExitStatus::RefusedByChecks, "line break"},
        {{"ids", "add", "Dave"}, std::string(5000, 'p') + "\n", ExitStatus::UnreadableInput, "longer than 4096"},
        {{"encrypt", "--passphrase-file", key}, std::string(19501, 'x'), ExitStatus::TooLong, "19500"},
    };
    // These cases fail in the conversion from UTF-8, so they apply only where the platform
    // converts. A name that does not fit is reported with its character, a passphrase only in
    // general terms.
    if (kPlatformConvertsText) {
        // Identifications and passphrases stay in Windows-1252: the begin line names one, the key digests the other.
        cases.insert(cases.end(), {
            {{"encrypt", "--passphrase-file", unconvertible}, "hello\n", ExitStatus::UnreadableInput, "unconvertible"},
            {{"ids", "add", "\xD0\x91ob"}, "a good passphrase\n", ExitStatus::UnreadableInput,
             "NAME: the character U+0411 is not in Windows-1252"},
            {{"ids", "add", "Dave"}, "passphrase " + snowman + "\n", ExitStatus::UnreadableInput,
             "the passphrase is not valid UTF-8 or holds a character that Windows-1252 lacks"},
            {{"ids", "add", "Dave", "--passphrase-file", unconvertible}, "", ExitStatus::UnreadableInput,
             "unconvertible"},
        });
    }
    for (const auto& c : cases) {
        const CliResult result = Run(c.arguments, c.input);
        ExpectFailure(result, c);
        // Neither the code point nor the character itself may appear, since either would reveal
        // part of a passphrase.
        EXPECT_EQ(result.err.find("U+2603"), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find(snowman), std::string::npos) << result.err;
        // The data folder is also where the two key files were written, so it is not empty and the
        // check goes by name.
        for (const char* name : {"sgnypt.mvd", "regwins.mvd", "prefs.mvd", "source.mvd", "encrypted.mvd"}) {
            EXPECT_FALSE(std::filesystem::exists(dataFolder / name)) << name << " after " << c.messagePart;
        }
    }
}

TEST_F(StoreCommandsTest, ANameOf24CharactersServesEveryCommand) {
    // This is the longest name allowed; 25 characters are refused in the test above.
    const std::string name(24, 'N');
    ASSERT_EQ(Run({"ids", "add", name}, "a good passphrase\n").status, 0);
    EXPECT_EQ(Run({"ids"}).out, Output(name + "\n"));
    EXPECT_EQ(Run({"encrypt", "--to", name}, "hello\n").status, 0);
    EXPECT_EQ(Run({"ids", "remove", name}).status, 0);
}

TEST_F(StoreCommandsTest, GeneratedPassphrasesHave56CharactersOfTheCodePage) {
    const CliResult first = Run({"genpass"});
    const CliResult second = Run({"genpass"});
    ASSERT_EQ(first.status, 0);
    ASSERT_TRUE(first.out.ends_with(kNewline));
    const std::string line = first.out.substr(0, first.out.size() - kNewline.size());
    // In UTF-8 some characters take more than one byte, so the length is counted after converting
    // back to Windows-1252, where each takes one.
    const std::string passphrase = kPlatformConvertsText ? Utf8ToWindows1252(line) : line;
    EXPECT_EQ(passphrase.size(), 56u);
    // Two runs must not give the same passphrase, which a fixed starting value for the generator
    // would cause.
    EXPECT_NE(first.out, second.out);
    EXPECT_EQ(Run({"genpass", "--raw"}).out.size(), 56 + kNewline.size()) << "56 bytes and the line end";
}

}  // namespace
}  // namespace mv
