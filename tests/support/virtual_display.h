#pragma once
// A virtual X display of the test's own (Xvfb on a display number that the
// server picks free), so that desktop tests never need or touch a real
// display. The environment then names it, with a UTF-8 locale and no
// accessibility bus or settings daemon for GTK to wait for.

#include <string>
#include <sys/types.h>
#include <vector>

namespace mv::test {

class VirtualDisplay {
public:
    // Starts Xvfb with one screen of `width` × `height`; throws
    // std::runtime_error when it does not start.
    VirtualDisplay(int width, int height);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    // Ends the server that this object started, and nothing else.
    ~VirtualDisplay();

    const std::string& Name() const { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};

// Runs a program found on PATH with `arguments` and waits for it; its exit
// status, or -1. For tools such as xdotool, on the display that DISPLAY names.
int RunTool(const std::vector<std::string>& arguments);

}  // namespace mv::test
