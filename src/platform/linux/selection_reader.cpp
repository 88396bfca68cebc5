#include "platform/linux/selection_reader.h"

#include <cstring>

#include <X11/Xatom.h>

namespace mv::x11 {
namespace {

struct Property {
    Atom type = None;
    int itemBits = 8;
    std::string bytes;
};

// The whole property, its 32-bit items packed as 4 bytes each (Xlib hands
// them over as longs); deleted once read when `remove`.
std::optional<Property> ReadProperty(Connection& connection, Atom property, bool remove) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units: this asks for all of it.
    if (XGetWindowProperty(connection.display(), connection.window(), property, 0, 0x1fffffff, remove ? True : False,
                           AnyPropertyType, &type, &format, &items, &after, &data) != Success)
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

}  // namespace

Fetched FetchTarget(Connection& connection, Atom target, Clock::duration timeout) {
    Display* display = connection.display();
    const ClipboardAtoms& atoms = connection.atoms();
    const Atom property = atoms.transfer;
    XDeleteProperty(display, connection.window(), property);
    XConvertSelection(display, atoms.clipboard, target, property, connection.window(), CurrentTime);
    Atom given = None;
    const bool notified = connection.WaitFor(Clock::now() + timeout, [&](const XEvent& event) {
        if (event.type != SelectionNotify || event.xselection.requestor != connection.window() ||
            event.xselection.selection != atoms.clipboard || event.xselection.target != target)
            return false;
        given = event.xselection.property;
        return true;
    });
    if (!notified) return {};
    if (given == None) return {Answer::Refused, {}};
    std::optional<Property> first = ReadProperty(connection, given, true);
    // A property that is not there: the owner said it wrote and did not.
    if (!first || first->type == None) return {Answer::Refused, {}};
    if (first->type != atoms.incr) return {Answer::Given, {static_cast<std::uint32_t>(target), std::move(first->bytes),
                                                           static_cast<std::uint32_t>(first->type), first->itemBits}};
    // INCR: deleting the size asked for the first chunk; each deletion of a
    // chunk asks for the next; an empty chunk ends the data.
    XFlush(display);
    Fetched fetched{Answer::Given, {static_cast<std::uint32_t>(target), {}, 0, 8}};
    for (;;) {
        const bool arrived = connection.WaitFor(Clock::now() + timeout, [&](const XEvent& event) {
            return event.type == PropertyNotify && event.xproperty.window == connection.window() &&
                   event.xproperty.atom == given && event.xproperty.state == PropertyNewValue;
        });
        if (!arrived) return {};
        std::optional<Property> chunk = ReadProperty(connection, given, true);
        if (!chunk) return {};
        XFlush(display);
        if (chunk->bytes.empty()) return fetched;
        fetched.data.type = static_cast<std::uint32_t>(chunk->type);
        fetched.data.itemBits = chunk->itemBits;
        fetched.data.bytes += chunk->bytes;
    }
}

std::vector<Atom> AtomsOf(const ClipboardFormat& answer) {
    std::vector<Atom> atoms;
    if (answer.itemBits != 32) return atoms;
    for (std::size_t at = 0; at + 4 <= answer.bytes.size(); at += 4) {
        std::uint32_t value = 0;
        std::memcpy(&value, answer.bytes.data() + at, 4);
        atoms.push_back(value);
    }
    return atoms;
}

}  // namespace mv::x11
