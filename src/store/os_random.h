#pragma once
// The operating system's cryptographic random source.

#include <cstddef>

namespace mv {

// Fills `size` bytes at `bytes` with cryptographically strong random bytes
// (getrandom on Linux, BCryptGenRandom on Windows). Throws std::system_error
// when the source fails; never returns weaker bytes instead.
void FillWithOsRandom(unsigned char* bytes, std::size_t size);

}  // namespace mv
