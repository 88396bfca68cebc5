// SHA-1 with the message schedules of two blocks at a time in AVX2 registers,
// one block per 128-bit half, and BMI in the rounds. Only this file is
// compiled for AVX2; Sha1Compress calls it only on processors that have it.

#include <immintrin.h>

#include "crypto/sha1_compress.h"

#define MV_SHA1_VECTOR_TARGET __attribute__((target("avx2,bmi,bmi2")))
#include "crypto/sha1_schedule_vector.h"

namespace mv {

namespace {

struct Avx2Lanes {
    using Vector = __m256i;
    static constexpr std::size_t kBlocks = 2;

    // Words offset / 4 to offset / 4 + 3 of each block, lowest lane first.
    MV_SHA1_VECTOR_TARGET static Vector LoadBigEndianWords(const std::uint8_t* const (&blocks)[2], int offset) {
        const __m256i swapWords = _mm256_set_epi8(12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3,
                                                  12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3);
        const __m256i bytes =
            _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(blocks[1] + offset),
                                reinterpret_cast<const __m128i*>(blocks[0] + offset));
        return _mm256_shuffle_epi8(bytes, swapWords);
    }
    MV_SHA1_VECTOR_TARGET static Vector Xor(Vector x, Vector y) { return _mm256_xor_si256(x, y); }
    MV_SHA1_VECTOR_TARGET static Vector Add(Vector x, Vector y) { return _mm256_add_epi32(x, y); }
    MV_SHA1_VECTOR_TARGET static Vector Broadcast(std::uint32_t word) {
        return _mm256_set1_epi32(static_cast<int>(word));
    }
    // The byte shifts of AVX2 work within each 128-bit half, that is within each block.
    MV_SHA1_VECTOR_TARGET static Vector MiddleWords(Vector low, Vector high) {
        return _mm256_alignr_epi8(high, low, 8);
    }
    MV_SHA1_VECTOR_TARGET static Vector ShiftDownOneWord(Vector x) { return _mm256_srli_si256(x, 4); }
    MV_SHA1_VECTOR_TARGET static Vector FirstWordToLast(Vector x) { return _mm256_slli_si256(x, 12); }
    template <int n>
    MV_SHA1_VECTOR_TARGET static Vector RotateLeft(Vector x) {
        return _mm256_or_si256(_mm256_slli_epi32(x, n), _mm256_srli_epi32(x, 32 - n));
    }
    MV_SHA1_VECTOR_TARGET static void Store(Vector x, std::uint32_t* words) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(words), x);
    }
};

}  // namespace

MV_SHA1_VECTOR_TARGET void Sha1CompressAvx2(std::uint32_t chain[5], const std::uint8_t* blocks,
                                            std::size_t blockCount) {
    CompressScheduled<Avx2Lanes>(chain, blocks, blockCount);
}

}  // namespace mv
