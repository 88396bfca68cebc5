#pragma once
// An entry of the registered windows, as the capture reads it: a window class
// name, or part of one, with optional marks that choose how the text is taken
// and returned. "~" and superscript one ("¹") ask for a paste write-back;
// superscript two ("²") for a set-text write-back however the text was taken.
// Entries and class names are UTF-8.

#include <string>
#include <string_view>

namespace mv {

inline constexpr std::string_view kTildeMark = "~";
inline constexpr std::string_view kSuperscriptOneMark = "\u00B9";
inline constexpr std::string_view kSuperscriptTwoMark = "\u00B2";

// The entry without any of its marks.
std::string EntryName(std::string_view entry);

// True when the entry's name occurs in `className`, compared case-sensitively.
// An entry whose name is empty matches nothing.
bool EntryMatches(std::string_view entry, std::string_view className);

bool HasMark(std::string_view entry, std::string_view mark);

}  // namespace mv
