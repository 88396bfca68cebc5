#pragma once
// Lists of text lines, the form in which captured texts, results and the
// decrypted working file travel. A list's text is its lines, each followed by
// CR LF; an empty list has the empty text.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

using LineList = std::vector<std::string>;

// CR or LF: either ends a line.
inline bool IsLineBreak(char character) { return character == '\r' || character == '\n'; }

// Splits at every CR LF, lone CR and lone LF (CR LF counts as one break).
// A text that ends with a break has no empty line after it; "" gives no lines.
LineList SplitLines(std::string_view text);

// SplitLines(text).size(), without making the lines.
std::size_t CountLines(std::string_view text);

// The lines, each followed by CR LF.
std::string JoinLines(const LineList& lines);

}  // namespace mv
