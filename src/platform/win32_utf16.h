#pragma once
// The program's texts are UTF-8; Windows, other programs' windows and the
// clipboard speak UTF-16. Both ways for the platform and the forms alike.

#include <string>
#include <string_view>

namespace mv {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace mv
