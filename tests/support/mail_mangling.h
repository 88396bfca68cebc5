#pragma once
// A message block as a mail program may hand it back: quoted, re-wrapped,
// indented, with other line ends. For the tolerant reader's tests and fuzz
// target.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/line_list.h"

namespace mv::test {

// How a mail program changed a block. Applied in this order: the armour lines
// re-broken at `width` (0: as written) with blanks added around them, every
// line indented, every line quoted, and the lines joined with the line ends,
// taken in turn.
struct Mangling {
    const char* name;
    std::vector<std::string> lineEnds = {"\r\n"};
    std::size_t width = 0;
    std::string leadingBlanks{};
    std::string trailingBlanks{};
    std::string indentation{};
    std::string quote{};
};

// The block (as BreakLines lays it out) mangled, between a greeting line and
// a signature.
std::string Mangle(const LineList& block, const Mangling& mangling);

// The text filled as one paragraph, as fmt or an editor's fill does: its
// words (runs without blanks) joined by single spaces into lines of at most
// `width` characters (a longer word stands alone), each line `prefix`, the
// words, then `suffix`, followed by CR LF.
std::string FillParagraph(std::string_view text, std::size_t width, std::string_view prefix = "",
                          std::string_view suffix = "");

// Where a pager puts the "+" that marks a line it wrapped.
enum class WrapMark { StartOfContinuation, EndOfWrappedLine };

// Every line longer than `columns` wrapped as a pager shows it: cut after
// `columns` characters (`columns` - 1 and the mark at the end of the wrapped
// line), each continuation beginning with "+" for StartOfContinuation.
std::string MarkWraps(std::string_view text, std::size_t columns, WrapMark mark);

}  // namespace mv::test
