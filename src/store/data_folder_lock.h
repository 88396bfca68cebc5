#pragma once
// The data folder's lock: one exclusive lock per data folder, shared by every
// Marrowvane that uses it, held while a data file is loaded, changed and saved
// (and by the desktop program while its working files are in use), so that no
// run loses another's change. It is the lock file marrowvane.lock in the data
// folder, held with flock on Linux and LockFileEx on Windows; the system
// releases it when its holder ends, however it ends.
//
// Within one process the lock is reentrant: a save that takes it while its
// caller already holds it for the same folder goes on at once.

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "common/io_error.h"

namespace mv {

inline constexpr std::string_view kLockFileName = "marrowvane.lock";
// How long a run waits for another to finish before it gives up.
inline constexpr std::chrono::milliseconds kDataFolderLockWait{3000};

// The data folder cannot hold its lock file: it does not exist, or it cannot
// be written. The message says so in a sentence for the user.
class DataFolderUnusable : public IoError {
public:
    DataFolderUnusable(const std::filesystem::path& folder, std::error_code cause);
};

// Another Marrowvane held the lock for the whole wait.
class DataFolderBusy : public std::runtime_error {
public:
    DataFolderBusy() : std::runtime_error("the data folder is in use by another Marrowvane") {}
};

class DataFolderLock {
public:
    // Waits up to `wait` for the lock of `dataFolder`. Throws DataFolderBusy
    // when it stays held, DataFolderUnusable when the folder is missing or
    // cannot be written, IoError when a link or non-regular file is at the
    // lock file's name.
    explicit DataFolderLock(const std::filesystem::path& dataFolder,
                            std::chrono::milliseconds wait = kDataFolderLockWait);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    std::filesystem::path folder_;
};

}  // namespace mv
