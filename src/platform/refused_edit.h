#pragma once
// An edit of another program's text widget that the program refused: some
// take an edit over the accessibility bus, answer that it went well and
// change nothing (Firefox, Chromium and Thunderbird were measured so, where
// GTK and Qt programs take it). There the text goes in as its user would put
// it: selected, and pasted over. The write-back that asked for the edit reads
// the widget back afterwards as after any edit, so a paste that did not
// take is found there too.

#include <functional>
#include <string_view>

#include "platform/platform.h"

namespace mv {

// What the paste replaces: the widget's whole text, selected first by
// select-all; or the selection that the widget holds now.
enum class PasteScope { WholeText, Selection };

// Runs `edit`, which edits `window` and says whether the widget took it;
// where it did not, pastes `text` into `window` over `scope`: the user's
// clipboard saved whole first, the text put on the clipboard, the keys sent,
// and the user's clipboard put back (Clipboard::RestoreClipboard waits, where
// the platform must, until the program has fetched the pasted text). Nothing
// is pasted when `window` does not have the keyboard focus, where the keys
// would go into another window, or when the user's clipboard cannot be saved
// or the text written there. True when the edit took or the paste was sent;
// nothing tells whether the program took the paste.
bool EditOrPaste(Platform& platform, WindowHandle window, std::string_view text, PasteScope scope,
                 const std::function<bool()>& edit);

}  // namespace mv
