/*
 * Works out which instruction-set features may be used. The processor is queried through CPUID,
 * AVX2 also needs the operating system's support, and the environment variable can then take
 * features away but never add them. The result is computed at first use and kept, so later changes
 * to the variable have no effect.
 */
#include "crypto/cpu_features.h"

#include <cpuid.h>

#include <cstdint>
#include <cstdlib>

namespace mv {

namespace {

// The register state the operating system saves on a context switch (XCR0).
std::uint64_t SavedRegisterState() {
    std::uint32_t low = 0, high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return (std::uint64_t{high} << 32) | low;
}

// Bit 1 stands for the XMM registers and bit 2 for the upper YMM halves; both must be set.
constexpr std::uint64_t kXmmAndYmmState = 0x6;

}  // namespace

CpuFeatures DetectedCpuFeatures() {
    CpuFeatures features;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return features;
    features.ssse3 = (ecx & bit_SSSE3) != 0;
    features.sse41 = (ecx & bit_SSE4_1) != 0;
    const bool avx = (ecx & bit_AVX) != 0;
    // The OSXSAVE test must come first, because xgetbv is an illegal instruction where that bit is
    // clear.
    const bool ymmSaved = (ecx & bit_OSXSAVE) != 0 && (SavedRegisterState() & kXmmAndYmmState) == kXmmAndYmmState;
    // Without leaf 7 the SSE results found above still stand.
    if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) return features;
    features.avx2 = avx && ymmSaved && (ebx & bit_AVX2) != 0 && (ebx & bit_BMI) != 0 && (ebx & bit_BMI2) != 0;
    features.shaExtensions = (ebx & bit_SHA) != 0;
    return features;
}

CpuFeatures WithoutLeftOut(CpuFeatures detected, std::string_view setting) {
    while (!setting.empty()) {
        const std::size_t comma = setting.find(',');
        const std::string_view word = setting.substr(0, comma);
        setting = comma == std::string_view::npos ? std::string_view{} : setting.substr(comma + 1);
        if (word == "nosha") detected.shaExtensions = false;
        if (word == "noavx2") detected.avx2 = false;
        if (word == "nossse3") detected = CpuFeatures{};
    }
    return detected;
}

const CpuFeatures& CpuFeaturesInUse() {
    static const CpuFeatures inUse = [] {
        const char* setting = std::getenv("MARROWVANE_CPU");
        return WithoutLeftOut(DetectedCpuFeatures(), setting == nullptr ? "" : setting);
    }();
    return inUse;
}

}  // namespace mv
