#pragma once
// Conversion between UTF-8 and Windows-1252, the single-byte code page of the
// message format: a passphrase typed on Linux must give the same key as on
// Windows, and a peer on Windows must read the message.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mv {

// Input that is not valid UTF-8 or holds a character Windows-1252 lacks.
class TextConversionError : public std::runtime_error {
public:
    TextConversionError(std::size_t line, const std::string& reason)
        : std::runtime_error("line " + std::to_string(line) + ": " + reason), line_(line) {}
    std::size_t line() const { return line_; }

private:
    std::size_t line_;
};

// Every character must exist in Windows-1252; lines are counted from 1 at
// every LF and every CR not followed by LF. A leading byte order mark is dropped.
std::string Utf8ToWindows1252(std::string_view utf8);

// Total: the five bytes that Windows-1252 leaves undefined map to the
// control characters of the same value, as Windows itself maps them.
std::string Windows1252ToUtf8(std::string_view text);

}  // namespace mv
