#include "platform/linux/x11_clipboard.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <future>

#include "platform/linux/latin1.h"
#include "platform/linux/selection_owner.h"
#include "platform/linux/selection_reader.h"
#include "platform/linux/clipboard_connection.h"
#include "platform/linux/x11_property.h"

#include <X11/Xatom.h>

namespace mv {
namespace {

using x11::Answer;
using x11::ClipboardAtoms;

// The text targets in the order of preference.
std::vector<Atom> TextTargets(const ClipboardAtoms& atoms) { return {atoms.utf8String, atoms.plainUtf8, XA_STRING}; }

std::string TextOf(const ClipboardFormat& target) {
    return target.format == XA_STRING ? x11::Latin1ToUtf8(target.bytes) : target.bytes;
}

ClipboardContents ServedText(const ClipboardAtoms& atoms, std::string_view text) {
    const std::string utf8(text);
    return {{static_cast<std::uint32_t>(atoms.utf8String), utf8, static_cast<std::uint32_t>(atoms.utf8String), 8},
            {static_cast<std::uint32_t>(atoms.plainUtf8), utf8, static_cast<std::uint32_t>(atoms.plainUtf8), 8},
            {static_cast<std::uint32_t>(atoms.text), utf8, static_cast<std::uint32_t>(atoms.utf8String), 8},
            {XA_STRING, x11::Utf8ToLatin1(text), XA_STRING, 8}};
}

// Targets that mean something only to their owner, or only at the moment
// they are asked: kept, they would lie when served again.
bool OnlyTheOwnersTarget(const ClipboardAtoms& atoms, Atom target) {
    return target == None || target == atoms.timestamp || target == atoms.targets || target == atoms.multiple ||
           target == atoms.saveTargets || target == atoms.deleteTarget || target == atoms.gtkTextBuffer;
}

}  // namespace

X11Clipboard::X11Clipboard() : connection_(std::make_unique<x11::Connection>()) {
    if (!connection_->Open()) return;
    owner_ = std::make_unique<x11::SelectionOwner>(*connection_);
    connection_->OnEveryEvent([owner = owner_.get()](const XEvent& event) { owner->Handle(event); });
    wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake_ < 0) return;
    thread_ = std::thread([this] { Serve(); });
}

X11Clipboard::~X11Clipboard() {
    if (thread_.joinable()) {
        OnThread<bool>(
            [this] {
                HandToClipboardManager();
                return true;
            },
            false);
        {
            const std::lock_guard lock(guard_);
            stopping_ = true;
        }
        eventfd_write(wake_, 1);
        thread_.join();
    }
    if (wake_ >= 0) close(wake_);
    owner_.reset();
}

void X11Clipboard::Serve() {
    for (;;) {
        std::deque<std::function<void()>> work;
        {
            const std::lock_guard lock(guard_);
            if (stopping_) return;
            work.swap(work_);
        }
        for (const auto& step : work) step();
        owner_->DropStalledTransfers();
        // Stalled transfers are looked at now and then; otherwise only events wake us.
        const std::chrono::milliseconds timeout = owner_->TransfersUnderWay() ? std::chrono::milliseconds(1000)
                                                                              : std::chrono::milliseconds(-1);
        connection_->Idle(timeout, wake_);
        eventfd_t ignored = 0;
        eventfd_read(wake_, &ignored);
    }
}

bool X11Clipboard::TextAwaitsFetch() const { return textSet_ && owner_->Owns() && !owner_->TextFetched(); }

// The clipboard manager's convention (freedesktop.org): SAVE_TARGETS asked
// of CLIPBOARD_MANAGER, with the targets to keep in the named property; the
// manager fetches them from us and answers once it holds them all.
void X11Clipboard::HandToClipboardManager() {
    const ClipboardAtoms& atoms = connection_->atoms();
    Display* display = connection_->display();
    const ClipboardContents served = owner_->Served();
    if (served.empty() || XGetSelectionOwner(display, atoms.clipboardManager) == None) return;
    std::string targets;
    for (const ClipboardFormat& target : served)
        targets.append(reinterpret_cast<const char*>(&target.format), sizeof(target.format));
    x11::WriteProperty(display, connection_->window(), atoms.handOver, XA_ATOM, 32, targets.data(), targets.size());
    XConvertSelection(display, atoms.clipboardManager, atoms.saveTargets, atoms.handOver, connection_->window(),
                      connection_->ServerTime());
    connection_->WaitFor(std::chrono::steady_clock::now() + kClipboardFormatTimeout, [&](const XEvent& event) {
        return event.type == SelectionNotify && event.xselection.requestor == connection_->window() &&
               event.xselection.selection == atoms.clipboardManager;
    });
}

