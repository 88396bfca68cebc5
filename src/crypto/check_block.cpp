/*
 * Turns a passphrase into a keyed cipher and its check block. The passphrase is hashed into a
 * buffer, the buffer keys the cipher and is then encrypted with that same key.
 */
#include "crypto/check_block.h"

#include "crypto/dcp_sha1.h"

namespace mv {

KeyBuffer KeyBufferFor(std::string_view passphrase) {
    KeyBuffer keyBuffer;
    // Filled before hashing: the 20-byte digest overwrites the front, and the last 12 bytes keep
    // this value.
    keyBuffer.fill(0xFF);
    TDCP_sha1 hash;
    hash.Start();
    hash.AddText(passphrase);
    hash.Finish(keyBuffer.data());
    return keyBuffer;
}

void EncryptIntoCheckBlock(TDCP_blowfish& cipher, KeyBuffer& keyBuffer) {
    cipher.EncryptChained(keyBuffer.data(), keyBuffer.data(), static_cast<std::uint32_t>(keyBuffer.size()));
    cipher.RestartChain();
}

CheckBlock KeyWithPassphrase(TDCP_blowfish& cipher, std::string_view passphrase) {
    KeyBuffer keyBuffer = KeyBufferFor(passphrase);
    cipher.SetKey(keyBuffer.data(), kKeyBufferBits, nullptr);
    // Encrypted in place, the digest leaves no copy behind.
    EncryptIntoCheckBlock(cipher, keyBuffer);
    return keyBuffer;
}

CheckBlock CheckBlockFor(std::string_view passphrase) {
    TDCP_blowfish cipher;
    return KeyWithPassphrase(cipher, passphrase);
}

}  // namespace mv
