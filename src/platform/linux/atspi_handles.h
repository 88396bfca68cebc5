#pragma once
// The handles that other programs' windows get: odd numbers ((n << 1) | 1,
// n counting from 1), so that they never equal 0 or a pointer to one of our
// own widgets. A handle names an accessible object, or a top-level X window
// where no object stands for it; the same object always gets the same handle.

#include <map>
#include <variant>

#include "platform/linux/atspi_call.h"
#include "platform/linux/x11_top_levels.h"
#include "platform/platform.h"

namespace mv::atspi {

using x11::Window;
using Target = std::variant<Accessible, Window>;

class HandleTable {
public:
    WindowHandle HandleOf(const Accessible& object);
    WindowHandle HandleOf(Window window);
    // nullptr for a handle this table did not give, or for an X window.
    AtspiAccessible* ObjectOf(WindowHandle handle) const;
    // 0 for a handle this table did not give, or for an object.
    Window XWindowOf(WindowHandle handle) const;

private:
    WindowHandle Add(Target target);

    std::map<WindowHandle, Target> targets_;
    std::map<AtspiAccessible*, WindowHandle> objectHandles_;
    std::map<Window, WindowHandle> windowHandles_;
    std::uintptr_t count_ = 0;
};

}  // namespace mv::atspi
