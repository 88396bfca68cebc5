#include "released_secret_watch.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace mv::test {
namespace {

std::vector<std::string> watchedPieces;
std::string firstFound;
std::atomic<bool> watching{false};

// Called for every release while the watch runs; allocates nothing, so that
// it never releases memory itself.
void Inspect(const void* block, std::size_t size) {
    if (!watching.load(std::memory_order_relaxed) || !firstFound.empty()) return;
    for (const std::string& piece : watchedPieces) {
        if (piece.size() <= size && memmem(block, size, piece.data(), piece.size()) != nullptr) {
            firstFound = piece;  // fits: reserved by WatchReleasedBlocksFor
            return;
        }
    }
}

void Release(void* block) noexcept {
    if (block == nullptr) return;
    Inspect(block, malloc_usable_size(block));
    std::free(block);
}

}  // namespace

void WatchReleasedBlocksFor(std::vector<std::string> pieces) {
    std::size_t longest = 0;
    for (const std::string& piece : pieces) longest = std::max(longest, piece.size());
    firstFound.clear();
    firstFound.reserve(longest);
    watchedPieces = std::move(pieces);
    watching = true;
}

std::string StopWatchingReleasedBlocks() {
    watching = false;
    watchedPieces.clear();
    return std::exchange(firstFound, {});
}

}  // namespace mv::test

// Every form of release reaches Release; allocation stays the library's.
void operator delete(void* block) noexcept { mv::test::Release(block); }
void operator delete(void* block, std::size_t) noexcept { mv::test::Release(block); }
void operator delete[](void* block) noexcept { mv::test::Release(block); }
void operator delete[](void* block, std::size_t) noexcept { mv::test::Release(block); }
