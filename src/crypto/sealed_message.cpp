#include "crypto/sealed_message.h"

#include <algorithm>

#include <sodium.h>

namespace mv {

namespace {

void PutBigEndian32(std::uint32_t value, unsigned char* out) {
    for (int i = 3; i >= 0; --i) {
        out[i] = static_cast<unsigned char>(value & 0xFF);
        value >>= 8;
    }
}

std::uint32_t BigEndian32(const unsigned char* in) {
    return (std::uint32_t{in[0]} << 24) | (std::uint32_t{in[1]} << 16) | (std::uint32_t{in[2]} << 8) | in[3];
}

SealNonce NonceAt(std::span<const unsigned char> nonceAndSeal) {
    SealNonce nonce;
    std::copy_n(nonceAndSeal.begin(), kSealNonceSize, nonce.begin());
    return nonce;
}

std::optional<LockedBytes> OpenNonceAndSeal(std::span<const unsigned char> key,
                                            std::span<const unsigned char> nonceAndSeal,
                                            std::span<const unsigned char> associated) {
    return OpenSeal(key, NonceAt(nonceAndSeal), nonceAndSeal.subspan(kSealNonceSize), associated);
}

void Append(std::vector<unsigned char>& out, std::span<const unsigned char> bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

SealedHeaderBytes HeaderBytes(const SealedHeader& header) {
    SealedHeaderBytes bytes{};
    bytes[0] = kSealedFormByte;
    PutBigEndian32(header.cost.memory_kib, &bytes[1]);
    PutBigEndian32(header.cost.passes, &bytes[5]);
    bytes[9] = header.contentKeyCount;
    return bytes;
}

std::optional<SealedParts> ReadSealedParts(std::span<const unsigned char> bytes) {
    if (bytes.size() < kSealedHeaderSize || bytes[0] != kSealedFormByte) return std::nullopt;
    SealedParts parts;
    std::copy_n(bytes.begin(), kSealedHeaderSize, parts.headerBytes.begin());
    parts.header.cost = {BigEndian32(&bytes[1]), BigEndian32(&bytes[5])};
    parts.header.contentKeyCount = bytes[9];
    const std::size_t keysSize = std::size_t{parts.header.contentKeyCount} * kSealedContentKeySize;
    if (parts.header.contentKeyCount == 0 || bytes.size() < kSealedHeaderSize + keysSize + kSealNonceSize + kSealTagSize)
        return std::nullopt;
    for (std::size_t i = 0; i < parts.header.contentKeyCount; ++i) {
        parts.sealedContentKeys.push_back(bytes.subspan(kSealedHeaderSize + i * kSealedContentKeySize, kSealedContentKeySize));
    }
    parts.sealedMessage = bytes.subspan(kSealedHeaderSize + keysSize);
    return parts;
}

LockedBytes DeriveSealedKey(std::string_view passphrase, Argon2idCost cost) {
    return DeriveArgon2idKey({reinterpret_cast<const unsigned char*>(passphrase.data()), passphrase.size()},
                             kSealedSalt, cost);
}

SealingRandom FreshSealingRandom() {
    StartSodium();
    SealingRandom random{LockedBytes(kSealKeySize), FreshSealNonce(), FreshSealNonce()};
    crypto_aead_xchacha20poly1305_ietf_keygen(random.contentKey.data());
    return random;
}

std::vector<unsigned char> SealMessage(std::span<const unsigned char> plain, std::span<const unsigned char> passphraseKey,
                                       Argon2idCost cost, const SealingRandom& random) {
    const SealedHeaderBytes header = HeaderBytes({cost, 1});
    std::vector<unsigned char> out(header.begin(), header.end());
    Append(out, random.keyNonce);
    Append(out, Seal(passphraseKey, random.keyNonce, random.contentKey.bytes(), header));
    Append(out, random.messageNonce);
    Append(out, Seal(random.contentKey.bytes(), random.messageNonce, plain, header));
    return out;
}

std::optional<LockedBytes> OpenSealedMessage(const SealedParts& parts, std::span<const unsigned char> passphraseKey,
                                             std::span<unsigned char> contentKey) {
    for (const std::span<const unsigned char> sealedKey : parts.sealedContentKeys) {
        if (OpenSealInto(passphraseKey, NonceAt(sealedKey), sealedKey.subspan(kSealNonceSize), parts.headerBytes,
                         contentKey)) {
            return OpenNonceAndSeal(contentKey, parts.sealedMessage, parts.headerBytes);
        }
    }
    return std::nullopt;
}

std::optional<LockedBytes> OpenSealedMessage(const SealedParts& parts, std::span<const unsigned char> passphraseKey) {
    LockedBytes contentKey(kSealKeySize);
    return OpenSealedMessage(parts, passphraseKey, contentKey.bytes());
}

}  // namespace mv
