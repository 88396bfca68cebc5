#include "crypto/dcp_hash.h"

#include <algorithm>
#include <limits>

namespace mv {

void TDCP_hash::AddText(std::string_view text) {
    // Add takes a 32-bit count; a longer text goes in several calls.
    constexpr std::size_t kMaxCount = std::numeric_limits<std::uint32_t>::max();
    do {
        const std::size_t count = std::min(text.size(), kMaxCount);
        Add(text.data(), static_cast<std::uint32_t>(count));
        text.remove_prefix(count);
    } while (!text.empty());
}

void TDCP_hash::RequireStarted() const {
    if (!started_) throw EDCP_hash("Hash not initialized");
}

}  // namespace mv
