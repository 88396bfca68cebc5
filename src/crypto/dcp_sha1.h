#pragma once
// SHA-1 (FIPS 180-1). Digests of 20 bytes, the five chaining words in order,
// each most significant byte first.

#include <cstddef>
#include <cstdint>

#include "crypto/dcp_hash.h"

namespace mv {

class TDCP_sha1 : public TDCP_hash {
public:
    static constexpr std::size_t kDigestBytes = 20;

    TDCP_sha1() = default;
    ~TDCP_sha1() override;

    int Id() const override { return 2; }
    std::string Algorithm() const override { return "SHA1"; }
    int HashSize() const override { return 160; }

    void Start() override;
    void Finish(void* digest) override;  // digest: at least 20 bytes
    void Wipe() override;
    void Add(const void* data, std::uint32_t count) override;

private:
    // Everything Wipe clears, in one place.
    struct State {
        std::uint32_t bitLengthHigh;
        std::uint32_t bitLengthLow;
        std::uint32_t fillIndex;  // bytes waiting in `block`, 0 to 63
        std::uint32_t chain[5];
        std::uint8_t block[64];
    };

    void Compress();  // the full `block`

    State state_{};
};

}  // namespace mv
