#pragma once
// The seal of the sealed forms: XChaCha20-Poly1305, IETF construction, by
// libsodium. A seal is the cipher text followed by its 16-byte tag.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "common/locked_bytes.h"

namespace mv {

inline constexpr std::size_t kSealNonceSize = 24;
inline constexpr std::size_t kSealTagSize = 16;
using SealNonce = std::array<unsigned char, kSealNonceSize>;

// A nonce from the operating system's random source.
SealNonce FreshSealNonce();

// Seals `plain` under the 32-byte `key`; `associated` is authenticated, not
// hidden. Throws std::invalid_argument for a key of another size.
std::vector<unsigned char> Seal(std::span<const unsigned char> key, const SealNonce& nonce,
                                std::span<const unsigned char> plain, std::span<const unsigned char> associated);

// The plain bytes, in locked memory; nothing when the tag does not verify
// (another key, or any byte of the seal, the nonce or `associated` changed:
// the two cannot be told apart).
std::optional<LockedBytes> OpenSeal(std::span<const unsigned char> key, const SealNonce& nonce,
                                    std::span<const unsigned char> sealed, std::span<const unsigned char> associated);

// The same into `plain` (sealed.size() - 16 bytes), for a caller that tries
// many keys and holds one locked buffer for them; true when the tag verifies.
// On false `plain` holds nothing of the seal.
bool OpenSealInto(std::span<const unsigned char> key, const SealNonce& nonce, std::span<const unsigned char> sealed,
                  std::span<const unsigned char> associated, std::span<unsigned char> plain);

}  // namespace mv
