#pragma once
// Reading a block that a mail program has handled. Mail programs quote a
// reply line by line ("> ", ">> ", "> > ", "| ", with or without the space),
// re-break long lines at another width, add blanks at line ends or starts,
// indent a pasted block, and change the line ends. None of that touches the
// armour alphabet, so the armour text survives as the alphabet characters
// between the version mark and the end line.
//
// The decryption falls back on these readings only when the block as written
// gives nothing whole: a block that the writer produced is always read as
// written, so its result never depends on this file.

#include <string>
#include <string_view>
#include <vector>

namespace mv {

// For every begin line in `capturedText` that is followed by a version mark
// and an end line (one or two spaces before its last asterisks), in order: the
// block rewritten as the writer lays it out (no identification named), its
// armour text being every armour-alphabet character between the line break
// after the version mark and the end line. Empty when the text holds no such
// block.
std::vector<std::string> NormalisedBlocks(std::string_view capturedText);

// Whether a decrypted working file's text holds its envelope whole: the start
// marker and, after it, the envelope's end line (the end marker three times).
// A block damaged on the way decrypts to a text that lacks one of them.
bool EnvelopeIsWhole(std::string_view decryptedText);

}  // namespace mv
