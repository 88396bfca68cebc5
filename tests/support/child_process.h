#pragma once
// Test code run in a forked child process (POSIX): for what must not happen
// in the test's own process, such as a file-size limit, a lock held by
// another process, a run that may block, or a program started by exec.

#include <functional>
#include <string>
#include <vector>
#include <sys/types.h>

namespace mv::test {

// The exit status of a child whose body threw.
inline constexpr int kChildThrew = 125;

// How a child process ended: its exit status, or -1 when a signal ended it;
// and the largest resident set it reached, in KiB.
struct ChildEnd {
    int status = -1;
    long peakKiB = 0;
};

// Forks a child that runs `body` and exits with the status it returns (or
// kChildThrew), without returning into the test or running its exit handlers.
// The caller must wait for the child, by WaitForChild or KillChild.
pid_t StartChild(const std::function<int()>& body);

ChildEnd WaitForChild(pid_t child);

// Kills the child at once and waits for its end.
void KillChild(pid_t child);

// Replaces the calling (child) process by a program found on PATH; exits
// with 127 when it cannot be started.
[[noreturn]] void ExecOnPath(const std::vector<std::string>& arguments);

// Runs `body` in a child and returns the child's exit status, or -1 when a
// signal ended it.
int RunInChild(const std::function<int()>& body);

}  // namespace mv::test
