#include "support/process_memory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace mv::test {

std::string WritableMemory(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    const int memory = open(("/proc/" + std::to_string(pid) + "/mem").c_str(), O_RDONLY);
    if (memory < 0) return {};
    std::string image;
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range, permissions;
        fields >> range >> permissions;
        if (permissions.size() < 2 || permissions[0] != 'r' || permissions[1] != 'w') continue;
        const std::size_t dash = range.find('-');
        const std::uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
        const std::uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        std::string region(end - start, '\0');
        const ssize_t read = pread(memory, region.data(), region.size(), static_cast<off_t>(start));
        if (read > 0) image.append(region, 0, static_cast<std::size_t>(read));
    }
    close(memory);
    return image;
}

Channel::Channel() : toTest{-1, -1}, toProgram{-1, -1} {
    if (pipe(toTest) != 0 || pipe(toProgram) != 0) throw std::runtime_error("no pipe for the channel");
}

Channel::~Channel() {
    for (int fd : {toTest[0], toTest[1], toProgram[0], toProgram[1]})
        if (fd >= 0) close(fd);
}

void Channel::CloseBoth(int& first, int& second) {
    close(std::exchange(first, -1));
    close(std::exchange(second, -1));
}

bool Channel::Send(int fd, char signal) { return write(fd, &signal, 1) == 1; }

char Channel::Receive(int fd) {
    char signal = 0;
    return read(fd, &signal, 1) == 1 ? signal : '\0';
}

}  // namespace mv::test
