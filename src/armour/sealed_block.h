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
// The version's number, as a block found by its shape names it (block_shape.h).
inline constexpr std::string_view kSealedVersionNumber = kSealedVersion.substr(2);

// Base64 of `bytes` in the standard alphabet, without padding.
std::string EncodeSealedArmour(std::span<const unsigned char> bytes);

// The bytes of a canonical armour text: standard alphabet, no padding, no
// other character, and the unused low bits of the last character zero.
// nullopt for anything else, so that one sealed message has one armour text.
std::optional<std::vector<unsigned char>> DecodeSealedArmour(std::string_view armourText);

// The block for `armourText`, naming `identification` as a classic block does.
LineList LaySealedBlock(std::string_view armourText, std::optional<std::string_view> identification);

// Whether some block that the text holds, found by its shape, has the sealed version.
bool HoldsSealedBlock(std::string_view capturedText);

// The armour texts to try for the sealed blocks of the text: for every block
// found by its shape (block_shape.h) whose version is the sealed one, in
// order, each of its readings (armour_candidates.h), none empty. So a sealed
// block survives what the tolerant reader undoes for a classic one (quotes,
// re-wrapping, filled paragraphs, pagers' marks), and a wrong reading or
// anything else a mail program changed fails the seal's tag rather than
// giving a text.
std::vector<std::string> SealedArmourTexts(std::string_view capturedText);

}  // namespace mv
