#pragma once
// The binary of the sealed form. All numbers are big-endian.
//     header         form (1 byte, 04), memory in KiB (4), passes (4),
//                    count of sealed content keys (1, at least 1)
//     count times    nonce (24), the 32-byte content key sealed under a
//                    passphrase's key (48)
//     message        nonce (24), the message text sealed under the content key
// Every seal is XChaCha20-Poly1305 with the 10 header bytes as associated
// data, so no byte of the header can change unnoticed. A passphrase's key is
// Argon2id of its Windows-1252 bytes under the fixed salt below and the cost
// that the header states; the salt is fixed so that a table's keys can be
// derived once, whatever block comes.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/locked_bytes.h"
#include "crypto/argon2id_key.h"
#include "crypto/xchacha_seal.h"

namespace mv {

inline constexpr unsigned char kSealedFormByte = 0x04;
inline constexpr std::size_t kSealedHeaderSize = 10;
inline constexpr std::size_t kSealedContentKeySize = kSealNonceSize + kSealKeySize + kSealTagSize;
// "Marrowvane seal1": the same for every user and every block.
inline constexpr Argon2idSalt kSealedSalt = {'M', 'a', 'r', 'r', 'o', 'w', 'v', 'a',
                                             'n', 'e', ' ', 's', 'e', 'a', 'l', '1'};

using SealedHeaderBytes = std::array<unsigned char, kSealedHeaderSize>;

struct SealedHeader {
    Argon2idCost cost = kDefaultArgon2idCost;
    std::uint8_t contentKeyCount = 1;
};

SealedHeaderBytes HeaderBytes(const SealedHeader& header);

// A sealed message read from its bytes; its spans point into those bytes.
struct SealedParts {
    SealedHeader header;
    SealedHeaderBytes headerBytes;
    std::vector<std::span<const unsigned char>> sealedContentKeys;  // nonce and seal each
    std::span<const unsigned char> sealedMessage;                   // nonce and seal
};

// nullopt for bytes that are not a sealed message: another form byte, no
// content key, or too few bytes. The cost is not judged here.
std::optional<SealedParts> ReadSealedParts(std::span<const unsigned char> bytes);

// The key of a passphrase (Windows-1252 bytes) at `cost`: Argon2id under
// kSealedSalt. Throws as DeriveArgon2idKey does.
LockedBytes DeriveSealedKey(std::string_view passphrase, Argon2idCost cost);

// What a writer draws fresh from the operating system's random source for
// each message; given, the sealing is reproducible (the test vectors).
struct SealingRandom {
    LockedBytes contentKey;
    SealNonce keyNonce;
    SealNonce messageNonce;
};
SealingRandom FreshSealingRandom();

// The sealed message of `plain` for one passphrase key derived at `cost`.
std::vector<unsigned char> SealMessage(std::span<const unsigned char> plain, std::span<const unsigned char> passphraseKey,
                                       Argon2idCost cost, const SealingRandom& random);

// The message text when one of the sealed content keys opens under
// `passphraseKey` and the message opens under that content key; nullopt else
// (another passphrase, or any byte changed: the two cannot be told apart).
// `contentKey` is 32 bytes of locked memory that a trial over many
// passphrases allocates once.
std::optional<LockedBytes> OpenSealedMessage(const SealedParts& parts, std::span<const unsigned char> passphraseKey,
                                             std::span<unsigned char> contentKey);
std::optional<LockedBytes> OpenSealedMessage(const SealedParts& parts, std::span<const unsigned char> passphraseKey);

}  // namespace mv
