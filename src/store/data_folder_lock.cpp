#include "store/data_folder_lock.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "common/data_file_open.h"
#include "common/io_error.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

namespace mv {

namespace {

constexpr std::chrono::milliseconds kRetryInterval{20};

std::string UnusableFolderSentence(const std::filesystem::path& folder, std::error_code cause) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) return "The data folder " + folder.string() + " does not exist.";
    return "The data folder " + folder.string() + " cannot be written: " + PlainReason(cause) + ".";
}

#ifdef _WIN32

using LockHandle = HANDLE;

LockHandle OpenLockFile(const std::filesystem::path& folder, const std::filesystem::path& path) {
    RefuseLinkOrFolderAt(path);
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) throw DataFolderUnusable(folder, LastWindowsCause());
    return handle;
}

bool TryLock(LockHandle handle, const std::filesystem::path& lockFile) {
    // The zeroed structure sets the offset to 0 and the length is one byte: all processes must
    // lock this same range to exclude each other. The byte need not exist, so an empty file will
    // do.
    OVERLAPPED whole{};
    if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole) != 0) return true;
    if (GetLastError() == ERROR_LOCK_VIOLATION) return false;
    throw IoError(lockFile, "cannot lock", LastWindowsCause());
}

void Release(LockHandle handle) { CloseHandle(handle); }

#else

using LockHandle = int;

LockHandle OpenLockFile(const std::filesystem::path& folder, const std::filesystem::path& path) {
    try {
        return OpenDataFile(path, DataFileAccess::Write);
    } catch (const IoError& error) {
        if (error.cause()) throw DataFolderUnusable(folder, error.cause());
        throw;  // a link or a non-regular file at the name
    }
}

bool TryLock(LockHandle descriptor, const std::filesystem::path& lockFile) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    // A lock held elsewhere and a signal both count as "not yet"; the constructor's loop then
    // checks its deadline and tries again.
    if (errno == EWOULDBLOCK || errno == EINTR) return false;
    throw IoError(lockFile, "cannot lock", LastErrnoCause());
}

// Closing the descriptor releases the lock.
void Release(LockHandle descriptor) { ::close(descriptor); }

#endif

struct HeldLock {
    LockHandle handle;
    int holders;
};

// One name for every spelling of a folder ("data", "./data/", a link to it).
std::filesystem::path FolderKey(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path key = std::filesystem::weakly_canonical(std::filesystem::absolute(folder), error);
    if (error) key = std::filesystem::absolute(folder).lexically_normal();
    // A trailing separator leaves an empty file name: "data/" becomes "data" here, so both
    // spellings find the same entry.
    return key.has_filename() ? key : key.parent_path();
}

// The locks this process holds, by folder.
std::mutex heldMutex;
std::map<std::filesystem::path, HeldLock> held;

}  // namespace

DataFolderUnusable::DataFolderUnusable(const std::filesystem::path& folder, std::error_code cause)
    : IoError(folder, Sentence{UnusableFolderSentence(folder, cause)}, cause) {}

DataFolderLock::DataFolderLock(const std::filesystem::path& dataFolder, std::chrono::milliseconds wait)
    : folder_(FolderKey(dataFolder)) {
    // Held through the wait too, so no second thread opens the file for itself; that separate lock
    // would conflict with this process's own.
    const std::lock_guard guard(heldMutex);
    if (const auto found = held.find(folder_); found != held.end()) {
        ++found->second.holders;
        return;
    }
    const std::filesystem::path lockFile = folder_ / kLockFileName;
    const LockHandle handle = OpenLockFile(folder_, lockFile);
    try {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (!TryLock(handle, lockFile)) {
            if (std::chrono::steady_clock::now() >= deadline) throw DataFolderBusy();
            std::this_thread::sleep_for(kRetryInterval);
        }
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the handle is closed here.
        Release(handle);
        throw;
    }
    held.emplace(folder_, HeldLock{handle, 1});
}

DataFolderLock::~DataFolderLock() {
    const std::lock_guard guard(heldMutex);
    const auto found = held.find(folder_);
    // A nested lock on one folder takes the count from 1 to 2 and back; the outer one brings it to
    // 0.
    if (--found->second.holders == 0) {
        Release(found->second.handle);
        held.erase(found);
    }
}

}  // namespace mv
