#include "support/child_process.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mv::test {

pid_t StartChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child != 0) return child;
    int status = kChildThrew;
    try {
        status = body();
    } catch (...) {
    }
    _exit(status);
}

ChildEnd WaitForChild(pid_t child) {
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return {};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}

void KillChild(pid_t child) {
    kill(child, SIGKILL);
    WaitForChild(child);
}

void ExecOnPath(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

int RunInChild(const std::function<int()>& body) {
    return WaitForChild(StartChild(body)).status;
}

}  // namespace mv::test
