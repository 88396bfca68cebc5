#include <algorithm>

#include "armour/message_block.h"

namespace mv {

LineList WrapInEnvelope(const LineList& capturedLines) {
    LineList envelope;
    envelope.reserve(capturedLines.size() + 2);
    envelope.emplace_back(kStartMarker);
    envelope.insert(envelope.end(), capturedLines.begin(), capturedLines.end());
    std::string endLine;
    for (int copy = 0; copy < 3; ++copy) endLine += kEndMarker;
    envelope.push_back(std::move(endLine));
    return envelope;
}

std::string CutEnvelope(std::string_view decryptedText) {
    const std::string text = JoinLines(SplitLines(decryptedText));
    std::string_view message = text;
    if (const std::size_t start = message.find(kStartMarker); start != std::string_view::npos) {
        // The start marker's line and its CR LF.
        message.remove_prefix(std::min(start + kStartMarker.size() + 2, message.size()));
    }
    // Cut to the very end, so any trailing decryption bytes go too.
    message = message.substr(0, message.find(kEndMarker));
    return JoinLines(SplitLines(message));
}

}  // namespace mv
