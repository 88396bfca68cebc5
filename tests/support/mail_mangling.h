#pragma once
// A message block as a mail program may hand it back: quoted, re-wrapped,
// indented, with other line ends. For the tolerant reader's tests and fuzz
// target.

#include <cstddef>
#include <string>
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

}  // namespace mv::test
