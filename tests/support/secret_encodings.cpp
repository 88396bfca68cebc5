#include "support/secret_encodings.h"

#include <algorithm>

#include "common/windows1252.h"

namespace mv::test {
namespace {

// UTF-16LE of a UTF-8 text whose characters all lie in the BMP, as every
// Windows-1252 character does.
std::string Utf16Le(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        unsigned unit = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
        for (std::size_t k = 1; k < length; ++k) unit = (unit << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
        i += length;
    }
    return out;
}

}  // namespace

std::vector<std::string> SecretEncodings(std::string_view windows1252) {
    const std::string utf8 = Windows1252ToUtf8(windows1252);
    std::vector<std::string> encodings{std::string(windows1252), utf8, Utf16Le(utf8)};
    std::sort(encodings.begin(), encodings.end());
    encodings.erase(std::unique(encodings.begin(), encodings.end()), encodings.end());
    return encodings;
}

std::string FindAnySecret(std::string_view bytes, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets) {
        for (const std::string& encoding : SecretEncodings(secret))
            if (bytes.find(encoding) != std::string_view::npos) return encoding;
    }
    return {};
}

std::vector<std::string> SecretPieces(const std::vector<std::string>& secrets, std::size_t pieceSize) {
    std::vector<std::string> pieces;
    for (const std::string& secret : secrets) {
        for (const std::string& encoding : SecretEncodings(secret)) {
            for (std::size_t offset = 0; offset + pieceSize <= encoding.size(); offset += pieceSize)
                pieces.push_back(encoding.substr(offset, pieceSize));
        }
    }
    return pieces;
}

std::string FindAnySecretPiece(std::string_view bytes, const std::vector<std::string>& secrets, std::size_t pieceSize) {
    for (const std::string& piece : SecretPieces(secrets, pieceSize))
        if (bytes.find(piece) != std::string_view::npos) return piece;
    return {};
}

}  // namespace mv::test
