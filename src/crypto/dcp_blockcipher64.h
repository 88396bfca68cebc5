#pragma once
// Block ciphers of 8-byte blocks, with their chaining: whole blocks in cipher
// block chaining (CBC); a final partial block of r bytes is XORed with the first
// r bytes of E(C), and C becomes E(C). Output is always as long as the input.
// The chaining value C persists between calls, so consecutive pieces, all but
// the last a multiple of 8 bytes, give the same bytes as one call over the whole.

#include <array>
#include <cstddef>
#include <cstdint>

#include "crypto/dcp_cipher.h"

namespace mv {

class TDCP_blockcipher64 : public TDCP_blockcipher {
public:
    static constexpr std::size_t kBlockBytes = 8;

    ~TDCP_blockcipher64() override;

    int BlockSize() const override { return 64; }

    // TDCP_cipher::SetKey, then the initialisation vector: a copy of the 8
    // bytes at `iv`, or E(0^8) under the new key when `iv` is nullptr; the
    // chain starts at it.
    void SetKey(const void* key, std::uint32_t sizeBits, const void* iv) override;
    void Wipe() override;
    void RestartChain() override;

    // count may be any value, 0 included (no change then).
    void EncryptChained(const void* in, void* out, std::uint32_t count) override;
    void DecryptChained(const void* in, void* out, std::uint32_t count) override;

protected:
    using Block = std::array<std::uint8_t, kBlockBytes>;

    // The last step of SetKey, once the key is expanded: set up the
    // initialisation vector as SetKey describes and restart the chain.
    void StartChain(const void* iv);

    // CBC over blockCount whole blocks from `in` to `out` (the same place is
    // allowed), starting from and updating `chain`:
    // encryption Y = E(P ^ C), C = Y; decryption P = D(Y) ^ C, C = Y.
    // The cipher supplies these so that its block function runs inline: CBC
    // encryption is one serial chain, decryption can overlap blocks.
    virtual void EncryptCbc(const std::uint8_t* in, std::uint8_t* out, std::size_t blockCount, Block& chain) = 0;
    virtual void DecryptCbc(const std::uint8_t* in, std::uint8_t* out, std::size_t blockCount, Block& chain) = 0;

private:
    // The partial-block step, the same in both directions: C = E(C), then
    // out[i] = in[i] ^ C[i] for i < count (count < 8).
    void CipherTail(const std::uint8_t* in, std::uint8_t* out, std::size_t count);

    Block initialisationVector_{};
    Block chainingValue_{};
};

}  // namespace mv
