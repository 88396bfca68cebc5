#include "crypto/dcp_sha1.h"

#include <algorithm>
#include <cstring>

#include "common/secure_wipe.h"
#include "crypto/byte_order.h"
#include "crypto/sha1_compress.h"

namespace mv {

namespace {

constexpr std::uint32_t kInitialChain[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
constexpr std::uint32_t kBlockBytes = 64;
// The last 8 bytes of the final block hold the message length in bits.
constexpr std::uint32_t kLengthOffset = kBlockBytes - 8;

}  // namespace

TDCP_sha1::~TDCP_sha1() {
    if (Started()) Wipe();
}

void TDCP_sha1::Start() {
    Wipe();
    std::memcpy(state_.chain, kInitialChain, sizeof kInitialChain);
    MarkStarted();
}

void TDCP_sha1::Wipe() {
    SecureWipe(&state_, sizeof state_);
    TDCP_hash::Wipe();
}

void TDCP_sha1::Compress() { Sha1Compress(state_.chain, state_.block, 1); }

void TDCP_sha1::Add(const void* data, std::uint32_t count) {
    RequireStarted();
    const std::uint64_t bitLength =
        ((std::uint64_t{state_.bitLengthHigh} << 32) | state_.bitLengthLow) + std::uint64_t{count} * 8;
    state_.bitLengthHigh = static_cast<std::uint32_t>(bitLength >> 32);
    state_.bitLengthLow = static_cast<std::uint32_t>(bitLength);

    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (state_.fillIndex > 0) {
        const std::uint32_t taken = std::min(count, kBlockBytes - state_.fillIndex);
        std::memcpy(state_.block + state_.fillIndex, bytes, taken);
        state_.fillIndex += taken;
        bytes += taken;
        count -= taken;
        if (state_.fillIndex < kBlockBytes) return;
        Compress();
        state_.fillIndex = 0;
    }
    // Whole blocks are compressed straight from the caller's bytes.
    const std::uint32_t wholeBlocks = count / kBlockBytes;
    if (wholeBlocks > 0) Sha1Compress(state_.chain, bytes, wholeBlocks);
    bytes += std::size_t{wholeBlocks} * kBlockBytes;
    count %= kBlockBytes;
    std::memcpy(state_.block, bytes, count);
    state_.fillIndex = count;
}

void TDCP_sha1::Finish(void* digest) {
    RequireStarted();
    // The block may hold old bytes beyond the fill index: padding clears them.
    state_.block[state_.fillIndex] = 0x80;
    std::memset(state_.block + state_.fillIndex + 1, 0, kBlockBytes - state_.fillIndex - 1);
    if (state_.fillIndex >= kLengthOffset) {
        Compress();
        std::memset(state_.block, 0, kLengthOffset);
    }
    StoreBigEndian32(state_.bitLengthHigh, state_.block + kLengthOffset);
    StoreBigEndian32(state_.bitLengthLow, state_.block + kLengthOffset + 4);
    Compress();
    auto* out = static_cast<std::uint8_t*>(digest);
    for (int word = 0; word < 5; ++word) StoreBigEndian32(state_.chain[word], out + 4 * word);
    Wipe();
}

}  // namespace mv
