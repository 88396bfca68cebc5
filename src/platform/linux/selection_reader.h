#pragma once
// One target of another program's CLIPBOARD, asked by our window and read
// whole, by INCR when the owner sends it in chunks.

#include <vector>

#include "platform/linux/clipboard_connection.h"
#include "platform/platform.h"

namespace mv::x11 {

enum class Answer { Given, Refused, Silent };

struct Fetched {
    Answer answer = Answer::Silent;
    ClipboardFormat data;  // when given: the target, its type, item size and bytes
};

// Asks the owner for `target` and waits at most `timeout` for each of its
// answers (its notification, then each INCR chunk): an owner that keeps
// sending is waited for however large the data. Silent when it stops.
Fetched FetchTarget(Connection& connection, Atom target, Clock::duration timeout);

// The atoms of a TARGETS answer, read from its 32-bit items.
std::vector<Atom> AtomsOf(const ClipboardFormat& answer);

}  // namespace mv::x11
