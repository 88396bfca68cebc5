#include "armour/tolerant_reader.h"

#include <optional>

#include "armour/armour_code.h"
#include "armour/message_block.h"

namespace mv {

namespace {

// What both end lines, with one or two spaces before the last asterisks,
// begin with.
constexpr std::string_view kEndLineStart = kEndLine.substr(0, kEndLine.size() - 4);
static_assert(kTwoSpaceEndLine.starts_with(kEndLineStart));

std::string ArmourCharacters(std::string_view text) {
    std::string armour;
    armour.reserve(text.size());
    for (const char character : text) {
        if (kArmourAlphabet.find(character) != std::string_view::npos) armour.push_back(character);
    }
    return armour;
}

// The block whose begin line text starts at `begin`, rewritten; nullopt when
// no version mark follows its line, or no end line follows the mark.
std::optional<std::string> NormalisedBlockAt(std::string_view text, std::size_t begin) {
    const std::size_t lineEnd = text.find_first_of("\r\n", begin);
    if (lineEnd == std::string_view::npos) return std::nullopt;
    const std::size_t mark = text.find(kVersionMark, lineEnd);
    if (mark == std::string_view::npos) return std::nullopt;
    // The armour starts on the line after the mark's: nothing of the version
    // line (its quote marks, its blanks) may join it.
    const std::size_t armourStart = text.find_first_of("\r\n", mark);
    if (armourStart == std::string_view::npos) return std::nullopt;
    const std::size_t end = text.find(kEndLineStart, armourStart);
    if (end == std::string_view::npos) return std::nullopt;
    return JoinLines(BreakLines(ArmourCharacters(text.substr(armourStart, end - armourStart)), std::nullopt));
}

}  // namespace

std::vector<std::string> NormalisedBlocks(std::string_view capturedText) {
    std::vector<std::string> blocks;
    for (std::size_t begin = capturedText.find(kBeginLineText); begin != std::string_view::npos;
         begin = capturedText.find(kBeginLineText, begin + kBeginLineText.size())) {
        if (auto block = NormalisedBlockAt(capturedText, begin)) blocks.push_back(std::move(*block));
    }
    return blocks;
}

bool EnvelopeIsWhole(std::string_view decryptedText) {
    const std::size_t start = decryptedText.find(kStartMarker);
    if (start == std::string_view::npos) return false;
    static const std::string endLine = WrapInEnvelope({}).back();
    return decryptedText.find(endLine, start + kStartMarker.size()) != std::string_view::npos;
}

}  // namespace mv
