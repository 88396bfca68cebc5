#pragma once
// How a passphrase keys Blowfish for the file cipher, and the check block that
// begins every file encrypted under it.
//
// The key buffer is 32 bytes: the SHA-1 digest of the passphrase's characters
// (single bytes, no terminator), then twelve 0xFF bytes. It is the whole
// 256-bit Blowfish key, with no initialisation vector given. The check block is
// the key buffer encrypted with EncryptChained from the start of the chain, so
// it depends on the passphrase alone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/secret_text.h"
#include "crypto/dcp_blowfish.h"

namespace mv {

using CheckBlock = std::array<std::uint8_t, 32>;
using KeyBuffer = std::array<std::uint8_t, 32>;
inline constexpr std::uint32_t kKeyBufferBits = 256;

KeyBuffer KeyBufferFor(std::string_view passphrase);

// With `cipher` just keyed from `keyBuffer`: encrypts the key buffer in place
// into the check block, then restarts the chain for the body.
void EncryptIntoCheckBlock(TDCP_blowfish& cipher, KeyBuffer& keyBuffer);

// Keys `cipher` from the passphrase and returns the check block; the chain
// stands at its start, ready for the body.
CheckBlock KeyWithPassphrase(TDCP_blowfish& cipher, std::string_view passphrase);

// What CEncryptBtnClick writes first for this passphrase.
CheckBlock CheckBlockFor(std::string_view passphrase);

// Index of the first passphrase whose check block equals `expected`, or
// nullopt. "First" is the lowest index, however many fit. Key schedules run
// TDCP_blowfish::kLockstepKeys at a time, and long lists are split over every
// core.
std::optional<std::size_t> FindFittingPassphrase(std::span<const SecretText> passphrases,
                                                 const CheckBlock& expected);

}  // namespace mv
