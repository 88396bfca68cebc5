#include <algorithm>

#include "armour/message_block.h"

namespace mv {

namespace {

// The envelope's last line: the end marker three times.
std::string EnvelopeEndLine() {
    std::string endLine;
    for (int copy = 0; copy < 3; ++copy) endLine += kEndMarker;
    return endLine;
}

constexpr std::string_view kLineBreak = "\r\n";

// The text after a filler line ("~" and a number, before the start marker's
// line), or the text itself when it has none.
std::string_view WithoutFillerLine(std::string_view text) {
    if (!text.starts_with('~')) return text;
    std::size_t digits = 1;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits == 1 || text.substr(digits, kLineBreak.size()) != kLineBreak) return text;
    return text.substr(digits + kLineBreak.size());
}

}  // namespace

bool EnvelopeIsWhole(std::string_view decryptedText) {
    const std::string text = JoinLines(SplitLines(decryptedText));
    const std::string_view envelope = WithoutFillerLine(text);
    const std::string startLine = std::string(kStartMarker) + std::string(kLineBreak);
    const std::string endLine = EnvelopeEndLine() + std::string(kLineBreak);
    if (!envelope.starts_with(startLine)) return false;
    const std::string_view rest = envelope.substr(startLine.size());
    // The end line is a line of its own: the start marker's line or a line
    // break comes right before it.
    return rest.ends_with(endLine) &&
           (rest.size() == endLine.size() || rest.substr(0, rest.size() - endLine.size()).ends_with(kLineBreak));
}

LineList WrapInEnvelope(const LineList& capturedLines) {
    LineList envelope;
    envelope.reserve(capturedLines.size() + 2);
    envelope.emplace_back(kStartMarker);
    envelope.insert(envelope.end(), capturedLines.begin(), capturedLines.end());
    envelope.push_back(EnvelopeEndLine());
    return envelope;
}

std::string CutEnvelope(std::string_view decryptedText) {
    const std::string text = JoinLines(SplitLines(decryptedText));
    std::string_view message = text;
    if (const std::size_t start = message.find(kStartMarker); start != std::string_view::npos) {
        // The start marker's line and its CR LF.
        message.remove_prefix(std::min(start + kStartMarker.size() + 2, message.size()));
    }
    // The end line follows the message's last line, so a message may hold the
    // end marker, even the whole end line, and still come back whole. Cut to
    // the very end, so any trailing decryption bytes go too.
    const std::size_t endLine = message.rfind(EnvelopeEndLine());
    message = message.substr(0, endLine != std::string_view::npos ? endLine : message.find(kEndMarker));
    return JoinLines(SplitLines(message));
}

}  // namespace mv
