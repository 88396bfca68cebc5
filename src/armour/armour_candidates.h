#pragma once
// The armour texts to try for one block found by its shape (block_shape.h):
// every armour character of its region, and, since pagers and terminals mark
// a line they wrapped with a "+" (an armour character) at the start of the
// continuation or at the end of the wrapped line, the same with those marks
// taken away. Every reading of a block's armour is made here.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "armour/block_shape.h"

namespace mv {

// The most armour texts tried for one block.
inline constexpr std::size_t kMaxArmourCandidates = 5;

// The distinct armour texts of `region` in `text`, in the order to try them:
// first the armour characters as they stand; then without the "+" in the
// first column of each line following a line of the block's greatest length
// (where a pager wrapped), then without the "+" in the last column of each
// line of that length; then without every "+" that begins a line, and without
// every "+" that ends one, a line's start and end being its first and last
// characters that are not separators. At most kMaxArmourCandidates texts.
// A pager's wrap cannot always be told from the armour's own "+": a line that
// ends in its last column with an armour "+" and is itself as long as a
// wrapped line reads like a wrap, and such a block may be refused.
std::vector<std::string> ArmourCandidates(std::string_view text, const BlockRegion& region);

}  // namespace mv
