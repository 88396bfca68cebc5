#include "platform/whole_text.h"

#include <algorithm>

namespace mv {
namespace {

// The terminating NUL and the spare character.
constexpr std::size_t kRoomBeyondLength = 2;

}  // namespace

std::optional<std::size_t> ReadWholeText(const std::function<std::size_t()>& askLength,
                                         const std::function<std::size_t(std::size_t capacity)>& read) {
    std::size_t capacity = std::min(askLength(), kLongestWindowText) + kRoomBeyondLength;
    while (true) {
        const std::size_t copied = read(capacity);
        if (copied + kRoomBeyondLength <= capacity) return copied;
        if (capacity >= kLongestWindowText + kRoomBeyondLength) return std::nullopt;
        // A window that said too little may say too little again: double at least.
        capacity = std::min(std::max(askLength() + kRoomBeyondLength, capacity * 2),
                            kLongestWindowText + kRoomBeyondLength);
    }
}

}  // namespace mv
