#pragma once
// A text buffer for secrets (passphrases, the plain form of the passphrase
// store): wiped when it goes out of scope, on every path, errors included.

#include <string>

#include "common/secure_wipe.h"

namespace mv {

struct SecretText {
    SecretText() = default;
    SecretText(const SecretText&) = delete;
    SecretText& operator=(const SecretText&) = delete;
    ~SecretText() { SecureWipe(text); }

    std::string text;
};

}  // namespace mv
