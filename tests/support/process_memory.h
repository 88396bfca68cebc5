#pragma once
// Reading another process's memory (Linux), for the tests that look for
// secrets a process should no longer hold; and a one-byte channel between a
// test and the child process it watches.

#include <sys/types.h>

#include <string>

namespace mv::test {

// The writable memory of process `pid`: heap, stacks, data, and the locked
// pages of secrets. Read-only mappings (code and constants) are left out.
std::string WritableMemory(pid_t pid);

// One byte each way between the test and a child process.
struct Channel {
    Channel();
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    // Each side keeps only its own ends, so that either one's end shows the other at once.
    void KeepTestEnds() { CloseBoth(toTest[1], toProgram[0]); }
    void KeepProgramEnds() { CloseBoth(toTest[0], toProgram[1]); }
    static void CloseBoth(int& first, int& second);
    static bool Send(int fd, char signal);
    // The byte sent, or '\0' when the other side ended.
    static char Receive(int fd);
    int toTest[2];
    int toProgram[2];
};

}  // namespace mv::test
