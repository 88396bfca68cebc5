#pragma once
// Reading a block that a mail program has handled. Mail programs quote a
// reply line by line ("> ", ">> ", "> > ", "| ", with or without the space),
// re-break long lines at another width, fill paragraphs (splitting the begin,
// version and end lines, or joining them with their neighbours), move quote
// marks to the ends of lines, add blanks at line ends or starts, indent a
// pasted block, and change the line ends; pagers mark wrapped lines with "+".
// Only the last touches the armour alphabet, so the armour text survives as
// the alphabet characters between the version and the end line, less those
// marks (block_shape.h finds the block, armour_candidates.h reads its armour).
//
// The decryption falls back on these readings only when the block as written
// gives nothing whole: a block that the writer produced is always read as
// written, so its result never depends on this file.

#include <string>
#include <string_view>
#include <vector>

namespace mv {

// For every classic block found in `capturedText` by its shape, in order, and
// for each of its armour candidates in turn: the block rewritten as the writer
// lays it out (no identification named). Empty when the text holds no classic
// block. Sealed blocks are read from the same readings (sealed_block.h).
std::vector<std::string> NormalisedBlocks(std::string_view capturedText);

}  // namespace mv
