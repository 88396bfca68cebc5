#pragma once
// Reproducible random bytes for tests.

#include <cstddef>
#include <random>
#include <string>

namespace mv::test {

// `size` bytes of any value.
inline std::string RandomBytes(std::mt19937& random, std::size_t size) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(byte(random));
    return bytes;
}

// `size` bytes from 1 to 255, like an escaped file: no zero byte.
inline std::string RandomNonZeroBytes(std::size_t size, unsigned seed = 1) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(1, 255);
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(byte(generator));
    return bytes;
}

}  // namespace mv::test
