#include "platform/linux/x11_connection.h"

#include <X11/Xlib.h>

#include <map>
#include <mutex>

namespace mv {
namespace {

// The connections of ours and the first error each has had since its last
// SyncErrors. The handler is process-wide and called on the thread that met
// the error; errors of other connections (GDK's) go to the handler before ours.
struct ErrorRecord {
    std::mutex lock;
    std::map<Display*, int> firstError;
    XErrorHandler previous = nullptr;
};

ErrorRecord& Errors() {
    static ErrorRecord record;
    return record;
}

int RecordError(Display* display, XErrorEvent* error) {
    ErrorRecord& record = Errors();
    XErrorHandler previous = nullptr;
    {
        const std::lock_guard<std::mutex> guard(record.lock);
        const auto found = record.firstError.find(display);
        if (found != record.firstError.end()) {
            if (found->second == 0) found->second = error->error_code;
            return 0;
        }
        previous = record.previous;
    }
    return previous != nullptr ? previous(display, error) : 0;
}

void InstallHandlerOnce() {
    static std::once_flag installed;
    std::call_once(installed, [] { Errors().previous = XSetErrorHandler(RecordError); });
}

}  // namespace

void EnableX11Threads() { XInitThreads(); }

X11Connection::X11Connection() {
    InstallHandlerOnce();
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr) return;
    const std::lock_guard<std::mutex> guard(Errors().lock);
    Errors().firstError[display_] = 0;
}

// Unrecorded before closing, with nothing left unanswered, so that another
// connection that gets the same address starts with a record of its own.
X11Connection::~X11Connection() {
    if (display_ == nullptr) return;
    SyncErrors();
    {
        const std::lock_guard<std::mutex> guard(Errors().lock);
        Errors().firstError.erase(display_);
    }
    XCloseDisplay(display_);
}

unsigned long X11Connection::Root() const { return DefaultRootWindow(display_); }

int X11Connection::SyncErrors() {
    XSync(display_, False);
    const std::lock_guard<std::mutex> guard(Errors().lock);
    int& first = Errors().firstError[display_];
    const int code = first;
    first = 0;
    return code;
}

}  // namespace mv
