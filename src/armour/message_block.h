#pragma once
// The two text formats that carry a message.
//
// The inner envelope wraps the captured text before it is encrypted, so that
// after decryption the message text can be cut out exactly, whatever trailing
// bytes the decryption produced:
//     start marker / the captured lines / end marker three times
//
// The message block is the printable text put into the e-mail, every line
// followed by CR LF and no line empty:
//     begin line         the begin line text [+ 4 spaces + identification]
//     version line       8 spaces + version
//     armour lines       the armour text in lines of 70 characters
//     end line
// The reader finds the armour text right after the line break that follows the
// version mark, joins the lines again, and leaves the end line in place: the
// armour decoder stops at it, because its first group decodes to a zero byte.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/line_list.h"

namespace mv {

inline constexpr std::string_view kStartMarker = ":|\\marrowvane/|:";
inline constexpr std::string_view kEndMarker = ":|\\vanemarrowend/|:";
inline constexpr std::string_view kBeginLineText = "*** Begin Marrowvane Message ***";
inline constexpr std::string_view kEndLine = "*** End Marrowvane Message ***";
// Looked for by the reader only: when present, the body is cut there.
inline constexpr std::string_view kTwoSpaceEndLine = "*** End Marrowvane Message  ***";
inline constexpr std::string_view kVersion = "V 003.007.000";
// The reader's sign of the version line.
inline constexpr std::string_view kVersionMark = ".000";
inline constexpr std::string_view kIdentificationSeparator = "    ";
inline constexpr std::string_view kVersionIndent = "        ";
inline constexpr std::size_t kArmourLineLength = 70;
inline constexpr std::size_t kMaxNamedIdentification = 56;
// Seven armour-alphabet characters, fixed for all installations; no text the
// writer produces holds it. Where a captured text holds it with a "C" two
// places before, the reader cuts the body at that "C".
inline constexpr std::string_view kTrailerMarker = "MvTr7lQ";

// The message block for `armourText` (from EncodeArmour), naming the first 56
// characters of `identification` on the begin line when one is given. The
// sealed form lays its block out the same way under its own version.
LineList BreakLines(std::string_view armourText, std::optional<std::string_view> identification,
                    std::string_view version = kVersion);

// Recognition: the text holds the begin line text, the end line and the
// version mark, each anywhere.
bool HoldsBlock(std::string_view capturedText);

// The armoured body of the block in `capturedText` (the captured lines, each
// followed by CR LF): the armour text with its line breaks removed, usually
// followed by the end line and whatever came after the block. The caller saves
// it as lines (JoinLines(SplitLines(body))) for UUdecode. nullopt when
// HoldsBlock is false.
std::optional<std::string> ReadBlockBody(std::string_view capturedText);

// The inner envelope around the captured lines.
LineList WrapInEnvelope(const LineList& capturedLines);

// Whether a decrypted working file's text holds its envelope whole, as the
// writer puts it: the start marker's line first (after one filler line "~N"
// when the writer needed one), and the envelope's end line (the end marker
// three times) as the last line. A block damaged on the way decrypts to a
// text that lacks one of them; a change inside the text that leaves both
// ends whole cannot be seen.
bool EnvelopeIsWhole(std::string_view decryptedText);

// The message text, each line followed by CR LF, cut out of the decrypted
// working file's text: everything through the start marker's line is dropped
// (nothing when it is missing), and everything from the last occurrence of the
// end line (the end marker three times) on, trailing decryption bytes included;
// without an end line, everything from the first end marker on (nothing when
// that is missing too).
std::string CutEnvelope(std::string_view decryptedText);

}  // namespace mv
