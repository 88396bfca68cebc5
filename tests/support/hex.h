#pragma once
// Hex text to bytes and back, for known-answer tables.

#include <string>
#include <string_view>

namespace mv::test {

std::string FromHex(std::string_view hex);  // spaces are ignored
std::string ToHex(std::string_view bytes);  // lower case, no spaces

}  // namespace mv::test
