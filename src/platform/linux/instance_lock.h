#pragma once
// One running copy per user and display: a lock file in the user's runtime
// folder ($XDG_RUNTIME_DIR, else /tmp with the user id in the name), named
// after the program and the display, held with flock for the process's life.
// The system releases it when the process ends, however it ends.

#include <string>
#include <string_view>

namespace mv {

class InstanceLock {
public:
    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // False when another process holds the lock of `name` on `display`, or
    // the lock file cannot be opened.
    bool Acquire(std::string_view name, std::string_view display);

private:
    int descriptor_ = -1;
};

// The lock file of `name` on `display`, for the user running this process.
std::string InstanceLockPath(std::string_view name, std::string_view display);

}  // namespace mv
