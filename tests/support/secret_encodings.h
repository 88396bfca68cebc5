#pragma once
// The ways a secret could stand in a file or a memory image: its
// Windows-1252 bytes, UTF-8 and UTF-16LE. Searching for all three tells that
// a secret is nowhere in some bytes, whichever program wrote it.

#include <string>
#include <string_view>
#include <vector>

namespace mv::test {

// `windows1252` in Windows-1252, UTF-8 and UTF-16LE (duplicates removed).
std::vector<std::string> SecretEncodings(std::string_view windows1252);

// The first encoding of one of `secrets` that `bytes` holds, or empty.
std::string FindAnySecret(std::string_view bytes, const std::vector<std::string>& secrets);

// The pieces of `pieceSize` bytes at every multiple of `pieceSize` in every
// encoding of `secrets`.
std::vector<std::string> SecretPieces(const std::vector<std::string>& secrets, std::size_t pieceSize);

// The first piece of `pieceSize` bytes, at a multiple of `pieceSize` in an
// encoding of one of `secrets`, that `bytes` holds; or empty. For memory, where
// a released copy may have lost its first bytes to the allocator's bookkeeping.
std::string FindAnySecretPiece(std::string_view bytes, const std::vector<std::string>& secrets, std::size_t pieceSize);

}  // namespace mv::test
