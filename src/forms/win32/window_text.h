#pragma once
// The forms' texts are UTF-8; the windows speak UTF-16.

#include <windows.h>

#include <string>
#include <string_view>

namespace mv::forms {

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);
// The window's text, in UTF-8.
std::string WindowText(HWND window);
void SetWindowTextUtf8(HWND window, std::string_view text);

}  // namespace mv::forms
