// The data folder's lock between processes: a held lock makes others wait and
// give up, and it dies with its holder, however that ends.

#include "store/data_folder_lock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "store/settings.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using std::chrono::milliseconds;

// A child process that holds the lock of `folder` until it is killed.
pid_t HoldLockInChild(const std::filesystem::path& folder) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t child = test::StartChild([&]() -> int {
        const DataFolderLock lock(folder);
        if (write(ready[1], "x", 1) != 1) return 1;
        for (;;) pause();
    });
    char signal;
    const bool started = read(ready[0], &signal, 1) == 1;
    close(ready[0]);
    close(ready[1]);
    return started ? child : -1;
}

TEST(DataFolderLock, AHeldLockMakesOthersGiveUpAndDiesWithItsHolder) {
    test::TempDir dir;
    const pid_t holder = HoldLockInChild(dir.path());
    ASSERT_GT(holder, 0);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(DataFolderLock(dir.path(), milliseconds(300)), DataFolderBusy);
    EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(300)) << "it waited before giving up";

    test::KillChild(holder);
    EXPECT_NO_THROW(DataFolderLock(dir.path(), milliseconds(300)));
}

TEST(DataFolderLock, ASaveUnderTheCallersLockGoesOnAtOnce) {
    test::TempDir dir;
    const DataFolderLock held(dir.path());
    const DataFolderLock again(dir.path() / ".", milliseconds(0));
    Settings().ParmUpdate(dir.path());
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.mvd"));
}

}  // namespace
}  // namespace mv
