#pragma once
// Big-endian 32-bit words in byte buffers: the byte order of SHA-1 and Blowfish.

#include <bit>
#include <cstdint>
#include <cstring>

namespace mv {

inline std::uint32_t LoadBigEndian32(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// One byte swap and one store: GCC turned the four byte stores into a chain of
// shifts costing some 30 instructions per block in the chained ciphers.
inline void StoreBigEndian32(std::uint32_t word, std::uint8_t* bytes) {
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap32(word);
    std::memcpy(bytes, &word, sizeof word);
}

}  // namespace mv
