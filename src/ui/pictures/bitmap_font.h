#pragma once
// A small bitmap font of capitals, digits and common punctuation, 5 x 7
// pixels a character, for captions inside the pictures drawn in code.

#include <string_view>

#include "forms/look.h"

namespace mv::ui {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphAdvance = kGlyphWidth + 1;

// `text` in `ink` on a transparent background, one glyph advance a
// character; small letters are drawn as capitals, characters without a
// glyph as blanks.
forms::Picture TextPicture(std::string_view text, forms::Color ink);

}  // namespace mv::ui
