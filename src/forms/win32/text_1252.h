#pragma once
// The model's texts are Windows-1252; the windows speak UTF-16.

#include <windows.h>

#include <string>
#include <string_view>

namespace mv::forms {

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);
// The window's text, in Windows-1252.
std::string WindowText(HWND window);
void SetWindowText1252(HWND window, std::string_view text);

}  // namespace mv::forms
