#pragma once
// An edit of another program's text widget that the program refused: some
// take an edit over the accessibility bus, answer that it went well and
// change nothing (Firefox, Chromium and Thunderbird were measured so, where
// GTK and Qt programs take it). There the text goes in as its user would put
// it: selected, and pasted over. The write-back that asked for the edit reads
// the widget back afterwards as after any edit, so a paste that did not
// take is found there too.

#include <chrono>
#include <functional>
#include <string_view>

#include "platform/platform.h"

namespace mv {

// What the paste replaces: the widget's whole text, selected first by
// select-all; or the selection that the widget holds now.
enum class PasteScope { WholeText, Selection };

// How long a program is given to show a paste it fetched (Chromium was
// measured slowest, at 73 ms), and how often it is read meanwhile.
inline constexpr std::chrono::milliseconds kPasteShowTime{2000};
inline constexpr std::chrono::milliseconds kPasteReadInterval{20};
// How long the widget must keep the keyboard focus before the paste's keys.
inline constexpr std::chrono::milliseconds kFocusSettleTime{150};

// Runs `edit`, which puts `text` into `window` over `scope` and says whether
// the widget took it; where it did not, pastes `text` there: the user's
// clipboard saved whole first, the text put on the clipboard, the keys sent,
// the user's clipboard put back (Clipboard::RestoreClipboard waits, where
// the platform must, until the program has fetched the pasted text), and the
// widget read until it shows the paste, at most kPasteShowTime, so that the
// caller's read-back finds it done. A window without the keyboard focus (the
// display window's Return comes from one of ours) gets it back first, and
// must keep it kFocusSettleTime; nothing is pasted when it does not, where
// the keys would go into another window; when the selection scope finds no selection; or when the
// user's clipboard cannot be saved or the text written there. True when the edit took or the
// paste was sent; only the read-back tells whether the program took the
// paste.
bool EditOrPaste(Platform& platform, WindowHandle window, std::string_view text, PasteScope scope,
                 const std::function<bool()>& edit);

}  // namespace mv
