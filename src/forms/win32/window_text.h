#pragma once
// The forms' texts are UTF-8; the windows speak UTF-16.

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/win32_utf16.h"

namespace mv::forms {

using mv::Narrow;
using mv::Widen;

// The window's text, in UTF-8.
std::string WindowText(HWND window);
void SetWindowTextUtf8(HWND window, std::string_view text);

}  // namespace mv::forms
