#pragma once
// The armour code: an encrypted file (any bytes) becomes printable text that
// can travel in an e-mail body, and back.
//
// Two layers. The zero escape replaces every zero byte by the escape triple, so
// that the escaped file holds no zero byte. The armour text then writes every
// 3 bytes of the escaped file as 4 characters of the armour alphabet. The
// decoder cuts every decoded piece at its first zero byte: since escaped data
// holds no zero byte, that cut drops exactly the completion of the last group
// and whatever non-armour text (such as the block's end line) follows.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace mv {

// Standard base64 order, so the armour text is ordinary base64 of the escaped
// file, except that the last group is completed with 'A' instead of '='.
// A character's value is its position, 0 to 63.
inline constexpr std::string_view kArmourAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Whether `character` is one of the alphabet's 64.
bool IsArmourCharacter(char character);

// Stands for one zero byte in an escaped file. It has no escape of its own, so
// a file that holds these three bytes in a row does not come back unchanged.
inline constexpr std::string_view kEscapeTriple = "\x07\x08\x07";

// The decoder works on pieces of this many characters and cuts each piece on
// its own (a multiple of 4, so pieces never split a group).
inline constexpr std::size_t kArmourPieceSize = 20480;

// Every zero byte becomes the escape triple; every other byte is copied.
std::string EscapeZeros(std::string_view encryptedFile);

// Scanning from the front, every escape triple that lies wholly inside the
// input becomes one zero byte; every other byte is copied.
std::string UnescapeZeros(std::string_view escapedFile);

// 4 characters for every 3 bytes, 4 x ceil(size / 3) in all. A short last
// group is completed with zero bytes and still gives 4 characters. No line
// breaks, no padding character; "" gives "".
std::string EncodeArmour(std::string_view escapedFile);

// Decodes the text piece by piece (kArmourPieceSize characters each): a short
// last group is completed with 'A', a character outside the alphabet has the
// value 0, and each piece's bytes are cut at their first zero byte. The result
// holds no zero byte. For armour text of an escaped file it gives that file
// back; armour text followed by other text in the same piece gives the same,
// while such text that reaches into a later piece may add trailing bytes.
std::string DecodeArmour(std::string_view armourText);

// The encoder's working-file step: rewrites `encryptedFile` in its escaped form
// and sets `armourBuffer` to the armour text. Throws IoError.
void UUencode(const std::filesystem::path& encryptedFile, std::string& armourBuffer);

// The decoder's working-file step: sets `armourBuffer` to the decoded bytes of
// the armour text in `sourceFile`, and writes them unescaped to
// `encryptedFile`. Throws IoError.
void UUdecode(const std::filesystem::path& sourceFile, const std::filesystem::path& encryptedFile,
              std::string& armourBuffer);

}  // namespace mv
