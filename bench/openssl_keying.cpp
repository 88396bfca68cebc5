/*
 * Derives key schedule, vector and check block in that order, since each step needs the previous
 * one's result.
 */
#include "openssl_keying.h"

#include <openssl/evp.h>

#include <cstring>

namespace mv::bench {

OpenSslKey OpenSslKeyFor(std::string_view passphrase) {
    OpenSslKey k;
    unsigned char buffer[32];
    std::memset(buffer, 0xFF, sizeof buffer);
    EVP_Digest(passphrase.data(), passphrase.size(), buffer, nullptr, EVP_sha1(), nullptr);
    BF_set_key(&k.key, sizeof buffer, buffer);
    BF_ecb_encrypt(k.iv, k.iv, &k.key, BF_ENCRYPT);
    // BF_cbc_encrypt overwrites its vector argument, so a copy keeps k.iv intact for the caller.
    unsigned char chain[8];
    std::memcpy(chain, k.iv, sizeof chain);
    BF_cbc_encrypt(buffer, k.check, sizeof buffer, &k.key, chain, BF_ENCRYPT);
    return k;
}

}  // namespace mv::bench
