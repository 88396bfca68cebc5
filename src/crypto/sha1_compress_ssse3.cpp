// SHA-1 with the message schedule in SSSE3 registers, one block at a time.
// Only this file is compiled for SSSE3; Sha1Compress calls it only on
// processors that have it.

#include <immintrin.h>

#include "crypto/sha1_compress.h"

#define MV_SHA1_VECTOR_TARGET __attribute__((target("ssse3")))
#include "crypto/sha1_schedule_vector.h"

namespace mv {

namespace {

struct Ssse3Lanes {
    using Vector = __m128i;
    static constexpr std::size_t kBlocks = 1;

    // Words offset / 4 to offset / 4 + 3 of the block, lowest lane first.
    MV_SHA1_VECTOR_TARGET static Vector LoadBigEndianWords(const std::uint8_t* const (&blocks)[1], int offset) {
        const __m128i swapWords = _mm_set_epi8(12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3);
        return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks[0] + offset)), swapWords);
    }
    MV_SHA1_VECTOR_TARGET static Vector Xor(Vector x, Vector y) { return _mm_xor_si128(x, y); }
    MV_SHA1_VECTOR_TARGET static Vector Add(Vector x, Vector y) { return _mm_add_epi32(x, y); }
    MV_SHA1_VECTOR_TARGET static Vector Broadcast(std::uint32_t word) { return _mm_set1_epi32(static_cast<int>(word)); }
    // (low[2], low[3], high[0], high[1])
    MV_SHA1_VECTOR_TARGET static Vector MiddleWords(Vector low, Vector high) { return _mm_alignr_epi8(high, low, 8); }
    // (x[1], x[2], x[3], 0)
    MV_SHA1_VECTOR_TARGET static Vector ShiftDownOneWord(Vector x) { return _mm_srli_si128(x, 4); }
    // (0, 0, 0, x[0])
    MV_SHA1_VECTOR_TARGET static Vector FirstWordToLast(Vector x) { return _mm_slli_si128(x, 12); }
    template <int n>
    MV_SHA1_VECTOR_TARGET static Vector RotateLeft(Vector x) {
        return _mm_or_si128(_mm_slli_epi32(x, n), _mm_srli_epi32(x, 32 - n));
    }
    MV_SHA1_VECTOR_TARGET static void Store(Vector x, std::uint32_t* words) {
        _mm_store_si128(reinterpret_cast<__m128i*>(words), x);
    }
};

}  // namespace

MV_SHA1_VECTOR_TARGET void Sha1CompressSsse3(std::uint32_t chain[5], const std::uint8_t* blocks,
                                             std::size_t blockCount) {
    CompressScheduled<Ssse3Lanes>(chain, blocks, blockCount);
}

}  // namespace mv
