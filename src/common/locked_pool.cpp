#include "common/locked_pool.h"

#include <algorithm>
#include <array>
#include <bit>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include <sodium.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define MV_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define MV_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define MV_POISON(block, size) ((void)(block), (void)(size))
#define MV_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

#include "common/locked_bytes.h"

namespace mv {
namespace {

// A multiple of every page size in use (4 KiB, 16 KiB, 64 KiB), so that a
// region is whole pages and locking it locks nothing else.
constexpr std::size_t kRegionSize = 64 * 1024;
// Blocks of 32, 64, ... 4096 bytes come from shared regions; a larger
// secret (the plain text of a large store) takes whole regions of its own.
constexpr std::size_t kSmallestBlock = 32;
constexpr std::size_t kLargestSharedBlock = 4096;
constexpr std::size_t kSizeClasses = std::countr_zero(kLargestSharedBlock / kSmallestBlock) + 1;

std::size_t ClassOf(std::size_t size) {
    return static_cast<std::size_t>(std::countr_zero(std::bit_ceil(std::max(size, kSmallestBlock)) / kSmallestBlock));
}

std::size_t ClassSize(std::size_t sizeClass) { return kSmallestBlock << sizeClass; }

std::size_t WholeRegions(std::size_t size) { return (size + kRegionSize - 1) / kRegionSize * kRegionSize; }

char* MapRegion(std::size_t size) {
#ifdef _WIN32
    void* region = VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (region == nullptr) throw std::bad_alloc();
#else
    void* region = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (region == MAP_FAILED) throw std::bad_alloc();
#endif
    return static_cast<char*>(region);
}

void UnmapRegion(char* region, std::size_t size) noexcept {
#ifdef _WIN32
    (void)size;
    VirtualFree(region, 0, MEM_RELEASE);
#else
    munmap(region, size);
#endif
}

class LockedPool {
public:
    char* Allocate(std::size_t size, std::size_t& capacity) {
        StartSodium();  // before a region is mapped: a failure then leaves none behind
        const std::lock_guard<std::mutex> guard(mutex_);
        if (size > kLargestSharedBlock) {
            capacity = WholeRegions(size);
            unlocked_.reserve(unlocked_.size() + 1);  // no failure once the region is mapped
            char* region = MapRegion(capacity);
            if (!Lock(region, capacity)) unlocked_.push_back(region);
            return region;
        }
        const std::size_t sizeClass = ClassOf(size);
        capacity = ClassSize(sizeClass);
        if (FreeBlock*& free = free_[sizeClass]; free != nullptr) {
            MV_UNPOISON(free, capacity);
            return reinterpret_cast<char*>(std::exchange(free, free->next));
        }
        if (rest_ < capacity) {
            // The rest of the current region stays unused: at most one block's worth.
            next_ = MapRegion(kRegionSize);
            rest_ = kRegionSize;
            Lock(next_, kRegionSize);
            MV_POISON(next_, kRegionSize);
        }
        char* block = next_;
        next_ += capacity;
        rest_ -= capacity;
        MV_UNPOISON(block, capacity);
        return block;
    }

    void Release(char* block, std::size_t capacity) noexcept {
        sodium_memzero(block, capacity);
        const std::lock_guard<std::mutex> guard(mutex_);
        if (capacity > kLargestSharedBlock) {
            Unlock(block, capacity);
            UnmapRegion(block, capacity);
            return;
        }
        // Shared regions are kept for the next secrets: they are few, and
        // unlocking one page of them would unlock its neighbours too.
        FreeBlock*& free = free_[ClassOf(capacity)];
        free = new (block) FreeBlock{free};
        MV_POISON(block, capacity);
    }

    LockedPoolUse InUse() {
        const std::lock_guard<std::mutex> guard(mutex_);
        return use_;
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    // Whether the system locked the region; it is used either way.
    bool Lock(char* region, std::size_t size) {
        const bool locked = sodium_mlock(region, size) == 0;
        (locked ? use_.lockedBytes : use_.unlockedBytes) += size;
        return locked;
    }

    void Unlock(char* region, std::size_t size) noexcept {
        if (std::erase(unlocked_, region) > 0) {
            use_.unlockedBytes -= size;
        } else {
            sodium_munlock(region, size);
            use_.lockedBytes -= size;
        }
    }

    std::mutex mutex_;
    std::array<FreeBlock*, kSizeClasses> free_{};
    char* next_ = nullptr;
    std::size_t rest_ = 0;
    LockedPoolUse use_;
    std::vector<char*> unlocked_;  // the large regions the system refused to lock
};

// Never destroyed: secrets in static objects are released after every
// destructor of the pool's own translation unit may have run.
LockedPool& Pool() {
    static LockedPool* const pool = new LockedPool;
    return *pool;
}

}  // namespace

char* AllocateLockedBlock(std::size_t size, std::size_t& capacity) { return Pool().Allocate(size, capacity); }

void ReleaseLockedBlock(char* block, std::size_t capacity) noexcept { Pool().Release(block, capacity); }

LockedPoolUse LockedPoolInUse() { return Pool().InUse(); }

}  // namespace mv
