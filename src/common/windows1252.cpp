#include "common/windows1252.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace mv {

namespace {

// The characters of bytes 0x80 to 0x9F; the rest of the code page equals
// Unicode. Undefined bytes stand for the control character of their value.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CharacterOf(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighControlRange[byte - 0x80] : char32_t{byte};
}

// The byte for a character, or -1 when the code page lacks it.
int ByteOf(char32_t character) {
    // U+0080 to U+009F are left to the table: U+0081 is found there and gives 0x81, but U+0080 is
    // not, since byte 0x80 is the euro sign.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<int>(character);
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == character) return static_cast<int>(0x80 + i);
    }
    return -1;
}

std::string CodePointName(char32_t character) {
    // Room for "U+", the eight hexadecimal digits of a 32-bit value and the terminator.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
    return name;
}

// Decodes one UTF-8 sequence at `pos`; returns the character and advances
// `pos`, or returns -1 for an invalid sequence (overlong, surrogate, too large,
// truncated).
std::int32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    // Requires `pos` to be inside the text. On failure `pos` stays where it was, so a caller must
    // stop rather than loop on.
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length;
    char32_t character;
    // The lowest character that needs this length. Anything below it is overlong: C0 AF decodes to
    // 0x2F, which is under 0x80 and is refused.
    char32_t smallest;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, character = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, character = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, character = lead & 0x07, smallest = 0x10000;
    } else {
        // A continuation byte, or 0xF8 and above, cannot start a sequence.
        return -1;
    }
    if (pos + length > text.size()) return -1;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return -1;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        character = (character << 6) | (next & 0x3F);
    }
    if (character < smallest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) return -1;
    pos += length;
    return static_cast<std::int32_t>(character);
}

// Writes at most three bytes, which is enough for characters up to U+FFFF; those that CharacterOf
// returns all lie below that.
void AppendUtf8(std::string& out, char32_t character) {
    if (character < 0x80) {
        out.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (character >> 6)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (character >> 12)));
        out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
}

// Converts `utf8` into `text` (when given) up to its first misfit, which it
// returns.
std::optional<Windows1252Misfit> Convert(std::string_view utf8, std::string* text) {
    std::size_t line = 1;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::int32_t character = DecodeUtf8(utf8, pos);
        if (character < 0) return Windows1252Misfit{line, std::nullopt};
        const int byte = ByteOf(static_cast<char32_t>(character));
        if (byte < 0) return Windows1252Misfit{line, static_cast<char32_t>(character)};
        // `pos` already stands after the character, so utf8[pos] is the one that follows. CR LF
        // thus counts once, at the LF. Counting comes after the misfit checks, so a misfit is
        // reported on the line that holds it.
        if (character == '\n' || (character == '\r' && (pos >= utf8.size() || utf8[pos] != '\n'))) ++line;
        if (text) text->push_back(static_cast<char>(byte));
    }
    return std::nullopt;
}

}  // namespace

std::string Windows1252Misfit::Reason() const {
    return character ? "the character " + CodePointName(*character) + " is not in Windows-1252" : "not valid UTF-8";
}

std::optional<Windows1252Misfit> FindWindows1252Misfit(std::string_view utf8) { return Convert(utf8, nullptr); }

bool FitsWindows1252(std::string_view utf8) { return !FindWindows1252Misfit(utf8); }

bool IsValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (DecodeUtf8(text, pos) < 0) return false;
    }
    return true;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
    std::string text;
    // The result is never longer than the input: each character takes at least one byte in UTF-8
    // and exactly one here.
    text.reserve(utf8.size());
    if (const std::optional<Windows1252Misfit> misfit = Convert(utf8, &text)) {
        throw TextConversionError(misfit->line, misfit->Reason());
    }
    return text;
}

std::string Windows1252ToUtf8(std::string_view text) {
    // Reserved whole, so that no shorter copy of a secret is left behind by a reallocation.
    std::size_t size = 0;
    for (char c : text) {
        const char32_t character = CharacterOf(static_cast<unsigned char>(c));
        size += character < 0x80 ? 1 : character < 0x800 ? 2 : 3;
    }
    std::string utf8;
    utf8.reserve(size);
    for (char c : text) AppendUtf8(utf8, CharacterOf(static_cast<unsigned char>(c)));
    return utf8;
}

}  // namespace mv
