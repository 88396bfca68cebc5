#pragma once
// The 80 rounds of the SHA-1 compression (FIPS 180-1), shared by the paths that
// compute the message schedule in different ways. Expand MV_SHA1_80_ROUNDS
// where std::uint32_t a, b, c, d, e hold the working variables and
// addendOf(t) gives K(t) + W(t) for a round number t written as a constant;
// afterFive(g) is a statement run after rounds 5g to 5g + 4, g = 0 to 15.

#include <bit>
#include <cstdint>

namespace mv {

constexpr std::uint32_t kSha1RoundConstants[4] = {0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC, 0xCA62C1D6};

constexpr std::uint32_t Sha1Choose(std::uint32_t b, std::uint32_t c, std::uint32_t d) { return (b & c) + (~b & d); }
constexpr std::uint32_t Sha1Parity(std::uint32_t b, std::uint32_t c, std::uint32_t d) { return b ^ c ^ d; }
constexpr std::uint32_t Sha1Majority(std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    return (b & c) + (d & (b ^ c));
}

}  // namespace mv

// One round: the five working variables rotate through the argument positions
// instead of being moved. A, which the previous round has only just computed,
// is added last, so that the rest of the sum is ready by then.
#define MV_SHA1_ROUND(a, b, c, d, e, f, addend)     \
    e += (addend) + f(b, c, d);                     \
    e += std::rotl(a, 5);                           \
    b = std::rotl(b, 30);

#define MV_SHA1_FIVE_ROUNDS(f, addendOf, t)                  \
    MV_SHA1_ROUND(a, b, c, d, e, f, addendOf((t) + 0))       \
    MV_SHA1_ROUND(e, a, b, c, d, f, addendOf((t) + 1))       \
    MV_SHA1_ROUND(d, e, a, b, c, f, addendOf((t) + 2))       \
    MV_SHA1_ROUND(c, d, e, a, b, f, addendOf((t) + 3))       \
    MV_SHA1_ROUND(b, c, d, e, a, f, addendOf((t) + 4))

#define MV_SHA1_80_ROUNDS(addendOf, afterFive)                   \
    MV_SHA1_FIVE_ROUNDS(::mv::Sha1Choose, addendOf, 0) afterFive(0); \
    MV_SHA1_FIVE_ROUNDS(::mv::Sha1Choose, addendOf, 5) afterFive(1); \
    MV_SHA1_FIVE_ROUNDS(::mv::Sha1Choose, addendOf, 10) afterFive(2); \
    MV_SHA1_FIVE_ROUNDS(::mv::Sha1Choose, addendOf, 15) afterFive(3); \
    MV_SHA1_FIVE_ROUNDS(::mv::Sha1Parity, addendOf, 20) afterFive(4); \
    MV_SHA1_FIVE_ROUNDS(::mv::Sha1Parity, addendOf, 25) afterFive(5); \
    MV_SHA1_FIVE_ROUNDS(::mv::Sha1Parity, addendOf, 30) afterFive(6); \
    MV_SHA1_FIVE_ROUNDS(::mv::Sha1Parity, addendOf, 35) afterFive(7); \
    MV_SHA1_FIVE_ROUNDS(::mv::Sha1Majority, addendOf, 40) afterFive(8); \
    MV_SHA1_FIVE_ROUNDS(::mv::Sha1Majority, addendOf, 45) afterFive(9); \
    MV_SHA1_FIVE_ROUNDS(::mv::Sha1Majority, addendOf, 50) afterFive(10); \
    MV_SHA1_FIVE_ROUNDS(::mv::Sha1Majority, addendOf, 55) afterFive(11); \
    MV_SHA1_FIVE_ROUNDS(::mv::Sha1Parity, addendOf, 60) afterFive(12); \
    MV_SHA1_FIVE_ROUNDS(::mv::Sha1Parity, addendOf, 65) afterFive(13); \
    MV_SHA1_FIVE_ROUNDS(::mv::Sha1Parity, addendOf, 70) afterFive(14); \
    MV_SHA1_FIVE_ROUNDS(::mv::Sha1Parity, addendOf, 75) afterFive(15);
