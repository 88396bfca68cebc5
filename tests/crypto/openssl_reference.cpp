/*
 * Computes with OpenSSL the digests, cipher blocks, chained texts and whole encrypted files that
 * the tests compare with the project's own results. OpenSSL supplies only SHA-1 and the encryption
 * of single blocks; the chaining is written out here, in one function for both directions. Key
 * schedule and IV are passed into each call and nothing is kept between calls, so every call
 * starts a new chain.
 */
#include "openssl_reference.h"

#include <openssl/evp.h>

namespace mv::test {

namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// The result is as long as `a`, and `b` must be at least that long. A tail of 3 bytes thus uses
// the first 3 of the 8 chain bytes.
std::string Xor(std::string_view a, std::string_view b) {
    std::string out(a.size(), '\0');
    for (std::size_t i = 0; i < a.size(); ++i) out[i] = static_cast<char>(a[i] ^ b[i]);
    return out;
}

// BF_ecb_encrypt takes no length and reads 8 bytes, so the block must have that many.
std::string OpenSslDecryptBlock(const BF_KEY& key, std::string_view block) {
    unsigned char out[8];
    BF_ecb_encrypt(Bytes(block), out, &key, BF_DECRYPT);
    return std::string(reinterpret_cast<char*>(out), 8);
}

std::string ReferenceChained(const BF_KEY& key, std::string_view iv, std::string_view input, bool decrypt) {
    std::string chain(iv), output;
    std::size_t at = 0;
    // For 20 bytes this handles the blocks at 0 and 8 and leaves `at` at 16, with a tail of 4.
    for (; at + 8 <= input.size(); at += 8) {
        const std::string_view block = input.substr(at, 8);
        if (decrypt) {
            output += Xor(OpenSslDecryptBlock(key, block), chain);
            // The next block needs this ciphertext block, but only after the line above has used
            // the previous one.
            chain = block;
        } else {
            chain = OpenSslEncryptBlock(key, Xor(block, chain));
            output += chain;
        }
    }
    if (at < input.size()) {
        // The tail encrypts the chain in both directions: XOR with the same bytes undoes itself,
        // so decryption needs no inverse here. The output stays as long as the input.
        chain = OpenSslEncryptBlock(key, chain);
        output += Xor(input.substr(at), chain);
    }
    return output;
}

}  // namespace

BF_KEY OpenSslBlowfishKey(std::string_view key) {
    BF_KEY schedule;
    // OpenSSL takes the key length in bytes, unlike SetKey, which takes bits.
    BF_set_key(&schedule, static_cast<int>(key.size()), Bytes(key));
    return schedule;
}

std::string OpenSslEncryptBlock(const BF_KEY& key, std::string_view block) {
    unsigned char out[8];
    BF_ecb_encrypt(Bytes(block), out, &key, BF_ENCRYPT);
    return std::string(reinterpret_cast<char*>(out), 8);
}

std::string ReferenceEncryptChained(const BF_KEY& key, std::string_view iv, std::string_view plain) {
    return ReferenceChained(key, iv, plain, false);
}

std::string ReferenceDecryptChained(const BF_KEY& key, std::string_view iv, std::string_view cipher) {
    return ReferenceChained(key, iv, cipher, true);
}

std::string OpenSslSha1(std::string_view message) {
    unsigned char digest[20];
    EVP_Digest(message.data(), message.size(), digest, nullptr, EVP_sha1(), nullptr);
    return std::string(reinterpret_cast<char*>(digest), 20);
}

std::string ReferenceEncryptedFile(std::string_view passphrase, std::string_view plain) {
    const std::string keyBuffer = OpenSslSha1(passphrase) + std::string(12, '\xFF');
    const BF_KEY key = OpenSslBlowfishKey(keyBuffer);
    const std::string iv = OpenSslEncryptBlock(key, std::string(8, '\0'));
    // Both parts start from the same IV, which is what restarting the chain between them means.
    return ReferenceEncryptChained(key, iv, keyBuffer) + ReferenceEncryptChained(key, iv, plain);
}

}  // namespace mv::test
