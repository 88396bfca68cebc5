// Saves that fail half way must leave the previous data files whole and
// loadable, and must report the failure.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <sys/resource.h>

#include "common/file_io.h"
#include "common/safe_write.h"
#include "store/passphrase_store.h"
#include "store/registered_windows.h"
#include "store/settings.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "table_fixtures.h"

namespace mv {
namespace {

// The three outcomes have distinct values, so a save that throws the wrong kind of exception is
// told apart from one that reports an I/O error.
enum ChildOutcome { kReportedIoError = 10, kReportedSuccess = 11, kOtherError = 12 };

// Runs `save` in a child process that may write files of at most `limitBytes`
// (writes beyond fail with EFBIG instead of killing it) and returns how the
// save ended there.
int SaveWithFileSizeLimit(rlim_t limitBytes, const std::function<void()>& save) {
    return test::RunInChild([&] {
        // SIGXFSZ ends a process by default. It is ignored before the limit takes effect, so the
        // failed write comes back to the save as an error it can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are both lowered. The limit belongs to the process, so setting it in
        // the child leaves the test's own writes unlimited.
        const rlimit limit{limitBytes, limitBytes};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return kOtherError;
        try {
            save();
        } catch (const IoError&) {
            // This must come before the catch-all, which would otherwise turn the expected failure
            // into kOtherError.
            return kReportedIoError;
        } catch (...) {
            return kOtherError;
        }
        return kReportedSuccess;
    });
}

// The order of a directory_iterator is unspecified, so the names are sorted to allow comparison
// with a fixed list.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FailedSaveTest, ASaveCutShortByAFullDiskKeepsTheOldFiles) {
    test::TempDir dir;
    const std::string storeKey(kDefaultStoreKey);
    PassphraseStore store(dir.path(), storeKey);
    const PassphraseTable oldTable = test::TableWithRows({{"Alice", "alice passphrase"}});
    store.SaveGrid(oldTable);
    Settings oldSettings;
    oldSettings.lastSaveFolder = "C:\\Old\\";
    oldSettings.ParmUpdate(dir.path());
    WriteInstalledRegisteredWindows(dir.path());
    // The order here, store, settings, window list, is what the indexes 0 to 2 below rely on.
    const std::vector<std::string> oldBytes = {ReadFile(dir / "sgnypt.mvd"), ReadFile(dir / "prefs.mvd"),
                                               ReadFile(dir / "regwins.mvd")};

    // Each new file is far larger than the limit of 100 bytes.
    PassphraseTable bigTable = test::TableWithRows(std::vector<test::Row>(50, {"Bob", "bob's long passphrase"}));
    Settings bigSettings;
    // The folder name alone, 300 characters, is three times the limit.
    bigSettings.lastSaveFolder = std::string(300, 'F');
    RegisteredWindows bigList;
    // 50 names of 15 characters make 750 characters, even without separators.
    bigList.entries.assign(50, "SomeWindowClass");

    EXPECT_EQ(SaveWithFileSizeLimit(100, [&] { PassphraseStore(dir.path(), storeKey).SaveGrid(bigTable); }),
              kReportedIoError);
    EXPECT_EQ(SaveWithFileSizeLimit(100, [&] { bigSettings.ParmUpdate(dir.path()); }), kReportedIoError);
    EXPECT_EQ(SaveWithFileSizeLimit(100, [&] { bigList.Save(dir.path()); }), kReportedIoError);

    // The exact list catches a leftover under whatever name. The lock file belongs in it, because
    // it stays in the folder after a save.
    EXPECT_EQ(FileNames(dir.path()), (std::vector<std::string>{"marrowvane.lock", "prefs.mvd", "regwins.mvd", "sgnypt.mvd"}))
        << "no temporary file is left behind";
    EXPECT_EQ(ReadFile(dir / "sgnypt.mvd"), oldBytes[0]);
    EXPECT_EQ(ReadFile(dir / "prefs.mvd"), oldBytes[1]);
    EXPECT_EQ(ReadFile(dir / "regwins.mvd"), oldBytes[2]);

