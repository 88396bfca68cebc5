#pragma once
// Memory for secrets (passphrases, the password, derived keys, the plain
// store): libsodium's guarded allocation, locked against swapping where the
// system allows it (mlock, VirtualLock), fenced by inaccessible guard pages
// and wiped when freed. Each allocation costs a few pages, so a table of
// keys takes one LockedBytes, not one per key. Moved, not copied.

#include <cstddef>
#include <span>

namespace mv {

class LockedBytes {
public:
    LockedBytes() = default;
    // `size` zero bytes; throws std::bad_alloc when the allocation fails and
    // std::runtime_error when libsodium cannot start.
    explicit LockedBytes(std::size_t size);
    LockedBytes(LockedBytes&& other) noexcept;
    LockedBytes& operator=(LockedBytes&& other) noexcept;
    LockedBytes(const LockedBytes&) = delete;
    LockedBytes& operator=(const LockedBytes&) = delete;
    ~LockedBytes();

    unsigned char* data() { return data_; }
    const unsigned char* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::span<unsigned char> bytes() { return {data_, size_}; }
    std::span<const unsigned char> bytes() const { return {data_, size_}; }

private:
    void Free() noexcept;

    unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};

// Starts libsodium once for the process (its random source, its choice of
// code for the processor); every use of libsodium calls it first. Throws
// std::runtime_error when it cannot start.
void StartSodium();

}  // namespace mv
