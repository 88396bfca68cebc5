#include "platform/linux/latin1.h"

namespace mv::x11 {

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string utf8;
    utf8.reserve(latin1.size());
    for (const char byte : latin1) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) {
            utf8 += byte;
        } else {
            utf8 += static_cast<char>(0xC0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

std::string Utf8ToLatin1(std::string_view utf8) {
    std::string latin1;
    latin1.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if (lead < 0x80) {
            latin1 += static_cast<char>(lead);
            ++at;
            continue;
        }
        // The sequence's length from its lead byte; a stray byte counts as one.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const bool whole = at + length <= utf8.size();
        const bool twoByteLatin1 = length == 2 && whole && lead <= 0xC3 && lead >= 0xC2 &&
                                   (static_cast<unsigned char>(utf8[at + 1]) & 0xC0) == 0x80;
        latin1 += twoByteLatin1 ? static_cast<char>(((lead & 0x03) << 6) | (utf8[at + 1] & 0x3F)) : '?';
        at += whole ? length : 1;
    }
    return latin1;
}

}  // namespace mv::x11
