#include "platform/linux/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace mv {

std::string InstanceLockPath(std::string_view name, std::string_view display) {
    // A display name such as ":0.0" or "host:1" becomes part of a file name.
    std::string displayPart(display.empty() ? "nodisplay" : display);
    for (char& c : displayPart)
        if (c == '/') c = '_';
    const std::string file = std::string(name) + "-" + displayPart + ".instance";
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && std::filesystem::path(runtime).is_absolute()) return (std::filesystem::path(runtime) / file).string();
    // /tmp is shared by every user: the user id keeps one user's lock from another's.
    return "/tmp/" + std::to_string(::getuid()) + "-" + file;
}

InstanceLock::~InstanceLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool InstanceLock::Acquire(std::string_view name, std::string_view display) {
    if (descriptor_ >= 0) return true;
    const std::string path = InstanceLockPath(name, display);
    // O_NOFOLLOW: in /tmp another user could have put a link at the name.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return false;
    }
    descriptor_ = descriptor;
    return true;
}

}  // namespace mv
