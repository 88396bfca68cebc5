/*
 * Both directions make one pass, copying the stretch before each match whole and then appending
 * its replacement, which is not searched again.
 */
#include <algorithm>

#include "armour/armour_code.h"

namespace mv {

std::string EscapeZeros(std::string_view encryptedFile) {
    const auto zeros = static_cast<std::size_t>(std::count(encryptedFile.begin(), encryptedFile.end(), '\0'));
    std::string escaped;
    // Each zero grows from one byte to three, so 10 bytes with 2 zeros reserve 10 + 2 * 2 = 14.
    escaped.reserve(encryptedFile.size() + zeros * (kEscapeTriple.size() - 1));
    std::size_t start = 0;
    while (true) {
        const std::size_t zero = encryptedFile.find('\0', start);
        // When no zero is left, the huge count makes substr take the rest.
        escaped.append(encryptedFile.substr(start, zero - start));
        if (zero == std::string_view::npos) return escaped;
        escaped.append(kEscapeTriple);
        start = zero + 1;
    }
}

std::string UnescapeZeros(std::string_view escapedFile) {
    std::string file;
    file.reserve(escapedFile.size());
    std::size_t start = 0;
    while (true) {
        // The first triple from `start` on: no byte before it begins a triple.
        const std::size_t triple = escapedFile.find(kEscapeTriple, start);
        file.append(escapedFile.substr(start, triple - start));
        if (triple == std::string_view::npos) return file;
        file.push_back('\0');
        // Matches never overlap: 07 08 07 08 07 gives one zero byte, then 08 07.
        start = triple + kEscapeTriple.size();
    }
}

}  // namespace mv
