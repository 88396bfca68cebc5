#include "platform/linux/x11_property.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace mv::x11 {

std::optional<Property> ReadProperty(Display* display, Window window, Atom property, bool remove) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units: this asks for all of it.
    if (XGetWindowProperty(display, window, property, 0, 0x1fffffff, remove ? True : False, AnyPropertyType,
                           &type, &format, &items, &after, &data) != Success)
        return std::nullopt;
    Property read{type, format != 0 ? format : 8, {}};
    if (format == 32) {
        const auto* longs = reinterpret_cast<const long*>(data);
        read.bytes.resize(items * 4);
        for (unsigned long item = 0; item < items; ++item) {
            const auto value = static_cast<std::uint32_t>(longs[item]);
            std::memcpy(read.bytes.data() + item * 4, &value, 4);
        }
    } else if (data != nullptr) {
        read.bytes.assign(reinterpret_cast<const char*>(data), items * static_cast<unsigned long>(format) / 8);
    }
    if (data != nullptr) XFree(data);
    return read;
}

void WriteProperty(Display* display, Window window, Atom property, Atom type, int itemBits, const char* bytes,
                   std::size_t size) {
    const std::size_t itemBytes = static_cast<std::size_t>(itemBits) / 8;
    const int items = static_cast<int>(size / itemBytes);
    static const char kNothing = 0;
    if (itemBits != 32) {
        XChangeProperty(display, window, property, type, itemBits, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(size > 0 ? bytes : &kNothing), items);
        return;
    }
    std::vector<long> longs(static_cast<std::size_t>(items) + 1);
    for (int item = 0; item < items; ++item) {
        std::uint32_t value = 0;
        std::memcpy(&value, bytes + static_cast<std::size_t>(item) * 4, 4);
        longs[static_cast<std::size_t>(item)] = static_cast<long>(value);
    }
    XChangeProperty(display, window, property, type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(longs.data()), items);
}

}  // namespace mv::x11
