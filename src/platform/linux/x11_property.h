#pragma once
// Window properties as the clipboard keeps their data: items of 8, 16 or 32
// bits packed in the machine's order, 4 bytes for each 32-bit item, whereas
// Xlib hands 32-bit items over as longs.

#include <cstddef>
#include <optional>
#include <string>

#include <X11/Xlib.h>

namespace mv::x11 {

struct Property {
    Atom type = None;
    int itemBits = 8;
    std::string bytes;
};

// The whole property of `window`; deleted once read when `remove`. nullopt
// when it cannot be read; type None when the window has no such property.
std::optional<Property> ReadProperty(Display* display, Window window, Atom property, bool remove);

// Writes `size` bytes, whole items of `itemBits`, as a property of `window`,
// replacing what it held.
void WriteProperty(Display* display, Window window, Atom property, Atom type, int itemBits, const char* bytes,
                   std::size_t size);

}  // namespace mv::x11
