/*
 * Converts text between the model's Windows-1252 and the windows' UTF-16. Each conversion calls
 * the system twice: once for the length, then to fill a string of that size.
 */
#include "forms/win32/text_1252.h"

namespace mv::forms {

constexpr UINT kWindows1252 = 1252;

std::wstring Widen(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(kWindows1252, 0, text.data(), size, nullptr, 0)),
                      L'\0');
    MultiByteToWideChar(kWindows1252, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

// A character that Windows-1252 lacks becomes a similar one or the default character, so it does
// not survive the way back.
std::string Narrow(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    std::string narrow(
        static_cast<std::size_t>(WideCharToMultiByte(kWindows1252, 0, text.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(kWindows1252, 0, text.data(), size, narrow.data(), static_cast<int>(narrow.size()), nullptr,
                        nullptr);
    return narrow;
}

std::string WindowText(HWND window) {
    // One more for the terminating null that GetWindowTextW writes but does not count: "abc" takes
    // a buffer of 4 and is cut back to 3.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

void SetWindowText1252(HWND window, std::string_view text) { SetWindowTextW(window, Widen(text).c_str()); }

}  // namespace mv::forms
