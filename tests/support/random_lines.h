#pragma once
// Lines of random Windows-1252 text without line breaks, `characters` in all,
// of 0 to 89 characters each. std::mt19937's output is fixed by the standard,
// so a seed names the same text on every platform.

#include <cstdint>

#include "common/line_list.h"

namespace mv::test {

LineList RandomLines(std::uint32_t seed, std::size_t characters);

}  // namespace mv::test
