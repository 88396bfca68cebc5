#pragma once
// CLIPBOARD owned by our window: the targets it serves, each with its type,
// item size and bytes, answered to every requestor until another program
// takes the selection. Data larger than a request goes by INCR, each
// transfer at its requestor's pace; a transfer under way goes on to its end
// when the selection changes hands. TARGETS, TIMESTAMP and MULTIPLE (several
// targets in one request, as clipboard managers ask) are answered for every
// ownership.

#include <memory>
#include <vector>

#include "platform/linux/clipboard_connection.h"
#include "platform/platform.h"

namespace mv::x11 {

class SelectionOwner {
public:
    explicit SelectionOwner(Connection& connection) : connection_(connection) {}

    // Takes CLIPBOARD to serve `targets`; false, and nothing served, when the
    // server gives it to another program.
    bool Take(ClipboardContents targets);
    // Lets CLIPBOARD go, when we hold it.
    void GiveUp();
    bool Owns() const { return owns_; }
    // What we serve; empty when we do not own the selection.
    ClipboardContents Served() const;
    // The served target `target`; nullptr when it is not served.
    const ClipboardFormat* Find(Atom target) const;
    // True once a requestor has been handed one of the text targets since
    // the last Take: a program has pasted what we serve.
    bool TextFetched() const { return textFetched_; }

    // Requests, the loss of the selection, and the progress of transfers.
    void Handle(const XEvent& event);
    // Drops the transfers whose requestor stopped taking the chunks.
    void DropStalledTransfers();
    bool TransfersUnderWay() const { return !transfers_.empty(); }

private:
    struct Transfer {
        Window requestor;
        Atom property;
        std::shared_ptr<const ClipboardFormat> data;
        std::size_t sent = 0;
        bool isText = false;
        Clock::time_point lastProgress;
    };

    void Answer(const XSelectionRequestEvent& request);
    // Writes the answer to `target` into the requestor's property; false when
    // the target is not served.
    bool WriteTarget(const XSelectionRequestEvent& request, Atom property);
    // MULTIPLE: each pair of target and property in the requestor's
    // property answered, a refused one's property set to None.
    bool WriteMultiple(const XSelectionRequestEvent& request);
    void Continue(Transfer& transfer);
    bool IsText(Atom target) const;
    void Forget();

    Connection& connection_;
    bool owns_ = false;
    Time ownedSince_ = 0;
    // Shared with the transfers that may outlive the ownership.
    std::vector<std::shared_ptr<const ClipboardFormat>> served_;
    bool textFetched_ = false;
    std::vector<Transfer> transfers_;
};

}  // namespace mv::x11
