#pragma once
// The password lock: whether the program asks for a password, and which.

#include <cstddef>
#include <string_view>

#include "common/secret_text.h"

namespace mv {

// The most characters the setup window's password field takes.
inline constexpr std::size_t kMaxPasswordLength = 25;

struct PasswordLock {
    bool passwordProtect = false;  // "Password protect:"
    SecretText password;           // may be empty; no line breaks
    // The store on disk sealed under the password (sealed_store.h), which
    // older versions cannot open; only while passwordProtect is on.
    bool sealed = false;
};

// Whether a save seals the store under the password.
inline bool SealsStore(const PasswordLock& lock) { return lock.passwordProtect && lock.sealed; }

// The lock opens only for the exact password: every byte, letter case included.
inline bool PasswordMatches(std::string_view entered, std::string_view password) { return entered == password; }

}  // namespace mv
