#pragma once
// Latin-1, the encoding of X11's STRING target, and UTF-8.

#include <string>
#include <string_view>

namespace mv::x11 {

std::string Latin1ToUtf8(std::string_view latin1);
// Characters beyond Latin-1, and bytes that are not UTF-8, become "?".
std::string Utf8ToLatin1(std::string_view utf8);

}  // namespace mv::x11
