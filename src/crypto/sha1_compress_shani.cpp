// SHA-1 with the x86 SHA extensions. Only this file is compiled for those
// instructions; Sha1Compress calls it only on processors that have them.

#include <immintrin.h>

#include <utility>

#include "crypto/sha1_compress.h"

#define MV_SHA_TARGET __attribute__((target("sha,sse4.1,ssse3")))

namespace mv {

namespace {

// Four of the 80 rounds, group g of 20. The message words travel four to a
// register in msg[g % 4]; the E values alternate between e[0] and e[1]. The
// schedule for later groups is computed here too: sha1msg1, an XOR and sha1msg2
// together give the next four words from the previous sixteen.
template <int g>
MV_SHA_TARGET inline void FourRounds(__m128i& abcd, __m128i (&e)[2], __m128i (&msg)[4]) {
    if constexpr (g == 0) {
        e[0] = _mm_add_epi32(e[0], msg[0]);
    } else {
        e[g % 2] = _mm_sha1nexte_epu32(e[g % 2], msg[g % 4]);
    }
    e[(g + 1) % 2] = abcd;
    if constexpr (g >= 3 && g <= 18) msg[(g + 1) % 4] = _mm_sha1msg2_epu32(msg[(g + 1) % 4], msg[g % 4]);
    abcd = _mm_sha1rnds4_epu32(abcd, e[g % 2], g / 5);
    if constexpr (g >= 1 && g <= 16) msg[(g + 3) % 4] = _mm_sha1msg1_epu32(msg[(g + 3) % 4], msg[g % 4]);
    if constexpr (g >= 2 && g <= 17) msg[(g + 2) % 4] = _mm_xor_si128(msg[(g + 2) % 4], msg[g % 4]);
}

template <int... g>
MV_SHA_TARGET inline void AllRounds(std::integer_sequence<int, g...>, __m128i& abcd, __m128i (&e)[2],
                                    __m128i (&msg)[4]) {
    (FourRounds<g>(abcd, e, msg), ...);
}

}  // namespace

MV_SHA_TARGET void Sha1CompressShaNi(std::uint32_t chain[5], const std::uint8_t* blocks,
                                     std::size_t blockCount) {
    // Reversing all 16 bytes makes each word big-endian and puts the first word
    // in the highest lane, where the SHA instructions expect it.
    const __m128i reverseBytes = _mm_set_epi64x(0x0001020304050607LL, 0x08090A0B0C0D0E0FLL);
    __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(chain)), 0x1B);
    __m128i e0 = _mm_set_epi32(static_cast<int>(chain[4]), 0, 0, 0);

    for (; blockCount > 0; --blockCount, blocks += 64) {
        const __m128i abcdBefore = abcd;
        const __m128i eBefore = e0;
        __m128i msg[4];
        for (int i = 0; i < 4; ++i) {
            msg[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks + 16 * i)),
                                      reverseBytes);
        }
        __m128i e[2] = {e0, _mm_setzero_si128()};
        AllRounds(std::make_integer_sequence<int, 20>{}, abcd, e, msg);
        // e[0] holds A after round 75, from which sha1nexte derives E after round 80.
        e0 = _mm_sha1nexte_epu32(e[0], eBefore);
        abcd = _mm_add_epi32(abcd, abcdBefore);
    }

    _mm_storeu_si128(reinterpret_cast<__m128i*>(chain), _mm_shuffle_epi32(abcd, 0x1B));
    chain[4] = static_cast<std::uint32_t>(_mm_extract_epi32(e0, 3));
}

}  // namespace mv
