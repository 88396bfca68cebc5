#include "crypto/sha1_compress.h"

#include <cpuid.h>

namespace mv {

bool CpuHasShaExtensions() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
    const bool ssse3 = (ecx & bit_SSSE3) != 0;
    const bool sse41 = (ecx & bit_SSE4_1) != 0;
    if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) return false;
    const bool sha = (ebx & (1u << 29)) != 0;
    return ssse3 && sse41 && sha;
}

void Sha1Compress(std::uint32_t chain[5], const std::uint8_t* blocks, std::size_t blockCount) {
    static const auto compress = CpuHasShaExtensions() ? Sha1CompressShaNi : Sha1CompressPortable;
    compress(chain, blocks, blockCount);
}

}  // namespace mv
