#include "support/accessibility_session.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/child_process.h"
#include "support/environment.h"

namespace mv::test {
namespace {

using namespace std::chrono_literals;

pid_t StartWithOutput(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
    return StartChild([&]() -> int {
        // A test that dies takes the session's programs with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int log = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        ExecOnPath(arguments);
    });
}

// Terminated first, so that it can tidy up; killed when it does not end.
void EndProgram(pid_t program) {
    kill(program, SIGTERM);
    for (int tries = 0; tries < 50; ++tries) {
        if (waitpid(program, nullptr, WNOHANG) == program) return;
        std::this_thread::sleep_for(100ms);
    }
    KillChild(program);
}

// The address in gdbus's answer "('unix:path=...,guid=...',)".
std::string QuotedPart(const std::string& answer) {
    const std::size_t first = answer.find('\'');
    const std::size_t last = answer.rfind('\'');
    if (first == std::string::npos || last <= first) return {};
    return answer.substr(first + 1, last - first - 1);
}

}  // namespace

AccessibilitySession::AccessibilitySession() {
    display_ = std::make_unique<VirtualDisplay>(1280, 1024);
    const std::filesystem::path run = Folder() / "run";
    std::filesystem::create_directories(run);
    std::filesystem::permissions(run, std::filesystem::perms::owner_all);
    for (const char* folder : {"home", "config", "data", "cache"}) std::filesystem::create_directories(Folder() / folder);
    SetEnvironment("XDG_RUNTIME_DIR", run.c_str());
    SetEnvironment("HOME", (Folder() / "home").c_str());
    SetEnvironment("XDG_CONFIG_HOME", (Folder() / "config").c_str());
    SetEnvironment("XDG_DATA_HOME", (Folder() / "data").c_str());
    SetEnvironment("XDG_CACHE_HOME", (Folder() / "cache").c_str());
    const std::string bus = "unix:path=" + (run / "bus").string();
    SetEnvironment("DBUS_SESSION_BUS_ADDRESS", bus.c_str());
    UnsetEnvironment("NO_AT_BRIDGE");
    UnsetEnvironment("AT_SPI_BUS_ADDRESS");
    SetEnvironment("GTK_MODULES", "gail:atk-bridge");
    SetEnvironment("GNOME_ACCESSIBILITY", "1");
    SetEnvironment("QT_ACCESSIBILITY", "1");
    SetEnvironment("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    SetEnvironment("QT_QPA_PLATFORM", "xcb");

    Start({"dbus-daemon", "--session", "--address=" + bus, "--nofork", "--nopidfile"});
    if (!WaitUntil(10s, [&] { return std::filesystem::exists(run / "bus"); }))
        throw std::runtime_error("the session bus did not start");
    Start({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"});
    std::string address;
    WaitUntil(10s, [&] {
        address = QuotedPart(OutputOf({"gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                                       "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"}));
        return !address.empty();
    });
    if (address.empty()) throw std::runtime_error("the accessibility bus did not start");
    OutputOf({"gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus", "--method",
              "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", "IsEnabled", "<true>"});
    Start({"openbox"});
    if (!WaitUntil(10s, [&] {
            return OutputOf({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") != std::string::npos;
        }))
        throw std::runtime_error("the window manager did not start");
    // Qt run as root joins the bus only when the root window names it. Set
    // while the window manager is connected: a server that has no client
    // left resets, and forgets the root's properties.
    RunTool({"xprop", "-root", "-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS", address});
}

AccessibilitySession::~AccessibilitySession() {
    for (auto program = started_.rbegin(); program != started_.rend(); ++program) EndProgram(*program);
}

pid_t AccessibilitySession::Start(const std::vector<std::string>& arguments) {
    const std::string name = std::filesystem::path(arguments.front()).filename().string();
    const pid_t program = StartWithOutput(arguments, Folder() / (name + ".log"));
    started_.push_back(program);
    return program;
}

void AccessibilitySession::End(pid_t program) {
    std::erase(started_, program);
    EndProgram(program);
}

std::string AccessibilitySession::OutputOf(const std::vector<std::string>& arguments) const {
    const std::filesystem::path output = Folder() / "tool-output";
    std::filesystem::remove(output);
    const pid_t tool = StartChild([&]() -> int {
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int null = open("/dev/null", O_WRONLY);
        dup2(file, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        ExecOnPath(arguments);
    });
    if (WaitForChild(tool).status != 0) return {};
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace mv::test
