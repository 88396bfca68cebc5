#include "crypto/xchacha_seal.h"

#include <stdexcept>

#include <sodium.h>

#include "crypto/argon2id_key.h"

namespace mv {
namespace {

void RequireKeySize(std::span<const unsigned char> key) {
    if (key.size() != crypto_aead_xchacha20poly1305_ietf_KEYBYTES)
        throw std::invalid_argument("a seal's key has 32 bytes");
}

}  // namespace

static_assert(kSealKeySize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
static_assert(kSealNonceSize == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
static_assert(kSealTagSize == crypto_aead_xchacha20poly1305_ietf_ABYTES);

SealNonce FreshSealNonce() {
    StartSodium();
    SealNonce nonce;
    randombytes_buf(nonce.data(), nonce.size());
    return nonce;
}

std::vector<unsigned char> Seal(std::span<const unsigned char> key, const SealNonce& nonce,
                                std::span<const unsigned char> plain, std::span<const unsigned char> associated) {
    RequireKeySize(key);
    StartSodium();
    std::vector<unsigned char> sealed(plain.size() + kSealTagSize);
    unsigned long long sealed_size = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data(), &sealed_size, plain.data(), plain.size(),
                                               associated.data(), associated.size(), nullptr, nonce.data(),
                                               key.data());
    sealed.resize(static_cast<std::size_t>(sealed_size));
    return sealed;
}

std::optional<LockedBytes> OpenSeal(std::span<const unsigned char> key, const SealNonce& nonce,
                                    std::span<const unsigned char> sealed, std::span<const unsigned char> associated) {
    RequireKeySize(key);
    if (sealed.size() < kSealTagSize) return std::nullopt;
    LockedBytes plain(sealed.size() - kSealTagSize);
    unsigned long long plain_size = 0;
    // An empty LockedBytes has no buffer; libsodium still wants somewhere to write.
    unsigned char nowhere = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.empty() ? &nowhere : plain.data(), &plain_size, nullptr,
                                                   sealed.data(), sealed.size(), associated.data(),
                                                   associated.size(), nonce.data(), key.data()) != 0)
        return std::nullopt;
    return plain;
}

bool OpenSealInto(std::span<const unsigned char> key, const SealNonce& nonce, std::span<const unsigned char> sealed,
                  std::span<const unsigned char> associated, std::span<unsigned char> plain) {
    RequireKeySize(key);
    if (sealed.size() < kSealTagSize || plain.size() != sealed.size() - kSealTagSize)
        throw std::invalid_argument("the buffer of an opened seal has the seal's size less its tag");
    // libsodium checks the tag before it writes any plain byte.
    return crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), nullptr, nullptr, sealed.data(), sealed.size(),
                                                      associated.data(), associated.size(), nonce.data(),
                                                      key.data()) == 0;
}

}  // namespace mv
