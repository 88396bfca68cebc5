#pragma once
// Conversion between UTF-8, the programs' text in memory and the tool's text
// outside, and Windows-1252, the single-byte code page of passphrases,
// identifications and the older message form: a passphrase typed on Linux must
// give the same key as on Windows, and a peer on Windows must read the message.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mv {

// The UTF-8 encoding of U+FEFF. Marks a message text in the Unicode form
// (armour/message_text.h), and starts many UTF-8 files.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Where a UTF-8 text first fails to convert to Windows-1252. Lines are counted
// from 1 at every LF and every CR not followed by LF.
struct Windows1252Misfit {
    std::size_t line;
    // The character that the code page lacks; none where the text is not
    // valid UTF-8 (overlong, surrogate, beyond U+10FFFF, truncated).
    std::optional<char32_t> character;

    // "not valid UTF-8", or "the character U+4E2D is not in Windows-1252".
    std::string Reason() const;
};

// Input that is not valid UTF-8 or holds a character Windows-1252 lacks.
class TextConversionError : public std::runtime_error {
public:
    TextConversionError(std::size_t line, const std::string& reason)
        : std::runtime_error("line " + std::to_string(line) + ": " + reason), line_(line) {}
    std::size_t line() const { return line_; }

private:
    std::size_t line_;
};

// The first misfit of `utf8`; none when Utf8ToWindows1252 converts it.
std::optional<Windows1252Misfit> FindWindows1252Misfit(std::string_view utf8);

// Valid UTF-8 made only of characters that Windows-1252 has.
bool FitsWindows1252(std::string_view utf8);

bool IsValidUtf8(std::string_view text);

// Every character must exist in Windows-1252: throws TextConversionError for
// the first misfit. A leading byte order mark is a character like any other
// (U+FEFF, which the code page lacks): a caller that reads files drops it first.
std::string Utf8ToWindows1252(std::string_view utf8);

// Total: the five bytes that Windows-1252 leaves undefined map to the
// control characters of the same value, as Windows itself maps them.
std::string Windows1252ToUtf8(std::string_view text);

}  // namespace mv
