#include "crypto/argon2id_key.h"

#include <new>
#include <stdexcept>

#include <sodium.h>

namespace mv {

bool IsAcceptableArgon2idCost(Argon2idCost cost) {
    return cost.memory_kib >= kLeastArgon2idCost.memory_kib && cost.memory_kib <= kMostArgon2idCost.memory_kib &&
           cost.passes >= kLeastArgon2idCost.passes && cost.passes <= kMostArgon2idCost.passes;
}

LockedBytes DeriveArgon2idKey(std::span<const unsigned char> secret, const Argon2idSalt& salt, Argon2idCost cost) {
    if (!IsAcceptableArgon2idCost(cost))
        throw std::invalid_argument("the Argon2id cost lies outside what this version grants");
    LockedBytes key(kSealKeySize);
    // libsodium's Argon2id runs one lane; its memory limit is in bytes.
    const int result = crypto_pwhash_argon2id(key.data(), key.size(), reinterpret_cast<const char*>(secret.data()),
                                              secret.size(), salt.data(), cost.passes,
                                              static_cast<std::size_t>(cost.memory_kib) * 1024,
                                              crypto_pwhash_argon2id_ALG_ARGON2ID13);
    // Within the limits above the only failure left is the memory.
    if (result != 0) throw std::bad_alloc();
    return key;
}

}  // namespace mv
