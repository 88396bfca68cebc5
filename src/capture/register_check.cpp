/*
 * Judges a window class by its name alone, looking for fixed words anywhere inside it.
 */
#include "capture/register_check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace mv {
namespace {

// Tested in this order; the first that occurs decides.
constexpr std::array<std::string_view, 31> kStandardControlWords = {
    "button", "afxwnd42", "box",  "list",  "workera", "bar",   "btn",     "static", "tab",    "progress", "group",
    "sys",    "tree",     "folder", "mime", "panel",  "label", "edit",    "grid",   "image",  "page",     "animate",
    "header", "up",       "key",  "date",  "view",    "combo", "line",    "quick",  "qr"};

}  // namespace

bool LooksLikeNoTextWindow(std::string_view className) {
    std::string lower(className);
    // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
    // for which it is undefined.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool standardWord = std::any_of(kStandardControlWords.begin(), kStandardControlWords.end(),
                                          [&](std::string_view word) { return lower.find(word) != std::string::npos; });
    // Tested on the name as given: "TDBMemo" is caught here, while "Feedback", which holds "db"
    // only in lower case, is not.
    return standardWord || className.find("DB") != std::string_view::npos;
}

}  // namespace mv
