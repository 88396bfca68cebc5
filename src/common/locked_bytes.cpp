#include "common/locked_bytes.h"

#include <new>
#include <stdexcept>
#include <utility>

#include <sodium.h>

namespace mv {

void StartSodium() {
    // sodium_init is safe to call from several threads and again after success.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

LockedBytes::LockedBytes(std::size_t size) {
    if (size == 0) return;
    StartSodium();
    data_ = static_cast<unsigned char*>(sodium_malloc(size));
    if (data_ == nullptr) throw std::bad_alloc();
    sodium_memzero(data_, size);
    size_ = size;
}

LockedBytes::LockedBytes(LockedBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

LockedBytes& LockedBytes::operator=(LockedBytes&& other) noexcept {
    if (this != &other) {
        Free();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

LockedBytes::~LockedBytes() { Free(); }

void LockedBytes::Free() noexcept {
    // sodium_free wipes the bytes and unlocks them before it releases them.
    if (data_ != nullptr) sodium_free(data_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace mv
