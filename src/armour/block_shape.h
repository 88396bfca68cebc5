#pragma once
// Finding a message block by its shape, as a re-wrapping program may have left
// it: the words of the begin line, the version and the words of the end line,
// with any run of white space, line breaks and quote marks (">", "|") between
// the words instead of the single spaces and line breaks that the writer put,
// and a word broken where a pager or terminal wrapped the line (with or
// without a "+" mark).
// A program that fills paragraphs splits these lines or joins them with their
// neighbours; a quoting program puts its marks at the starts or ends of lines.
//
// The version is recognised by its shape ("V", then three groups of three
// digits separated by points), not by its number, so a block of any version
// is found; which layout it has is its reader's business.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

struct BlockRegion {
    // The version's number, "003.007.000" for the classic form.
    std::string versionNumber;
    // Offsets into the searched text: the armour lies in [armourBegin,
    // armourEnd), right after the version up to the first word of the end line.
    std::size_t armourBegin = 0;
    std::size_t armourEnd = 0;
};

// The length of the separator at `position` (white space, a line break, a
// quote mark, or a no-break space in Windows-1252 or UTF-8); 0 for any other
// character. Separators stand between the words of a block's lines and among
// its armour characters.
std::size_t SeparatorLength(std::string_view text, std::size_t position);

// For every begin line in `text`, in order, that is followed by a version and
// then by an end line (with any separators between their words): where its
// armour lies. Linear in the text's length for each begin line found.
std::vector<BlockRegion> FindBlockRegions(std::string_view text);

}  // namespace mv
