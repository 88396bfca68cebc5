#pragma once
// The sealed form of the passphrase store: the plain grid text (grid_text.h)
// sealed under a key that Argon2id derives from the password, so that the
// file alone tells nothing but its length. Layout, all numbers little-endian:
//
//   offset  size  content
//   0       7     the magic "MVSTORE"
//   7       1     the version, 1
//   8       4     Argon2id memory in KiB
//   12      4     Argon2id passes
//   16      16    the salt, fresh at every save
//   32      24    the XChaCha20-Poly1305 nonce, fresh at every save
//   56      n+16  the seal of the n bytes of plain grid text, with the first
//                 56 bytes as associated data
//
// The key is Argon2id (one lane, 32 bytes) of the password's bytes as the
// store keeps them (Windows-1252) with the salt. A classic store begins with
// the 32 bytes of its check block, which match the magic once in 2^56 files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/locked_bytes.h"
#include "crypto/argon2id_key.h"
#include "crypto/xchacha_seal.h"

namespace mv {

inline constexpr std::string_view kSealedStoreMagic = "MVSTORE";
inline constexpr unsigned char kSealedStoreVersion = 1;
inline constexpr std::size_t kSealedStoreHeaderSize = 56;

// True when `file` begins with the magic, whatever version follows it.
bool IsSealedStoreFile(std::string_view file);

// The sealed file of `plain` under `password`, with a fresh salt and nonce.
// Throws std::invalid_argument for a cost that IsAcceptableArgon2idCost refuses.
std::string SealStoreText(std::string_view plain, std::string_view password, Argon2idCost cost);

// The same with the salt and nonce given: for the format's vectors only.
std::string SealStoreTextWith(std::string_view plain, std::string_view password, Argon2idCost cost,
                              const Argon2idSalt& salt, const SealNonce& nonce);

// The plain grid text of the sealed file `file`, in locked memory; nothing
// when the seal does not open, which a wrong password and a changed byte of
// the cost, salt, nonce or seal cause alike. Throws StoreError naming
// `source` for the damage the header shows by itself: a file shorter than a
// header and a tag, another version, a cost outside the bounds.
std::optional<LockedBytes> OpenSealedStoreText(std::string_view file, std::string_view password,
                                               const std::filesystem::path& source);

}  // namespace mv
