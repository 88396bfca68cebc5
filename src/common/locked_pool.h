#pragma once
// Blocks for short secrets, carved from a few large regions that are locked
// against swapping (mlock, VirtualLock, through libsodium's sodium_mlock), so
// that a table of hundreds of passphrases costs a few regions, not pages each.
// A released block is wiped at once and kept for the next secret of its size.
//
// When the system refuses to lock a region (the lock limit, `ulimit -l`, is
// spent), the region is used all the same: secrets keep working and are still
// wiped when released, but the system may swap them out. LockedPoolUse tells
// how much is locked and how much is not.

#include <cstddef>

namespace mv {

// At least `size` bytes (size > 0) for a secret, their content unspecified;
// `capacity` receives how many are usable. Throws std::bad_alloc. Thread-safe.
char* AllocateLockedBlock(std::size_t size, std::size_t& capacity);

// Wipes and releases a block that AllocateLockedBlock gave with `capacity`.
void ReleaseLockedBlock(char* block, std::size_t capacity) noexcept;

struct LockedPoolUse {
    std::size_t lockedBytes = 0;    // in regions the system locked
    std::size_t unlockedBytes = 0;  // in regions it refused to lock
};

// The regions the pool holds now.
LockedPoolUse LockedPoolInUse();

}  // namespace mv
