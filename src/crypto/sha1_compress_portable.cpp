#include "crypto/byte_order.h"
#include "crypto/sha1_compress.h"
#include "crypto/sha1_rounds.h"

namespace mv {

// The message schedule lives in a ring of 16 words: word t (t >= 16) replaces word t - 16.
#define MV_SHA1_W(t)                                                                             \
    ((t) < 16 ? (w[(t) & 15] = LoadBigEndian32(block + 4 * (t)))                                     \
              : (w[(t) & 15] = std::rotl(w[((t) + 13) & 15] ^ w[((t) + 8) & 15] ^               \
                                             w[((t) + 2) & 15] ^ w[(t) & 15], 1)))
#define MV_SHA1_K_PLUS_W(t) (kSha1RoundConstants[(t) / 20] + MV_SHA1_W(t))

void Sha1CompressPortable(std::uint32_t chain[5], const std::uint8_t* blocks, std::size_t blockCount) {
    for (; blockCount > 0; --blockCount, blocks += 64) {
        const std::uint8_t* block = blocks;
        std::uint32_t w[16];
        std::uint32_t a = chain[0], b = chain[1], c = chain[2], d = chain[3], e = chain[4];
        MV_SHA1_80_ROUNDS(MV_SHA1_K_PLUS_W, static_cast<void>)
        chain[0] += a;
        chain[1] += b;
        chain[2] += c;
        chain[3] += d;
        chain[4] += e;
    }
}

#undef MV_SHA1_K_PLUS_W
#undef MV_SHA1_W

}  // namespace mv
