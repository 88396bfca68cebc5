#include <bit>

#include "crypto/byte_order.h"
#include "crypto/sha1_compress.h"

namespace mv {

namespace {

constexpr std::uint32_t Choose(std::uint32_t b, std::uint32_t c, std::uint32_t d) { return d ^ (b & (c ^ d)); }
constexpr std::uint32_t Parity(std::uint32_t b, std::uint32_t c, std::uint32_t d) { return b ^ c ^ d; }
constexpr std::uint32_t Majority(std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    return (b & c) | (d & (b | c));
}

}  // namespace

// The message schedule lives in a ring of 16 words: word t (t >= 16) replaces word t - 16.
#define MV_SHA1_W(t)                                                                             \
    ((t) < 16 ? (w[(t) & 15] = LoadBigEndian32(block + 4 * (t)))                                     \
              : (w[(t) & 15] = std::rotl(w[((t) + 13) & 15] ^ w[((t) + 8) & 15] ^               \
                                             w[((t) + 2) & 15] ^ w[(t) & 15], 1)))

// One round: the five working variables rotate through the argument positions
// instead of being moved.
#define MV_SHA1_ROUND(a, b, c, d, e, f, k, t)                          \
    e += std::rotl(a, 5) + f(b, c, d) + (k) + MV_SHA1_W(t);             \
    b = std::rotl(b, 30);

#define MV_SHA1_FIVE_ROUNDS(f, k, t)              \
    MV_SHA1_ROUND(a, b, c, d, e, f, k, (t) + 0)  \
    MV_SHA1_ROUND(e, a, b, c, d, f, k, (t) + 1)  \
    MV_SHA1_ROUND(d, e, a, b, c, f, k, (t) + 2)  \
    MV_SHA1_ROUND(c, d, e, a, b, f, k, (t) + 3)  \
    MV_SHA1_ROUND(b, c, d, e, a, f, k, (t) + 4)

void Sha1CompressPortable(std::uint32_t chain[5], const std::uint8_t* blocks, std::size_t blockCount) {
    for (; blockCount > 0; --blockCount, blocks += 64) {
        const std::uint8_t* block = blocks;
        std::uint32_t w[16];
        std::uint32_t a = chain[0], b = chain[1], c = chain[2], d = chain[3], e = chain[4];

        MV_SHA1_FIVE_ROUNDS(Choose, 0x5A827999, 0)
        MV_SHA1_FIVE_ROUNDS(Choose, 0x5A827999, 5)
        MV_SHA1_FIVE_ROUNDS(Choose, 0x5A827999, 10)
        MV_SHA1_FIVE_ROUNDS(Choose, 0x5A827999, 15)
        MV_SHA1_FIVE_ROUNDS(Parity, 0x6ED9EBA1, 20)
        MV_SHA1_FIVE_ROUNDS(Parity, 0x6ED9EBA1, 25)
        MV_SHA1_FIVE_ROUNDS(Parity, 0x6ED9EBA1, 30)
        MV_SHA1_FIVE_ROUNDS(Parity, 0x6ED9EBA1, 35)
        MV_SHA1_FIVE_ROUNDS(Majority, 0x8F1BBCDC, 40)
        MV_SHA1_FIVE_ROUNDS(Majority, 0x8F1BBCDC, 45)
        MV_SHA1_FIVE_ROUNDS(Majority, 0x8F1BBCDC, 50)
        MV_SHA1_FIVE_ROUNDS(Majority, 0x8F1BBCDC, 55)
        MV_SHA1_FIVE_ROUNDS(Parity, 0xCA62C1D6, 60)
        MV_SHA1_FIVE_ROUNDS(Parity, 0xCA62C1D6, 65)
        MV_SHA1_FIVE_ROUNDS(Parity, 0xCA62C1D6, 70)
        MV_SHA1_FIVE_ROUNDS(Parity, 0xCA62C1D6, 75)

        chain[0] += a;
        chain[1] += b;
        chain[2] += c;
        chain[3] += d;
        chain[4] += e;
    }
}

#undef MV_SHA1_FIVE_ROUNDS
#undef MV_SHA1_ROUND
#undef MV_SHA1_W

}  // namespace mv
