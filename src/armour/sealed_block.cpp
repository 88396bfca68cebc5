#include "armour/sealed_block.h"

#include <array>

#include <sodium.h>

#include "armour/armour_code.h"
#include "armour/message_block.h"
#include "common/locked_bytes.h"

namespace mv {

namespace {

constexpr std::string_view kEndLineStart = kEndLine.substr(0, kEndLine.size() - 4);
constexpr std::string_view kLineBreaks = "\r\n";

// A table rather than a search of the alphabet: the longest block has some
// 26,000 characters.
constexpr std::array<bool, 256> kInAlphabet = [] {
    std::array<bool, 256> in{};
    for (const char character : kArmourAlphabet) in[static_cast<unsigned char>(character)] = true;
    return in;
}();

std::string ArmourCharacters(std::string_view text) {
    std::string armour;
    armour.reserve(text.size());
    for (const char character : text) {
        if (kInAlphabet[static_cast<unsigned char>(character)]) armour.push_back(character);
    }
    return armour;
}

// The armour text of the sealed block whose begin line text starts at
// `begin`; nullopt when the block is not sealed or is not whole.
std::optional<std::string> SealedArmourAt(std::string_view text, std::size_t begin) {
    const std::size_t lineEnd = text.find_first_of(kLineBreaks, begin);
    if (lineEnd == std::string_view::npos) return std::nullopt;
    const std::size_t mark = text.find(kVersionMark, lineEnd);
    if (mark == std::string_view::npos) return std::nullopt;
    const std::size_t versionLineStart = text.find_last_of(kLineBreaks, mark) + 1;
    const std::size_t armourStart = text.find_first_of(kLineBreaks, mark);
    if (armourStart == std::string_view::npos) return std::nullopt;
    if (text.substr(versionLineStart, armourStart - versionLineStart).find(kSealedVersion) == std::string_view::npos)
        return std::nullopt;
    const std::size_t end = text.find(kEndLineStart, armourStart);
    if (end == std::string_view::npos) return std::nullopt;
    return ArmourCharacters(text.substr(armourStart, end - armourStart));
}

}  // namespace

std::string EncodeSealedArmour(std::span<const unsigned char> bytes) {
    constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;
    std::string armour(sodium_base64_ENCODED_LEN(bytes.size(), kVariant), '\0');
    sodium_bin2base64(armour.data(), armour.size(), bytes.data(), bytes.size(), kVariant);
    armour.pop_back();  // the terminator libsodium writes
    return armour;
}

std::optional<std::vector<unsigned char>> DecodeSealedArmour(std::string_view armourText) {
    StartSodium();
    std::vector<unsigned char> bytes(armourText.size() / 4 * 3 + 2);
    std::size_t size = 0;
    const char* end = nullptr;
    // libsodium refuses a length that no byte count gives and non-zero unused
    // bits; `end` shows whether it stopped before the last character.
    if (sodium_base642bin(bytes.data(), bytes.size(), armourText.data(), armourText.size(), nullptr, &size, &end,
                          sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0 ||
        end != armourText.data() + armourText.size()) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

LineList LaySealedBlock(std::string_view armourText, std::optional<std::string_view> identification) {
    return BreakLines(armourText, identification, kSealedVersion);
}

bool HoldsSealedBlock(std::string_view capturedText) { return !SealedArmourTexts(capturedText).empty(); }

std::vector<std::string> SealedArmourTexts(std::string_view capturedText) {
    std::vector<std::string> armours;
    for (std::size_t begin = capturedText.find(kBeginLineText); begin != std::string_view::npos;
         begin = capturedText.find(kBeginLineText, begin + kBeginLineText.size())) {
        if (std::optional<std::string> armour = SealedArmourAt(capturedText, begin)) armours.push_back(*armour);
    }
    return armours;
}

}  // namespace mv
