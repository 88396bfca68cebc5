#pragma once
// An entry of the registered windows, as the capture reads it: a window class
// name, or part of one, with optional marks that choose how the text is taken
// and returned. "~" and superscript one ("\xB9") ask for a paste write-back;
// superscript two ("\xB2") for a set-text write-back however the text was taken.

#include <string>
#include <string_view>

namespace mv {

inline constexpr char kTildeMark = '~';
inline constexpr char kSuperscriptOneMark = '\xB9';
inline constexpr char kSuperscriptTwoMark = '\xB2';

// The entry without any of its marks.
std::string EntryName(std::string_view entry);

// True when the entry's name occurs in `className`, compared case-sensitively.
// An entry whose name is empty matches nothing.
bool EntryMatches(std::string_view entry, std::string_view className);

bool HasMark(std::string_view entry, char mark);

}  // namespace mv
