#pragma once
// The passphrase generator of the passphrase setup: random passphrases for the
// user to copy into a passphrase cell.

#include <cstddef>
#include <string>
#include <string_view>

namespace mv {

inline constexpr std::size_t kGeneratedPassphraseLength = 56;
// Captions of the generate button: at rest, and while it draws.
inline constexpr std::string_view kGenerateCaption = " Generate passphrase ";
inline constexpr std::string_view kGeneratingCaption = "Generating 56...";

// The 126 characters a generated passphrase is drawn from: the digits, the
// unaccented capital and small letters, and the Windows-1252 characters with
// codes 192 to 255. None is a blank or a quote mark, so a generated passphrase
// passes the checks on OK.
const std::string& GeneratorAlphabet();

// 56 characters, each drawn independently and uniformly from
// GeneratorAlphabet() with the operating system's cryptographic random source.
// Throws std::system_error when that source fails.
std::string GeneratePassphrase();

}  // namespace mv
