#pragma once
// The SHA-1 compression function of FIPS 180-1: updates the five chaining words
// with blockCount whole 64-byte blocks read from `blocks`.

#include <cstddef>
#include <cstdint>

#include "crypto/cpu_features.h"

namespace mv {

// The implementations, slowest first. All give the same chaining words.
enum class Sha1Path {
    kPortable,       // the 80 rounds in plain C++; runs everywhere, the reference for the others
    kSsse3,          // the message schedule four words at a time in SSSE3 registers
    kAvx2,           // the schedules of two blocks at a time in AVX2 registers, BMI in the rounds
    kShaExtensions,  // the x86 SHA extensions (with SSSE3 and SSE4.1)
};

// Whether a processor with these features runs `path`.
bool Sha1PathRuns(Sha1Path path, const CpuFeatures& features);

// The fastest path that runs with CpuFeaturesInUse(), chosen once.
Sha1Path FastestSha1Path();

// The fastest path.
void Sha1Compress(std::uint32_t chain[5], const std::uint8_t* blocks, std::size_t blockCount);

// A given path; call only when Sha1PathRuns(path, DetectedCpuFeatures()).
void Sha1CompressWith(Sha1Path path, std::uint32_t chain[5], const std::uint8_t* blocks, std::size_t blockCount);

void Sha1CompressPortable(std::uint32_t chain[5], const std::uint8_t* blocks, std::size_t blockCount);
void Sha1CompressSsse3(std::uint32_t chain[5], const std::uint8_t* blocks, std::size_t blockCount);
void Sha1CompressAvx2(std::uint32_t chain[5], const std::uint8_t* blocks, std::size_t blockCount);
void Sha1CompressShaNi(std::uint32_t chain[5], const std::uint8_t* blocks, std::size_t blockCount);

}  // namespace mv
