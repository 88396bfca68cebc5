#pragma once
// A desktop session of the test's own in which other programs' widgets can be
// read through the accessibility bus: a virtual display with a window
// manager (openbox), a session bus, the accessibility bus on it, and folders
// for the programs' settings. The environment then names them all, with the
// variables that make GTK and Qt programs join the bus. The programs it
// starts, and only those, end with it.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"
#include "support/virtual_display.h"

namespace mv::test {

class AccessibilitySession {
public:
    // Throws std::runtime_error when a part of the session does not start.
    AccessibilitySession();
    AccessibilitySession(const AccessibilitySession&) = delete;
    AccessibilitySession& operator=(const AccessibilitySession&) = delete;
    ~AccessibilitySession();

    const std::filesystem::path& Folder() const { return folder_.path(); }

    // Starts a program found on PATH in the session; its process id. Its
    // output goes to a log in the session's folder.
    pid_t Start(const std::vector<std::string>& arguments);
    // Ends a program that Start started, and waits for its end.
    void End(pid_t program);

    // What a tool writes on its standard output; empty when it fails.
    std::string OutputOf(const std::vector<std::string>& arguments) const;

private:
    TempDir folder_;
    std::unique_ptr<VirtualDisplay> display_;
    std::vector<pid_t> started_;
};

// Calls `ready` until it is true or `limit` has passed; its last answer.
template <typename Ready>
bool WaitUntil(std::chrono::milliseconds limit, Ready&& ready) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

}  // namespace mv::test
