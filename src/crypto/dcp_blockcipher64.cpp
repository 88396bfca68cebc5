/*
 * Chains blocks over a block cipher: whole blocks go through CBC, and a short tail is XORed with
 * the encrypted chaining value. The initialisation vector is kept apart from the chaining value,
 * which moves on with the data, so that the chain can be restarted under the same key.
 */
#include "crypto/dcp_blockcipher64.h"

#include <cstring>

#include "common/secure_wipe.h"

namespace mv {

TDCP_blockcipher64::~TDCP_blockcipher64() {
    if (Keyed()) TDCP_blockcipher64::Wipe();
}

void TDCP_blockcipher64::SetKey(const void* key, std::uint32_t sizeBits, const void* iv) {
    BeginKeying(sizeBits);
    ExpandKey(key, sizeBits);
    StartChain(iv);
}

void TDCP_blockcipher64::StartChain(const void* iv) {
    if (iv != nullptr) {
        std::memcpy(initialisationVector_.data(), iv, kBlockBytes);
    } else {
        initialisationVector_.fill(0);
        // The default vector is the zero block encrypted under the new key, so ExpandKey must have
        // run before.
        EncryptBlock(initialisationVector_.data(), initialisationVector_.data());
    }
    RestartChain();
}

void TDCP_blockcipher64::Wipe() {
    SecureWipe(initialisationVector_.data(), kBlockBytes);
    SecureWipe(chainingValue_.data(), kBlockBytes);
    TDCP_blockcipher::Wipe();
}

void TDCP_blockcipher64::RestartChain() {
    RequireKeyed();
    chainingValue_ = initialisationVector_;
}

void TDCP_blockcipher64::CipherTail(const std::uint8_t* in, std::uint8_t* out, std::size_t count) {
    // Both directions encrypt here, since XOR with the same bytes undoes itself.
    EncryptBlock(chainingValue_.data(), chainingValue_.data());
    for (std::size_t i = 0; i < count; ++i) out[i] = in[i] ^ chainingValue_[i];
}

void TDCP_blockcipher64::EncryptChained(const void* input, void* output, std::uint32_t count) {
    RequireKeyed();
    const auto* in = static_cast<const std::uint8_t*>(input);
    auto* out = static_cast<std::uint8_t*>(output);
    // With 8-byte blocks, a count of 20 gives 16 whole bytes and a tail of 4.
    const std::size_t wholeBytes = count - count % kBlockBytes;
    EncryptCbc(in, out, wholeBytes / kBlockBytes, chainingValue_);
    if (count > wholeBytes) CipherTail(in + wholeBytes, out + wholeBytes, count - wholeBytes);
}

void TDCP_blockcipher64::DecryptChained(const void* input, void* output, std::uint32_t count) {
    RequireKeyed();
    const auto* in = static_cast<const std::uint8_t*>(input);
    auto* out = static_cast<std::uint8_t*>(output);
    const std::size_t wholeBytes = count - count % kBlockBytes;
    // A tail also moves the chaining value on, so data encrypted in several calls must be
    // decrypted with the same split wherever a call ended inside a block.
    DecryptCbc(in, out, wholeBytes / kBlockBytes, chainingValue_);
    if (count > wholeBytes) CipherTail(in + wholeBytes, out + wholeBytes, count - wholeBytes);
}

}  // namespace mv
