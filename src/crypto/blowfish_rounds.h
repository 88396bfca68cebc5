#pragma once
// The Blowfish block function and key schedule (Schneier, 1993), written for N
// blocks at once. Each block is a serial chain of table look-ups; running N
// independent chains in one loop lets the processor overlap them. That is what
// makes CBC decryption and the trial of many passphrases fast. With N = 1
// these are the plain single-block functions.
//
// `scheduleOf(i)` gives the schedule of lane i: the same one for every lane when
// one key ciphers many blocks, a different one per lane when keys are expanded
// side by side.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "crypto/blowfish_tables.h"

namespace mv {

struct BlowfishSchedule {
    std::uint32_t p[18];
    std::uint32_t s[4][256];
};

enum class BlowfishDirection { kEncrypt, kDecrypt };

// The halves of N blocks, one lane per block.
template <std::size_t N>
using BlowfishHalves = std::array<std::uint32_t, N>;

inline std::uint32_t BlowfishF(const BlowfishSchedule& k, std::uint32_t x) {
    return ((k.s[0][x >> 24] + k.s[1][(x >> 16) & 0xFF]) ^ k.s[2][(x >> 8) & 0xFF]) + k.s[3][x & 0xFF];
}

// The 16 rounds on block i = (left[i], right[i]) for every lane i < N.
template <BlowfishDirection kDirection, std::size_t N, class ScheduleOf>
inline void BlowfishRounds(const ScheduleOf& scheduleOf, BlowfishHalves<N>& left, BlowfishHalves<N>& right) {
    // Decryption is encryption with the P-array read backwards.
    constexpr auto pIndex = [](int i) { return kDirection == BlowfishDirection::kEncrypt ? i : 17 - i; };
#pragma GCC unroll 8
    for (std::size_t i = 0; i < N; ++i) left[i] ^= scheduleOf(i).p[pIndex(0)];
#pragma GCC unroll 8
    for (int round = 1; round < 17; round += 2) {
#pragma GCC unroll 8
        for (std::size_t i = 0; i < N; ++i) {
            right[i] ^= BlowfishF(scheduleOf(i), left[i]) ^ scheduleOf(i).p[pIndex(round)];
        }
#pragma GCC unroll 8
        for (std::size_t i = 0; i < N; ++i) {
            left[i] ^= BlowfishF(scheduleOf(i), right[i]) ^ scheduleOf(i).p[pIndex(round + 1)];
        }
    }
#pragma GCC unroll 8
    for (std::size_t i = 0; i < N; ++i) {
        right[i] ^= scheduleOf(i).p[pIndex(17)];
        std::swap(left[i], right[i]);
    }
}

// Fills schedule i from keys[i], keyBytes bytes long (0 to 56), for every lane
// i < N: the initial tables, the P-array XORed with the key bytes taken in a
// cycle, then the P-array and the S-boxes in order replaced two entries at a
// time by the encryption chain of the all-zero block. An empty key leaves the
// P-array unmixed.
template <std::size_t N, class ScheduleOf>
inline void ExpandBlowfishKeys(const ScheduleOf& scheduleOf, const std::array<const std::uint8_t*, N>& keys,
                               std::size_t keyBytes) {
    for (std::size_t i = 0; i < N; ++i) {
        BlowfishSchedule& k = scheduleOf(i);
        std::memcpy(k.p, kBlowfishInitialP, sizeof k.p);
        std::memcpy(k.s, kBlowfishInitialS, sizeof k.s);
        if (keyBytes == 0) continue;
        std::size_t j = 0;
        for (std::uint32_t& entry : k.p) {
            std::uint32_t word = 0;
            for (int b = 0; b < 4; ++b, j = (j + 1) % keyBytes) word = (word << 8) | keys[i][j];
            entry ^= word;
        }
    }
    BlowfishHalves<N> left{}, right{};
    const auto nextPair = [&] { BlowfishRounds<BlowfishDirection::kEncrypt, N>(scheduleOf, left, right); };
    for (std::size_t entry = 0; entry < 18; entry += 2) {
        nextPair();
        for (std::size_t i = 0; i < N; ++i) {
            scheduleOf(i).p[entry] = left[i];
            scheduleOf(i).p[entry + 1] = right[i];
        }
    }
    for (std::size_t box = 0; box < 4; ++box) {
        for (std::size_t entry = 0; entry < 256; entry += 2) {
            nextPair();
            for (std::size_t i = 0; i < N; ++i) {
                scheduleOf(i).s[box][entry] = left[i];
                scheduleOf(i).s[box][entry + 1] = right[i];
            }
        }
    }
}

}  // namespace mv
