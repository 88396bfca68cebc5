#pragma once
// The initial Blowfish P-array and S-boxes: the fraction of pi in hexadecimal,
// 32 bits per entry, P-array first, then the four S-boxes in order.

#include <cstdint>

namespace mv {

extern const std::uint32_t kBlowfishInitialP[18];
extern const std::uint32_t kBlowfishInitialS[4][256];

}  // namespace mv
