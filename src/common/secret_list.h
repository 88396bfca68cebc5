#pragma once
// A list of secrets (passphrases), each a SecretText: the vector holds no
// secret byte itself, and each text is wiped when the list drops it. Moved,
// not copied, so that every copy is one a reader can see.

#include <initializer_list>
#include <span>
#include <vector>

#include "common/secret_text.h"

namespace mv {

struct SecretList {
    SecretList() = default;
    SecretList(std::initializer_list<SecretText> list) : values(list) {}
    SecretList(SecretList&& other) noexcept = default;
    SecretList& operator=(SecretList&& other) noexcept = default;
    SecretList(const SecretList&) = delete;
    SecretList& operator=(const SecretList&) = delete;

    std::vector<SecretText> values;
};

// A copy of `values`, in the locked pool like the original.
inline SecretList CopyOf(std::span<const SecretText> values) {
    SecretList copy;
    copy.values.assign(values.begin(), values.end());
    return copy;
}

}  // namespace mv
