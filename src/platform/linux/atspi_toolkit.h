#pragma once
// How each toolkit counts in its text interface, as measured with the
// programs of Debian 12 (GTK 3 and 4, Qt 5.15, Firefox, Chromium,
// Thunderbird). Texts cross the bus as UTF-8; offsets and lengths do not:
// - offsets are code points, except in Qt, which counts UTF-16 units;
// - an insert's length is UTF-8 bytes in GTK, UTF-16 units in Qt; a wrong
//   count inserts nothing yet answers TRUE (GTK), or inserts NULs (Qt);
// - Gecko (Firefox, Thunderbird) puts U+FEFF after each emoji it reports;
// - Chromium's selection offsets are its UTF-16 offsets counted down to code
//   points twice: a user's selection after an emoji comes short by one for
//   each character beyond U+FFFF before it (its caret is right).

#include <cstddef>
#include <string>
#include <string_view>

namespace mv::atspi {

enum class TextUnit { CodePoint, Utf16, Utf8Byte };

struct ToolkitQuirks {
    TextUnit offsets = TextUnit::CodePoint;
    TextUnit insertLength = TextUnit::Utf8Byte;
    bool addsFeffAfterEmoji = false;
    bool selectionRecountedAsCodePoints = false;
};

// From the application's toolkit name ("GTK", "gtk", "Qt", "Gecko", ...).
ToolkitQuirks QuirksOf(std::string_view toolkitName);

// How many units of `unit` the UTF-8 `text` holds.
std::size_t CountUnits(std::string_view text, TextUnit unit);

// The byte index in the UTF-8 `text` after `units` units of `unit`, clamped
// to the text's end; an index inside a code point moves to its end.
std::size_t ByteIndexOf(std::string_view text, std::size_t units, TextUnit unit);

// The byte index in the UTF-8 `text` where the selection offset `offset`, as
// the toolkit reports it, lies.
std::size_t SelectionByteIndex(std::string_view text, std::size_t offset, const ToolkitQuirks& quirks);

// `text` without U+FEFF.
std::string WithoutFeff(std::string_view text);

}  // namespace mv::atspi
