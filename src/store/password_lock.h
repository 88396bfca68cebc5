#pragma once
// The password lock: whether the program asks for a password, and which.

#include <string>
#include <string_view>

namespace mv {

struct PasswordLock {
    bool passwordProtect = false;  // "Password protect:"
    std::string password;          // may be empty; no line breaks
};

// The lock opens only for the exact password: every byte, letter case included.
inline bool PasswordMatches(std::string_view entered, std::string_view password) { return entered == password; }

}  // namespace mv
