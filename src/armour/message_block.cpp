#include <algorithm>

#include "armour/message_block.h"

namespace mv {

namespace {

constexpr std::string_view kLineBreak = "\r\n";
// Upper bounds of the reader's two cuts; text beyond them stays.
constexpr std::size_t kMaxEndLineCut = 50000;
constexpr std::size_t kMaxTrailerCut = 3000;

// Where the armour text begins: after the version mark and the CR LF that ends
// the version line. The mark is looked for from the line after the begin line
// on, so that a ".000" quoted above the block or held by the identification is
// not taken for it; failing that, anywhere. The text must hold the mark.
std::size_t ArmourStart(std::string_view text) {
    const std::size_t afterBeginLine = text.find_first_of(kLineBreak, text.find(kBeginLineText));
    std::size_t mark = text.find(kVersionMark, afterBeginLine);
    if (mark == std::string_view::npos) mark = text.find(kVersionMark);
    return std::min(mark + kVersionMark.size() + kLineBreak.size(), text.size());
}

// Removes every CR LF pair, again and again until none is left, so a pair that
// closes up after a removal ("\r\r\n\n") goes too; a lone CR or LF stays.
std::string RemoveLineBreaks(std::string_view text) {
    std::string joined;
    joined.reserve(text.size());
    for (const char character : text) {
        if (character == '\n' && !joined.empty() && joined.back() == '\r') {
            joined.pop_back();
        } else {
            joined.push_back(character);
        }
    }
    return joined;
}

}  // namespace

LineList BreakLines(std::string_view armourText, std::optional<std::string_view> identification,
                    std::string_view version) {
    LineList block;
    block.reserve(3 + (armourText.size() + kArmourLineLength - 1) / kArmourLineLength);
    std::string beginLine(kBeginLineText);
    if (identification) {
        beginLine += kIdentificationSeparator;
        beginLine += identification->substr(0, kMaxNamedIdentification);
    }
    block.push_back(std::move(beginLine));
    block.push_back(std::string(kVersionIndent) + std::string(version));
    // Every armour line is non-empty, so the block holds no empty line.
    for (std::size_t start = 0; start < armourText.size(); start += kArmourLineLength) {
        block.emplace_back(armourText.substr(start, kArmourLineLength));
    }
    block.emplace_back(kEndLine);
    return block;
}

bool HoldsBlock(std::string_view capturedText) {
    const auto holds = [capturedText](std::string_view part) {
        return capturedText.find(part) != std::string_view::npos;
    };
    return holds(kBeginLineText) && holds(kEndLine) && holds(kVersionMark);
}

std::optional<std::string> ReadBlockBody(std::string_view capturedText) {
    if (!HoldsBlock(capturedText)) return std::nullopt;
    std::string body(capturedText.substr(ArmourStart(capturedText)));
    if (const std::size_t endLine = body.find(kTwoSpaceEndLine); endLine != std::string::npos) {
        body.erase(endLine, kMaxEndLineCut);
    }
    body = RemoveLineBreaks(body);
    const std::size_t trailer = body.find(kTrailerMarker);
    if (trailer != std::string::npos && trailer >= 2 && body[trailer - 2] == 'C') {
        body.erase(trailer - 2, kMaxTrailerCut);
    }
    return body;
}

}  // namespace mv
