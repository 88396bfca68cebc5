#pragma once
// The SHA-1 compression function of FIPS 180-1: updates the five chaining words
// with blockCount whole 64-byte blocks read from `blocks`.

#include <cstddef>
#include <cstdint>

namespace mv {

// The fastest of the implementations below that this processor runs.
void Sha1Compress(std::uint32_t chain[5], const std::uint8_t* blocks, std::size_t blockCount);

// The 80 rounds in plain C++; runs everywhere.
void Sha1CompressPortable(std::uint32_t chain[5], const std::uint8_t* blocks, std::size_t blockCount);

// The x86 SHA extensions. Call only when CpuHasShaExtensions().
void Sha1CompressShaNi(std::uint32_t chain[5], const std::uint8_t* blocks, std::size_t blockCount);

// True when the processor offers the SHA extensions and the SSSE3 and SSE4.1
// instructions that Sha1CompressShaNi also uses.
bool CpuHasShaExtensions();

}  // namespace mv
