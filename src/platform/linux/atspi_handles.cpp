#include "platform/linux/atspi_handles.h"

namespace mv::atspi {

// libatspi keeps one AtspiAccessible per object of a program, so the
// pointer, held by the table, names the object for as long as the table lives.
WindowHandle HandleTable::HandleOf(const Accessible& object) {
    if (!object) return 0;
    const auto known = objectHandles_.find(object.get());
    if (known != objectHandles_.end()) return known->second;
    const WindowHandle handle = Add(object);
    objectHandles_.emplace(object.get(), handle);
    return handle;
}

WindowHandle HandleTable::HandleOf(Window window) {
    if (window == 0) return 0;
    const auto known = windowHandles_.find(window);
    if (known != windowHandles_.end()) return known->second;
    const WindowHandle handle = Add(window);
    windowHandles_.emplace(window, handle);
    return handle;
}

AtspiAccessible* HandleTable::ObjectOf(WindowHandle handle) const {
    const auto found = targets_.find(handle);
    if (found == targets_.end()) return nullptr;
    const Accessible* object = std::get_if<Accessible>(&found->second);
    return object != nullptr ? object->get() : nullptr;
}

Window HandleTable::XWindowOf(WindowHandle handle) const {
    const auto found = targets_.find(handle);
    if (found == targets_.end()) return 0;
    const Window* window = std::get_if<Window>(&found->second);
    return window != nullptr ? *window : 0;
}

WindowHandle HandleTable::Add(Target target) {
    const WindowHandle handle = (++count_ << 1) | 1;
    targets_.emplace(handle, std::move(target));
    return handle;
}

}  // namespace mv::atspi