    PassphraseTable loaded;
    store.LoadGrid(loaded);
    test::ExpectSameTable(loaded, oldTable);
    Settings settings;
    EXPECT_FALSE(settings.PgmStart(dir.path()).Found());
    EXPECT_EQ(settings.lastSaveFolder, "C:\\Old\\");
    RegisteredWindows list;
    list.Load(dir.path());
    EXPECT_EQ(list.entries.size(), 6u);

    // The same saves without the limit succeed: the limit was the only obstacle.
    EXPECT_EQ(SaveWithFileSizeLimit(RLIM_INFINITY, [&] { bigList.Save(dir.path()); }), kReportedSuccess);
    // The list still holds the six old entries, so equality also shows that Load replaces entries
    // instead of appending.
    list.Load(dir.path());
    EXPECT_EQ(list.entries, bigList.entries);
}

TEST(FailedSaveTest, ASealedSaveCutShortKeepsTheOldSealedStore) {
    test::TempDir dir;
    PassphraseStore store(dir.path(), std::string(kDefaultStoreKey), kLeastArgon2idCost);
    PassphraseTable oldTable = test::TableWithRows({{"Alice", "alice passphrase"}});
    oldTable.lock = {true, "old password", true};
    store.SaveGrid(oldTable);
    const std::string oldBytes = ReadFile(dir / "sgnypt.mvd");

    PassphraseTable bigTable = test::TableWithRows(std::vector<test::Row>(50, {"Bob", "bob's long passphrase"}));
    bigTable.lock = {true, "new password", true};
    EXPECT_EQ(SaveWithFileSizeLimit(static_cast<rlim_t>(oldBytes.size()) + 10, [&] { store.SaveGrid(bigTable); }),
              kReportedIoError);

    EXPECT_EQ(FileNames(dir.path()), (std::vector<std::string>{"marrowvane.lock", "sgnypt.mvd"}));
    EXPECT_EQ(ReadFile(dir / "sgnypt.mvd"), oldBytes);
    PassphraseTable loaded;
    ASSERT_TRUE(store.LoadSealedGrid(loaded, "old password"));
    test::ExpectSameTable(loaded, oldTable);
}

// The writer fails after it has put content into the temporary, so there is a partial file to
// remove. Its own exception must reach the caller.
TEST(FailedSaveTest, AWriterThatFailsLeavesTheOldFileAndNoTemporary) {
    test::TempDir dir;
    WriteFile(dir / "prefs.mvd", "old content");
    const auto failingWriter = [](const std::filesystem::path& temporary) {
        WriteFile(temporary, "half of the new");
        throw std::runtime_error("stopped half way");
    };
    EXPECT_THROW(ReplaceFileSafely(dir / "prefs.mvd", failingWriter), std::runtime_error);
    EXPECT_EQ(ReadFile(dir / "prefs.mvd"), "old content");
    // No lock file appears here, unlike after the saves above: ReplaceFileSafely is called
    // directly and leaves none.
    EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"prefs.mvd"});

    // A missing parent folder is reported, not created.
    EXPECT_THROW(WriteFileSafely(dir / "no such folder" / "prefs.mvd", "new"), IoError);
}

// A save is reported under the file's own name, never its temporary's; a
// folder that takes no new files answers "no such file" (Linux's /proc, and
// Wine on such a folder), which is no reason the user can act on.
TEST(FailedSaveTest, AFailedSaveNamesTheFileAndTheRealReason) {
    test::TempDir dir;
    const struct {
        std::filesystem::path target;
        std::string reason;
    } cases[] = {
        {dir / "no such folder" / "letter.txt", "its folder does not exist"},
        {"/proc/letter.txt", "access is denied (it may be read-only, or you may lack the rights to it)"},
    };
    for (const auto& c : cases) {
        try {
            WriteFileSafely(c.target, "the message");
            ADD_FAILURE() << "saved " << c.target;
        } catch (const IoError& error) {
            EXPECT_EQ(std::string(error.what()), c.target.string() + ": cannot be written: " + c.reason);
        }
    }
}

}  // namespace
}  // namespace mv
