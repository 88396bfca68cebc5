#include "support/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <csignal>
#include <unistd.h>

#include <stdexcept>

#include "support/child_process.h"
#include "support/environment.h"

namespace mv::test {

VirtualDisplay::VirtualDisplay(int width, int height) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = StartChild([&]() -> int {
        close(pipeEnds[0]);
        // A test that dies takes its display with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        // Never reset: a reset, as the last client leaves, refuses a client
        // that connects meanwhile.
        ExecOnPath({"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-noreset", "-screen", "0", screen, "-nolisten",
                    "tcp"});
    });
    close(pipeEnds[1]);
    // Xvfb writes the display number it took once it accepts clients.
    std::string number;
    pollfd ready{pipeEnds[0], POLLIN, 0};
    char digit = 0;
    while (poll(&ready, 1, 10000) == 1 && read(pipeEnds[0], &digit, 1) == 1 && digit != '\n') number += digit;
    close(pipeEnds[0]);
    if (number.empty()) {
        KillChild(server_);
        throw std::runtime_error("Xvfb did not start");
    }
    name_ = ":" + number;
    SetEnvironment("DISPLAY", name_.c_str());
    SetEnvironment("LANG", "C.UTF-8");
    SetEnvironment("LC_ALL", "C.UTF-8");
    SetEnvironment("GDK_BACKEND", "x11");
    SetEnvironment("NO_AT_BRIDGE", "1");
    SetEnvironment("GSETTINGS_BACKEND", "memory");
    SetEnvironment("GIO_USE_VFS", "local");
}

// Terminated rather than killed, so that the server removes its lock file.
VirtualDisplay::~VirtualDisplay() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    WaitForChild(server_);
}

int RunTool(const std::vector<std::string>& arguments) {
    return WaitForChild(StartChild([&]() -> int { ExecOnPath(arguments); })).status;
}

}  // namespace mv::test
