#include "forms/win32/window_text.h"

#include "common/secure_wipe.h"

namespace mv::forms {

std::string WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    std::string narrow = Narrow(text);
    SecureWipe(text);
    return narrow;
}

void SetWindowTextUtf8(HWND window, std::string_view text) {
    std::wstring wide = Widen(text);
    SetWindowTextW(window, wide.c_str());
    SecureWipe(wide);
}

}  // namespace mv::forms