template <typename Result>
Result X11Clipboard::OnThread(std::function<Result()> work, Result failed) {
    if (!thread_.joinable()) return failed;
    // Flushed before the caller goes on: what it asked for is done on the server too.
    std::packaged_task<Result()> task([this, &work] {
        Result result = work();
        XFlush(connection_->display());
        return result;
    });
    std::future<Result> result = task.get_future();
    {
        const std::lock_guard lock(guard_);
        work_.emplace_back([&task] { task(); });
    }
    eventfd_write(wake_, 1);
    return result.get();
}

bool X11Clipboard::EmptyClipboard() {
    return OnThread<bool>(
        [this] {
            textSet_ = false;
            return owner_->Take({});
        },
        false);
}

bool X11Clipboard::SetClipboardText(std::string_view text) {
    return OnThread<bool>(
        [this, text] {
            textSetAt_ = std::chrono::steady_clock::now();
            textSet_ = owner_->Take(ServedText(connection_->atoms(), text));
            return textSet_;
        },
        false);
}

std::optional<std::string> X11Clipboard::ClipboardText() {
    return OnThread<std::optional<std::string>>(
        [this]() -> std::optional<std::string> {
            const std::vector<Atom> targets = TextTargets(connection_->atoms());
            if (owner_->Owns()) {
                for (const Atom target : targets)
                    if (const ClipboardFormat* served = owner_->Find(target)) return TextOf(*served);
                return std::nullopt;
            }
            if (XGetSelectionOwner(connection_->display(), connection_->atoms().clipboard) == None)
                return std::nullopt;
            for (const Atom target : targets) {
                const x11::Fetched fetched = x11::FetchTarget(*connection_, target, kClipboardFormatTimeout);
                if (fetched.answer == Answer::Given) return TextOf(fetched.data);
                if (fetched.answer == Answer::Silent) return std::nullopt;
            }
            return std::nullopt;
        },
        std::nullopt);
}

std::optional<ClipboardContents> X11Clipboard::SaveClipboard() {
    return OnThread<std::optional<ClipboardContents>>(
        [this]() -> std::optional<ClipboardContents> {
            const ClipboardAtoms& atoms = connection_->atoms();
            if (owner_->Owns()) return owner_->Served();
            if (XGetSelectionOwner(connection_->display(), atoms.clipboard) == None) return ClipboardContents{};
            const x11::Fetched listed = x11::FetchTarget(*connection_, atoms.targets, kClipboardFormatTimeout);
            if (listed.answer == Answer::Silent) return std::nullopt;
            // An owner that lists nothing may still give text when asked for it.
            std::vector<Atom> targets =
                listed.answer == Answer::Given ? x11::AtomsOf(listed.data) : TextTargets(atoms);
            ClipboardContents saved;
            for (const Atom target : targets) {
                if (OnlyTheOwnersTarget(atoms, target)) continue;
                if (std::any_of(saved.begin(), saved.end(), [&](const ClipboardFormat& kept) {
                        return kept.format == target;
                    }))
                    continue;
                x11::Fetched fetched = x11::FetchTarget(*connection_, target, kClipboardFormatTimeout);
                if (fetched.answer == Answer::Silent) return std::nullopt;
                // A target listed and then refused has nothing to keep.
                if (fetched.answer == Answer::Given) saved.push_back(std::move(fetched.data));
            }
            return saved;
        },
        std::nullopt);
}

void X11Clipboard::AwaitRequestsStop() {
    const x11::Clock::time_point end = x11::Clock::now() + kClipboardFetchTimeout;
    const auto requestOrLoss = [this](const XEvent& event) {
        return event.type == SelectionRequest || !owner_->Owns();
    };
    while (owner_->Owns() && x11::Clock::now() < end &&
           connection_->WaitFor(std::min(end, x11::Clock::now() + kClipboardQuietTime), requestOrLoss)) {
    }
}

bool X11Clipboard::RestoreClipboard(const ClipboardContents& contents) {
    return OnThread<bool>(
        [this, &contents] {
            // The target program asks for the pasted text in its own time: the
            // user's clipboard put back before it did would be pasted instead.
            if (TextAwaitsFetch())
                connection_->WaitFor(textSetAt_ + kClipboardFetchTimeout,
                                     [this](const XEvent&) { return !TextAwaitsFetch(); });
            if (textSet_ && owner_->Owns() && owner_->TextFetched()) AwaitRequestsStop();
            textSet_ = false;
            if (contents.empty()) {
                owner_->GiveUp();
                return true;
            }
            return owner_->Take(contents);
        },
        false);
}

}  // namespace mv
