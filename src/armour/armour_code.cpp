#include <array>
#include <cstdint>
#include <cstring>

#include "armour/armour_code.h"

namespace mv {

namespace {

using Byte = unsigned char;
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupChars = 4;
// The encoder's step: two groups at a time.
constexpr std::size_t kStepBytes = 2 * kGroupBytes;
constexpr std::size_t kStepChars = 2 * kGroupChars;

// The two characters of every 12-bit value, so that one lookup codes half a group.
constexpr auto kCharPairs = [] {
    std::array<std::array<char, 2>, 4096> pairs{};
    for (std::size_t value = 0; value < pairs.size(); ++value) {
        pairs[value] = {kArmourAlphabet[value >> 6], kArmourAlphabet[value & 63]};
    }
    return pairs;
}();

// For each position in a group, every character's value already shifted to its
// place in the group's 24 bits; characters outside the alphabet stay 0.
constexpr auto kPlacedValues = [] {
    std::array<std::array<std::uint32_t, 256>, kGroupChars> placed{};
    for (std::uint32_t value = 0; value < kArmourAlphabet.size(); ++value) {
        const auto character = static_cast<Byte>(kArmourAlphabet[value]);
        for (std::size_t position = 0; position < kGroupChars; ++position) {
            placed[position][character] = value << (18 - 6 * position);
        }
    }
    return placed;
}();

// 6 bytes give 8 characters: two groups coded together, half a group per lookup.
void EncodeTwoGroups(const Byte* bytes, char* characters) {
    const std::uint64_t bits = std::uint64_t{bytes[0]} << 40 | std::uint64_t{bytes[1]} << 32 |
                               std::uint64_t{bytes[2]} << 24 | std::uint64_t{bytes[3]} << 16 |
                               std::uint64_t{bytes[4]} << 8 | bytes[5];
    std::memcpy(characters, kCharPairs[bits >> 36].data(), 2);
    std::memcpy(characters + 2, kCharPairs[(bits >> 24) & 0xfff].data(), 2);
    std::memcpy(characters + 4, kCharPairs[(bits >> 12) & 0xfff].data(), 2);
    std::memcpy(characters + 6, kCharPairs[bits & 0xfff].data(), 2);
}

void DecodeGroup(const Byte* characters, char* bytes) {
    const std::uint32_t bits = kPlacedValues[0][characters[0]] | kPlacedValues[1][characters[1]] |
                               kPlacedValues[2][characters[2]] | kPlacedValues[3][characters[3]];
    bytes[0] = static_cast<char>(bits >> 16);
    bytes[1] = static_cast<char>(bits >> 8);
    bytes[2] = static_cast<char>(bits);
}

// Decodes ceil(size / 4) groups of `piece` into `bytes`, completing a short last
// group with 'A'; returns the number of bytes written.
std::size_t DecodePiece(std::string_view piece, char* bytes) {
    const auto* characters = reinterpret_cast<const Byte*>(piece.data());
    const std::size_t wholeGroups = piece.size() / kGroupChars;
    for (std::size_t group = 0; group < wholeGroups; ++group) {
        DecodeGroup(characters + group * kGroupChars, bytes + group * kGroupBytes);
    }
    const std::size_t rest = piece.size() % kGroupChars;
    if (rest == 0) return wholeGroups * kGroupBytes;
    Byte lastGroup[kGroupChars] = {'A', 'A', 'A', 'A'};
    std::memcpy(lastGroup, characters + wholeGroups * kGroupChars, rest);
    DecodeGroup(lastGroup, bytes + wholeGroups * kGroupBytes);
    return (wholeGroups + 1) * kGroupBytes;
}

// Whether each byte is a character of the alphabet.
constexpr auto kInAlphabet = [] {
    std::array<bool, 256> in{};
    for (const char character : kArmourAlphabet) in[static_cast<Byte>(character)] = true;
    return in;
}();

}  // namespace

bool IsArmourCharacter(char character) { return kInAlphabet[static_cast<Byte>(character)]; }

std::string EncodeArmour(std::string_view escapedFile) {
    // One continuous run of groups: reading the file in pieces leaves no trace.
    const auto* bytes = reinterpret_cast<const Byte*>(escapedFile.data());
    std::string armourText((escapedFile.size() + kGroupBytes - 1) / kGroupBytes * kGroupChars, '\0');
    const std::size_t wholeSteps = escapedFile.size() / kStepBytes;
    for (std::size_t step = 0; step < wholeSteps; ++step) {
        EncodeTwoGroups(bytes + step * kStepBytes, armourText.data() + step * kStepChars);
    }
    const std::size_t rest = escapedFile.size() % kStepBytes;
    if (rest != 0) {
        // The last one or two groups, completed with zero bytes.
        Byte lastBytes[kStepBytes] = {};
        std::memcpy(lastBytes, bytes + wholeSteps * kStepBytes, rest);
        char lastCharacters[kStepChars];
        EncodeTwoGroups(lastBytes, lastCharacters);
        const std::size_t written = wholeSteps * kStepChars;
        std::memcpy(armourText.data() + written, lastCharacters, armourText.size() - written);
    }
    return armourText;
}

std::string DecodeArmour(std::string_view armourText) {
    std::string decoded((armourText.size() + kGroupChars - 1) / kGroupChars * kGroupBytes, '\0');
    std::size_t length = 0;
    for (std::size_t start = 0; start < armourText.size(); start += kArmourPieceSize) {
        char* pieceBytes = decoded.data() + length;
        const std::size_t pieceLength = DecodePiece(armourText.substr(start, kArmourPieceSize), pieceBytes);
        const auto* firstZero = static_cast<const char*>(std::memchr(pieceBytes, 0, pieceLength));
        length += firstZero != nullptr ? static_cast<std::size_t>(firstZero - pieceBytes) : pieceLength;
    }
    decoded.resize(length);
    return decoded;
}

}  // namespace mv
