#pragma once
// The clipboard on X11: CLIPBOARD (never PRIMARY, which programs do not keep
// up to date), read from its owner and owned by us to serve what we put
// there. On a connection and a thread of its own, so that requests are
// answered while the caller's main loop waits in a call.
//
// - ClipboardText takes UTF8_STRING, else text/plain;charset=utf-8 (its
//   CR LF kept as the owner gave it), else STRING (Latin-1); what we serve
//   ourselves is answered from memory.
// - SetClipboardText serves the text as UTF8_STRING, STRING, TEXT and
//   text/plain;charset=utf-8; EmptyClipboard takes the selection with no
//   text, so that the next copy of any program is seen as new. Both return
//   false when the server gives the selection to another program.
// - SaveClipboard keeps every target with its type and item size, but those
//   that only mean something to the owner (TIMESTAMP, TARGETS, MULTIPLE,
//   SAVE_TARGETS, DELETE, GTK's in-process text-buffer contents); each target
//   is given kClipboardFormatTimeout to arrive, and each INCR chunk as long.
// - RestoreClipboard serves the saved targets until another program copies;
//   an empty saving lets the selection go.
// The data lives in this process: when it ends, what we serve is handed to
// the desktop's clipboard manager where one runs, as GTK's programs do;
// without one, it is gone with the process.

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/platform.h"

namespace mv {

namespace x11 {
class Connection;
class SelectionOwner;
}  // namespace x11

// How long RestoreClipboard waits, after a SetClipboardText, for a program to
// fetch the text: the time a window has to answer, since a paste is the
// target window's answer to our keys. Counted from the SetClipboardText.
inline constexpr std::chrono::milliseconds kClipboardFetchTimeout = kWindowAnswerTimeout;
// A paste may ask for the text more than once (Chromium asks for TARGETS and
// the text, then again from its page's process, and drops the paste when the
// clipboard changed between): the text is served until the requests have
// stopped this long, and at most kClipboardFetchTimeout longer.
inline constexpr std::chrono::milliseconds kClipboardQuietTime{300};

class X11Clipboard : public Clipboard {
public:
    // Connects to the display that DISPLAY names; without one, every call fails.
    X11Clipboard();
    X11Clipboard(const X11Clipboard&) = delete;
    X11Clipboard& operator=(const X11Clipboard&) = delete;
    // Hands what we serve to the clipboard manager, waiting for it at most
    // kClipboardFormatTimeout.
    ~X11Clipboard() override;

    bool EmptyClipboard() override;
    bool SetClipboardText(std::string_view text) override;
    std::optional<std::string> ClipboardText() override;
    std::optional<ClipboardContents> SaveClipboard() override;
    // After a SetClipboardText, first waits until a program has fetched the
    // text (the target's paste), at most kClipboardFetchTimeout from it, or
    // until another program has copied; then until no request has come for
    // kClipboardQuietTime.
    bool RestoreClipboard(const ClipboardContents& contents) override;

private:
    // Runs `work` on the clipboard's thread and waits for its result.
    template <typename Result>
    Result OnThread(std::function<Result()> work, Result failed);
    void Serve();
    void HandToClipboardManager();
    // We still serve the text of the last SetClipboardText, and no program has fetched it.
    bool TextAwaitsFetch() const;
    // Serves on until no program has asked anything for kClipboardQuietTime.
    void AwaitRequestsStop();

    std::unique_ptr<x11::Connection> connection_;
    std::unique_ptr<x11::SelectionOwner> owner_;
    // On the clipboard's thread only.
    bool textSet_ = false;
    std::chrono::steady_clock::time_point textSetAt_;

    std::mutex guard_;
    std::deque<std::function<void()>> work_;  // under guard, as is the one below
    bool stopping_ = false;
    int wake_ = -1;
    std::thread thread_;
};

}  // namespace mv
