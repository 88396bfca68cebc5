#pragma once
// libgcrypt, the second reference: its SHA-1 and its Blowfish in CBC, set up
// once for the whole benchmark run.

#include <cstddef>
#include <cstdint>
#include <span>

struct gcry_cipher_handle;

namespace mv::bench {

// Starts the library on first use. When our dispatcher leaves the SHA
// extensions out (MARROWVANE_CPU=nosha), libgcrypt is told to do the same, so
// that both sides measure the same kind of machine.
void StartLibgcrypt();

void LibgcryptSha1(std::span<const std::uint8_t> data, std::uint8_t digest[20]);

// A keyed Blowfish in CBC that ciphers buffers in place from a given chain.
class LibgcryptBlowfishCbc {
public:
    explicit LibgcryptBlowfishCbc(std::span<const std::uint8_t> key);
    ~LibgcryptBlowfishCbc();
    LibgcryptBlowfishCbc(const LibgcryptBlowfishCbc&) = delete;
    LibgcryptBlowfishCbc& operator=(const LibgcryptBlowfishCbc&) = delete;

    // `data` is a whole number of blocks; the chain starts at `iv` (8 bytes).
    void Encrypt(std::span<std::uint8_t> data, const std::uint8_t iv[8]);
    void Decrypt(std::span<std::uint8_t> data, const std::uint8_t iv[8]);

private:
    gcry_cipher_handle* handle_ = nullptr;
};

}  // namespace mv::bench
