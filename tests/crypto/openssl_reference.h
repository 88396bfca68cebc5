#pragma once
// The cipher core rebuilt from OpenSSL's SHA-1 and single-block Blowfish, as an
// independent reference for the tests.

#include <openssl/blowfish.h>

#include <string>
#include <string_view>

namespace mv::test {

BF_KEY OpenSslBlowfishKey(std::string_view key);

// One block, 8 bytes, with OpenSSL.
std::string OpenSslEncryptBlock(const BF_KEY& key, std::string_view block);

// The chaining of 64-bit block ciphers: CBC on whole blocks; a tail of r bytes
// XORed with E(C) where C becomes E(C). Starts from `iv` (8 bytes).
std::string ReferenceEncryptChained(const BF_KEY& key, std::string_view iv, std::string_view plain);
std::string ReferenceDecryptChained(const BF_KEY& key, std::string_view iv, std::string_view cipher);

std::string OpenSslSha1(std::string_view message);

// The whole encrypted file of `plain` under `passphrase`: key buffer = SHA-1
// digest + twelve 0xFF bytes, IV = E(0), check block, then the body with the
// chain restarted.
std::string ReferenceEncryptedFile(std::string_view passphrase, std::string_view plain);

}  // namespace mv::test
