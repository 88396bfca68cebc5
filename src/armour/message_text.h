#pragma once
// The message text's two forms inside the envelope. Programs hold text as
// UTF-8; the envelope carries bytes, in one of two forms:
//     Windows-1252 form   the text in Windows-1252, as every version writes it
//     Unicode form        the UTF-8 byte order mark EF BB BF before the first
//                         line, then the text in UTF-8
// Envelope, armour and block are the same for both, so an older reader
// decrypts a Unicode message and shows its UTF-8 bytes as Windows-1252
// characters ("ï»¿ÐŸ" for "П"). A reader takes an envelope text that begins
// with the mark and is valid UTF-8 after it for the Unicode form, any other for
// the Windows-1252 form.
//
// Both functions are pure. Lines hold no CR or LF (as SplitLines gives them);
// the Operations take and give the envelope's lines (operations.h), so the
// message limit counts the bytes of the form that is sent.

#include <cstddef>
#include <string>

#include "common/line_list.h"

namespace mv {

enum class TextForm { Windows1252, Unicode };

enum class TextEncodeOutcome {
    Encoded,       // `lines` hold the envelope's text in `form`
    NeedsUnicode,  // only the Unicode form carries the text, and the caller did not allow it
    NotUtf8,       // the text is not valid UTF-8: neither form carries it
};

struct EncodedMessageText {
    TextEncodeOutcome outcome;
    TextForm form = TextForm::Windows1252;  // Encoded only
    LineList lines = {};                    // Encoded only: the envelope's lines, for Operations::Encrypt
    // NeedsUnicode and NotUtf8: the first line, counted from 1, that the form
    // asked for cannot carry, and why, e.g. "the character U+041F is not in
    // Windows-1252" or "not valid UTF-8".
    std::size_t line = 0;
    std::string reason = {};  // UTF-8
};

// The envelope's lines for a text of UTF-8 lines:
//   - a text that fits Windows-1252 gives the Windows-1252 form, byte for byte
//     what every version writes, but for the one text below;
//   - any other valid UTF-8 text gives the Unicode form when
//     `allowUnicodeForm`, else NeedsUnicode naming the first character that
//     Windows-1252 lacks;
//   - a text that is not valid UTF-8 gives NotUtf8 naming its first invalid
//     line (text that the platform converted from UTF-16 always is valid);
//     without `allowUnicodeForm`, a character outside Windows-1252 on an
//     earlier line gives NeedsUnicode instead.
// The one text that fits Windows-1252 and still needs the Unicode form begins
// with "ï»¿", and the rest of its Windows-1252 bytes happen to be valid UTF-8
// (plain ASCII, say): its Windows-1252 form would read as the Unicode form,
// less those three characters. It goes as a text that does not fit (the reason
// says why). So DecodeMessageText gives back exactly every text encoded here.
EncodedMessageText EncodeMessageText(const LineList& utf8Lines, bool allowUnicodeForm);

struct DecodedMessageText {
    TextForm form;
    LineList lines;  // UTF-8, the mark of the Unicode form dropped
};

// The message text of a decrypted envelope (Operations::ResultList() after
// PlainText) as UTF-8 lines, and the form it came in. Total: any bytes that are
// not the Unicode form are read as Windows-1252.
DecodedMessageText DecodeMessageText(const LineList& envelopeLines);

}  // namespace mv
