#include "store/new_installation.h"

#include <gtest/gtest.h>

#include "common/io_error.h"
#include "store/passphrase_store.h"
#include "store/registered_windows.h"
#include "store/settings.h"
#include "support/temp_dir.h"
#include "table_fixtures.h"

namespace mv {
namespace {

TEST(NewInstallationTest, TheFilesLoadBackAsAFreshStartReplacingWhatWasThere) {
    test::TempDir dir;
    // An installation in use: a filled, locked store and changed settings.
    PassphraseStore store(dir.path(), std::string(kDefaultStoreKey));
    PassphraseTable used = test::TableWithRows({{"Alice", "alice's mutual passphrase"}});
    used.lock = {true, "Lock Word"};
    store.SaveGrid(used);
    Settings changed;
    changed.plusButtonDown = true;
    changed.lastSaveFolder = "C:\\Mail\\";
    changed.windowLeft = 7;
    changed.ParmUpdate(dir.path());

    WriteNewInstallation(dir.path());

    // The target starts with the old rows and lock, so a load that skipped something would leave a
    // visible difference.
    PassphraseTable loaded = used;
    store.LoadGrid(loaded);
    test::ExpectSameTable(loaded, PassphraseTable{});
    EXPECT_EQ(loaded.RowCount(), 7u);
    EXPECT_EQ(loaded.Cell(kHeadingRow, kIdentificationColumn), kIdentificationHeading);
    EXPECT_EQ(loaded.Cell(kHeadingRow, kPassphraseColumn), kPassphraseHeading);

    Settings read = changed;
    // The delay was not among the changed values, so it is altered here in memory and must be
    // overwritten by the load.
    read.delayText = "4";
    EXPECT_FALSE(read.PgmStart(dir.path()).Found());
    const Settings defaults;
    EXPECT_EQ(read.preferenceFlags, defaults.preferenceFlags);
    EXPECT_EQ(read.delayText, defaults.delayText);
    EXPECT_EQ(read.plusButtonDown, defaults.plusButtonDown);
    EXPECT_EQ(read.identificationOption, defaults.identificationOption);
    EXPECT_EQ(read.browserOption, defaults.browserOption);
    EXPECT_EQ(read.lastSaveFolder, defaults.lastSaveFolder);
    EXPECT_EQ(read.windowLeft, defaults.windowLeft);
    EXPECT_EQ(read.windowTop, defaults.windowTop);

    RegisteredWindows windows;
    windows.Load(dir.path());
    std::vector<std::string> standard;
    for (const StandardEntry& entry : kStandardEntries) standard.emplace_back(entry.entry);
    // Vector equality checks the order of the entries as well as their text.
    EXPECT_EQ(windows.entries, standard);

    // Four entries: the three data files and the lock.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 4) << "no other file than the lock";
}

TEST(NewInstallationTest, AMissingFolderIsAnError) {
    test::TempDir dir;
    EXPECT_THROW(WriteNewInstallation(dir / "missing"), IoError);
}

// A folder that the command-line tool began holds only the store: the rest
// is added and the store stays as it was; an empty folder gets all three,
// the store under the key it was given.
TEST(NewInstallationTest, CompletingAddsOnlyTheMissingFilesAndKeepsTheStore) {
    test::TempDir dir;
    const std::string key = "a site's own store key";
    PassphraseStore store(dir.path(), key);
    const PassphraseTable begun = test::TableWithRows({{"Alice", "alice's mutual passphrase"}});
    store.SaveGrid(begun);

    CompleteInstallation(dir.path(), key);

    PassphraseTable loaded;
    store.LoadGrid(loaded);
    test::ExpectSameTable(loaded, begun);
    Settings read;
    EXPECT_FALSE(read.PgmStart(dir.path()).Found()) << "a whole prefs.mvd";
    RegisteredWindows windows;
    windows.Load(dir.path());
    EXPECT_EQ(windows.entries.size(), std::size(kStandardEntries) + std::size(kLinuxDesktopEntries))
        << "the Linux desktop program's list";

    test::TempDir empty;
    CompleteInstallation(empty.path(), key);
    PassphraseTable fresh = begun;
    PassphraseStore(empty.path(), key).LoadGrid(fresh);
    test::ExpectSameTable(fresh, PassphraseTable{});
}

}  // namespace
}  // namespace mv
