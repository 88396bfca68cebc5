#include "platform/linux/selection_reader.h"

#include <cstring>

#include <X11/Xatom.h>

#include "platform/linux/x11_property.h"

namespace mv::x11 {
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
    std::optional<Property> first = ReadProperty(connection.display(), connection.window(), given, true);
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
        std::optional<Property> chunk = ReadProperty(connection.display(), connection.window(), given, true);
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
