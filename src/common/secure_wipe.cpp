#include "common/secure_wipe.h"

#include <cstring>

#include <sodium.h>

namespace mv {

void SecureWipe(void* data, std::size_t size) {
    std::memset(data, 0, size);
    // The barrier tells the optimiser that the memory is read afterwards, so
    // the stores above are not dead and cannot be removed.
    asm volatile("" : : "r"(data) : "memory");
}

void WipeStackBelow() { sodium_stackzero(64 * 1024); }

void SecureWipe(std::string& text) {
    text.resize(text.capacity());
    SecureWipe(text.data(), text.size());
    text.clear();
}

void SecureWipe(std::wstring& text) {
    text.resize(text.capacity());
    SecureWipe(text.data(), text.size() * sizeof(wchar_t));
    text.clear();
}

}  // namespace mv
