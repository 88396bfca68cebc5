#pragma once
// The block of the sealed form: the same begin line, version line and end line
// as the classic block, so that mail programs treat both alike and an older
// version takes it for a block whose passphrase it cannot find; the version
// says which form it is:
//     begin line         the begin line text [+ 4 spaces + identification]
//     version line       8 spaces + "V 004.000.000"
//     armour lines       base64 of the sealed message, no padding, 70 a line
//     end line
// The armour is plain base64 (RFC 4648, standard alphabet, no "=" padding),
// not the classic armour with its zero escape: any library decodes it, it
// carries every byte sequence, and each sealed message has exactly one armour
// text, so that a changed character never reads as the same bytes.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/line_list.h"

namespace mv {

inline constexpr std::string_view kSealedVersion = "V 004.000.000";

// Base64 of `bytes` in the standard alphabet, without padding.
std::string EncodeSealedArmour(std::span<const unsigned char> bytes);

// The bytes of a canonical armour text: standard alphabet, no padding, no
// other character, and the unused low bits of the last character zero.
// nullopt for anything else, so that one sealed message has one armour text.
std::optional<std::vector<unsigned char>> DecodeSealedArmour(std::string_view armourText);

// The block for `armourText`, naming `identification` as a classic block does.
LineList LaySealedBlock(std::string_view armourText, std::optional<std::string_view> identification);

// Whether the version line of some block in the text is the sealed form's.
bool HoldsSealedBlock(std::string_view capturedText);

// The armour text of every sealed block in the text, in order: for each begin
// line whose version line (the line of the first ".000" after the begin line's
// line) holds the sealed version, every armour-alphabet character from the
// next line up to the end line (one or two spaces before its last asterisks).
// Quote marks, blanks and re-broken lines therefore do no harm, and whatever
// else a mail program added fails the seal's tag rather than giving a text.
std::vector<std::string> SealedArmourTexts(std::string_view capturedText);

}  // namespace mv
