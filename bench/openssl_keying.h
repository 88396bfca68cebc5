#pragma once
// How the reference keys a passphrase with OpenSSL, one passphrase after
// another: the key buffer (SHA-1 digest, then twelve 0xFF bytes) keys
// Blowfish, the initialisation vector is E(0), and the check block is the key
// buffer chained from it.

#include <openssl/blowfish.h>

#include <string_view>

namespace mv::bench {

struct OpenSslKey {
    BF_KEY key;
    unsigned char iv[8] = {};
    unsigned char check[32];
};

OpenSslKey OpenSslKeyFor(std::string_view passphrase);

}  // namespace mv::bench
