#pragma once
// A list of secrets (passphrases): each wiped when the list goes or is
// replaced, on every path, errors included. Moved, not copied.

#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/secure_wipe.h"

namespace mv {

struct SecretList {
    SecretList() = default;
    // For fixed lists, such as the tests': the braced strings themselves are not wiped.
    SecretList(std::initializer_list<std::string> list) : values(list) {}
    SecretList(SecretList&& other) noexcept = default;
    SecretList& operator=(SecretList&& other) noexcept {
        Wipe();
        values = std::move(other.values);
        return *this;
    }
    SecretList(const SecretList&) = delete;
    SecretList& operator=(const SecretList&) = delete;
    ~SecretList() { Wipe(); }

    std::vector<std::string> values;

private:
    void Wipe() {
        for (std::string& value : values) SecureWipe(value);
    }
};

// A copy of `values` that is wiped like any other list.
inline SecretList CopyOf(std::span<const std::string> values) {
    SecretList copy;
    copy.values.assign(values.begin(), values.end());
    return copy;
}

}  // namespace mv
