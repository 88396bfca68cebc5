/*
 * Encoding tries Windows-1252 first and turns to UTF-8 behind a byte order mark at the first line
 * that does not fit. The finished Windows-1252 bytes then go through ReadsAsUnicodeForm, the same
 * test by which decoding picks the form, so both directions agree on what a text is. A refusal
 * carries no lines, only the outcome, a line number and a reason.
 */
#include "armour/message_text.h"

#include <algorithm>
#include <optional>

#include "common/windows1252.h"

namespace mv {

namespace {

bool ReadsAsUnicodeForm(const LineList& envelopeLines) {
    // An empty list counts as Windows-1252, so DecodeMessageText may call front() on a Unicode
    // text without a check of its own.
    return !envelopeLines.empty() && envelopeLines.front().starts_with(kUtf8ByteOrderMark) &&
           std::all_of(envelopeLines.begin(), envelopeLines.end(), IsValidUtf8);
}

EncodedMessageText Refused(TextEncodeOutcome outcome, std::size_t index, std::string reason) {
    return {.outcome = outcome, .line = index + 1, .reason = std::move(reason)};
}

// The Unicode form of valid UTF-8 lines, or NotUtf8 at the first line that is not.
EncodedMessageText UnicodeForm(const LineList& utf8Lines) {
    const auto invalid = std::find_if_not(utf8Lines.begin(), utf8Lines.end(), IsValidUtf8);
    if (invalid != utf8Lines.end()) {
        return Refused(TextEncodeOutcome::NotUtf8, static_cast<std::size_t>(invalid - utf8Lines.begin()),
                       "not valid UTF-8");
    }
    EncodedMessageText encoded{.outcome = TextEncodeOutcome::Encoded, .form = TextForm::Unicode, .lines = utf8Lines};
    // Both calls come after a line was found that needs this form, so front() exists here.
    encoded.lines.front().insert(0, kUtf8ByteOrderMark);
    return encoded;
}

}  // namespace

EncodedMessageText EncodeMessageText(const LineList& utf8Lines, bool allowUnicodeForm) {
    for (std::size_t index = 0; index < utf8Lines.size(); ++index) {
        const std::optional<Windows1252Misfit> misfit = FindWindows1252Misfit(utf8Lines[index]);
        if (!misfit) continue;
        if (!misfit->character) return Refused(TextEncodeOutcome::NotUtf8, index, misfit->Reason());
        if (!allowUnicodeForm) return Refused(TextEncodeOutcome::NeedsUnicode, index, misfit->Reason());
        // Lines after this one are still unchecked, so UnicodeForm validates the whole list and
        // may yet answer NotUtf8 for a later line.
        return UnicodeForm(utf8Lines);
    }

    EncodedMessageText encoded{.outcome = TextEncodeOutcome::Encoded, .form = TextForm::Windows1252};
    encoded.lines.reserve(utf8Lines.size());
    for (const std::string& line : utf8Lines) encoded.lines.push_back(Utf8ToWindows1252(line));
    if (!ReadsAsUnicodeForm(encoded.lines)) return encoded;
    if (!allowUnicodeForm) {
        return Refused(TextEncodeOutcome::NeedsUnicode, 0,
                       "the text begins with \"\xC3\xAF\xC2\xBB\xC2\xBF\", which a reader takes for the mark of "
                       "the Unicode form");
    }
    return UnicodeForm(utf8Lines);
}

DecodedMessageText DecodeMessageText(const LineList& envelopeLines) {
    DecodedMessageText decoded{.form = ReadsAsUnicodeForm(envelopeLines) ? TextForm::Unicode : TextForm::Windows1252,
                               .lines = {}};
    decoded.lines.reserve(envelopeLines.size());
    for (const std::string& line : envelopeLines) {
        decoded.lines.push_back(decoded.form == TextForm::Unicode ? line : Windows1252ToUtf8(line));
    }
    if (decoded.form == TextForm::Unicode) decoded.lines.front().erase(0, kUtf8ByteOrderMark.size());
    return decoded;
}

}  // namespace mv
