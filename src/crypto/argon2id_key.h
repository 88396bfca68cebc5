#pragma once
// The key of the sealed forms: Argon2id (RFC 9106, version 0x13, one lane)
// by libsodium, 32 bytes, from a secret and a 16-byte salt under a cost that
// the block or file states.

#include <array>
#include <cstdint>
#include <span>

#include "common/locked_bytes.h"

namespace mv {

struct Argon2idCost {
    std::uint32_t memory_kib = 0;
    std::uint32_t passes = 0;
    bool operator==(const Argon2idCost&) const = default;
};

inline constexpr Argon2idCost kDefaultArgon2idCost{64 * 1024, 3};
// The most a reader grants a stated cost, so that a hostile block or file
// cannot take all the memory or time; the least is Argon2id's own.
inline constexpr Argon2idCost kMostArgon2idCost{1024 * 1024, 10};
inline constexpr Argon2idCost kLeastArgon2idCost{8, 1};

inline constexpr std::size_t kArgon2idSaltSize = 16;
inline constexpr std::size_t kSealKeySize = 32;
using Argon2idSalt = std::array<unsigned char, kArgon2idSaltSize>;

// True when `cost` lies within the least and the most above.
bool IsAcceptableArgon2idCost(Argon2idCost cost);

// Derives the 32-byte key into locked memory. Throws std::invalid_argument
// for a cost that IsAcceptableArgon2idCost refuses, before taking any memory,
// and std::bad_alloc when the memory the cost asks for cannot be had.
LockedBytes DeriveArgon2idKey(std::span<const unsigned char> secret, const Argon2idSalt& salt, Argon2idCost cost);

}  // namespace mv
