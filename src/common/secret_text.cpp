#include "common/secret_text.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/locked_pool.h"
#include "common/secure_wipe.h"

namespace mv {

SecretText::SecretText(std::string_view text) { Assign(text); }

SecretText::SecretText(std::string&& text) {
    Assign(text);
    SecureWipe(text);
}

SecretText::SecretText(SecretText&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

SecretText& SecretText::operator=(const SecretText& other) {
    if (this != &other) Assign(other.view());
    return *this;
}

SecretText& SecretText::operator=(SecretText&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

void SecretText::Reserve(std::size_t size) {
    if (size < capacity_) return;
    std::size_t capacity = 0;
    char* block = AllocateLockedBlock(size + 1, capacity);
    if (data_ != nullptr) std::memcpy(block, data_, size_);
    block[size_] = '\0';
    const std::size_t held = size_;
    Release();
    data_ = block;
    size_ = held;
    capacity_ = capacity;
}

void SecretText::Assign(std::string_view text) {
    if (text.empty()) {
        Release();
        return;
    }
    // A view into this very text stays valid: the old block goes only after the copy.
    std::size_t capacity = 0;
    char* block = AllocateLockedBlock(text.size() + 1, capacity);
    std::memcpy(block, text.data(), text.size());
    block[text.size()] = '\0';
    Release();
    data_ = block;
    size_ = text.size();
    capacity_ = capacity;
}

void SecretText::Append(std::string_view text) {
    if (text.empty()) return;
    if (size_ + text.size() >= capacity_) {
        // Grows by half again at least, so that appending a line at a time stays linear.
        std::size_t capacity = 0;
        char* block = AllocateLockedBlock(std::max(size_ + text.size(), size_ + size_ / 2) + 1, capacity);
        if (data_ != nullptr) std::memcpy(block, data_, size_);
        std::memcpy(block + size_, text.data(), text.size());
        const std::size_t size = size_ + text.size();
        block[size] = '\0';
        Release();
        data_ = block;
        size_ = size;
        capacity_ = capacity;
        return;
    }
    std::memmove(data_ + size_, text.data(), text.size());
    size_ += text.size();
    data_[size_] = '\0';
}

void SecretText::Resize(std::size_t size) {
    if (size == 0) {
        Release();
        return;
    }
    if (size >= capacity_) Reserve(size);
    if (size > size_) std::memset(data_ + size_, 0, size - size_);
    else SecureWipe(data_ + size, size_ - size);
    size_ = size;
    data_[size_] = '\0';
}

void SecretText::Release() noexcept {
    if (data_ != nullptr) ReleaseLockedBlock(data_, capacity_);
    data_ = nullptr;
    size_ = 0;
    capacity_ = 0;
}

}  // namespace mv
