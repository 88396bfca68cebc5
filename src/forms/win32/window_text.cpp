/*
 * Carries a window's text between the system's UTF-16 and the forms' UTF-8.
 */
#include "forms/win32/window_text.h"

namespace mv::forms {

std::string WindowText(HWND window) {
    // Room for the terminating NUL, cut off again below: "abc" takes 4, then 3.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

void SetWindowTextUtf8(HWND window, std::string_view text) { SetWindowTextW(window, Widen(text).c_str()); }

}  // namespace mv::forms
