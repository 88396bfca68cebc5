#include "platform/linux/selection_owner.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <X11/Xatom.h>

#include "platform/linux/x11_property.h"

namespace mv::x11 {

bool SelectionOwner::Take(ClipboardContents targets) {
    Display* display = connection_.display();
    const Time now = connection_.ServerTime();
    XSetSelectionOwner(display, connection_.atoms().clipboard, connection_.window(), now);
    if (XGetSelectionOwner(display, connection_.atoms().clipboard) != connection_.window()) {
        Forget();
        return false;
    }
    owns_ = true;
    ownedSince_ = now;
    textFetched_ = false;
    served_.clear();
    for (ClipboardFormat& target : targets)
        served_.push_back(std::make_shared<const ClipboardFormat>(std::move(target)));
    return true;
}

void SelectionOwner::GiveUp() {
    if (!owns_) return;
    XSetSelectionOwner(connection_.display(), connection_.atoms().clipboard, None, connection_.ServerTime());
    Forget();
}

void SelectionOwner::Forget() {
    owns_ = false;
    served_.clear();
}

ClipboardContents SelectionOwner::Served() const {
    ClipboardContents contents;
    for (const auto& target : served_) contents.push_back(*target);
    return contents;
}

const ClipboardFormat* SelectionOwner::Find(Atom target) const {
    for (const auto& served : served_)
        if (served->format == target) return served.get();
    return nullptr;
}

bool SelectionOwner::IsText(Atom target) const {
    const ClipboardAtoms& atoms = connection_.atoms();
    return target == atoms.utf8String || target == atoms.plainUtf8 || target == XA_STRING || target == atoms.text;
}

void SelectionOwner::Handle(const XEvent& event) {
    const ClipboardAtoms& atoms = connection_.atoms();
    if (event.type == SelectionClear && event.xselectionclear.window == connection_.window() &&
        event.xselectionclear.selection == atoms.clipboard) {
        Forget();
    } else if (event.type == SelectionRequest && event.xselectionrequest.owner == connection_.window()) {
        Answer(event.xselectionrequest);
    } else if (event.type == PropertyNotify && event.xproperty.state == PropertyDelete) {
        // The requestor took the last chunk: the next one may go.
        for (Transfer& transfer : transfers_) {
            if (transfer.requestor != event.xproperty.window || transfer.property != event.xproperty.atom) continue;
            Continue(transfer);
            break;
        }
        std::erase_if(transfers_, [](const Transfer& transfer) { return !transfer.data; });
    }
}

void SelectionOwner::Answer(const XSelectionRequestEvent& request) {
    // Requestors older than ICCCM 2 name no property: the target is its name.
    const Atom property = request.property != None ? request.property : request.target;
    const bool answered = owns_ && request.selection == connection_.atoms().clipboard &&
                          (request.target == connection_.atoms().multiple ? WriteMultiple(request)
                                                                          : WriteTarget(request, property));
    XEvent notify{};
    notify.xselection.type = SelectionNotify;
    notify.xselection.display = request.display;
    notify.xselection.requestor = request.requestor;
    notify.xselection.selection = request.selection;
    notify.xselection.target = request.target;
    notify.xselection.property = answered ? property : None;
    notify.xselection.time = request.time;
    XSendEvent(connection_.display(), request.requestor, False, NoEventMask, &notify);
    XFlush(connection_.display());
}

bool SelectionOwner::WriteTarget(const XSelectionRequestEvent& request, Atom property) {
    Display* display = connection_.display();
    const ClipboardAtoms& atoms = connection_.atoms();
    if (request.target == atoms.targets) {
        std::vector<char> list;
        const auto add = [&](Atom atom) {
            const auto value = static_cast<std::uint32_t>(atom);
            list.insert(list.end(), reinterpret_cast<const char*>(&value), reinterpret_cast<const char*>(&value) + 4);
        };
        add(atoms.targets);
        add(atoms.timestamp);
        add(atoms.multiple);
        for (const auto& served : served_) add(served->format);
        WriteProperty(display, request.requestor, property, XA_ATOM, 32, list.data(), list.size());
        return true;
    }
    if (request.target == atoms.timestamp) {
        const auto since = static_cast<std::uint32_t>(ownedSince_);
        WriteProperty(display, request.requestor, property, XA_INTEGER, 32, reinterpret_cast<const char*>(&since), 4);
        return true;
    }
    const auto served = std::find_if(served_.begin(), served_.end(),
                                     [&](const auto& target) { return target->format == request.target; });
    if (served == served_.end()) return false;
    const ClipboardFormat& data = **served;
    if (data.bytes.size() <= connection_.MaxChunkBytes()) {
        WriteProperty(display, request.requestor, property, data.type, data.itemBits, data.bytes.data(),
                      data.bytes.size());
        if (IsText(request.target)) textFetched_ = true;
        return true;
    }
    // INCR: the size announced, then a chunk after each deletion of the property.
    XSelectInput(display, request.requestor, PropertyChangeMask);
    const auto size = static_cast<std::uint32_t>(std::min<std::size_t>(data.bytes.size(), UINT32_MAX));
    WriteProperty(display, request.requestor, property, atoms.incr, 32, reinterpret_cast<const char*>(&size), 4);
    transfers_.push_back({request.requestor, property, *served, 0, IsText(request.target), Clock::now()});
    return true;
}

bool SelectionOwner::WriteMultiple(const XSelectionRequestEvent& request) {
    if (request.property == None) return false;
    Display* display = connection_.display();
    std::optional<Property> pairs = ReadProperty(display, request.requestor, request.property, false);
    if (!pairs || pairs->itemBits != 32) return false;
    for (std::size_t at = 0; at + 8 <= pairs->bytes.size(); at += 8) {
        std::uint32_t target = 0;
        std::uint32_t property = 0;
        std::memcpy(&target, pairs->bytes.data() + at, 4);
        std::memcpy(&property, pairs->bytes.data() + at + 4, 4);
        XSelectionRequestEvent single = request;
        single.target = target;
        if (target == connection_.atoms().multiple || property == None || !WriteTarget(single, property)) {
            const std::uint32_t none = None;
            std::memcpy(pairs->bytes.data() + at + 4, &none, 4);
        }
    }
    WriteProperty(display, request.requestor, request.property, connection_.atoms().atomPair, 32,
                  pairs->bytes.data(), pairs->bytes.size());
    return true;
}

void SelectionOwner::Continue(Transfer& transfer) {
    Display* display = connection_.display();
    const ClipboardFormat& data = *transfer.data;
    const std::size_t left = data.bytes.size() - transfer.sent;
    // Whole items only: a chunk of 16- or 32-bit items may not split one.
    const std::size_t chunk = std::min(left, connection_.MaxChunkBytes() / 4 * 4);
    WriteProperty(display, transfer.requestor, transfer.property, data.type, data.itemBits,
                  data.bytes.data() + transfer.sent, chunk);
    transfer.sent += chunk;
    transfer.lastProgress = Clock::now();
    if (chunk > 0) return;
    // The empty chunk that ends the transfer is written.
    if (transfer.isText && owns_ && std::find(served_.begin(), served_.end(), transfer.data) != served_.end())
        textFetched_ = true;
    const Window requestor = transfer.requestor;
    transfer.data.reset();
    const bool another = std::any_of(transfers_.begin(), transfers_.end(), [&](const Transfer& other) {
        return other.data && other.requestor == requestor;
    });
    if (!another) XSelectInput(display, requestor, NoEventMask);
    XFlush(display);
}

void SelectionOwner::DropStalledTransfers() {
    const auto stalled = Clock::now() - kClipboardFormatTimeout;
    for (Transfer& transfer : transfers_) {
        if (transfer.lastProgress >= stalled) continue;
        transfer.data.reset();
        XSelectInput(connection_.display(), transfer.requestor, NoEventMask);
    }
    std::erase_if(transfers_, [](const Transfer& transfer) { return !transfer.data; });
}

}  // namespace mv::x11
