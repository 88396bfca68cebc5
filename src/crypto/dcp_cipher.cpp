#include "crypto/dcp_cipher.h"

namespace mv {

void TDCP_cipher::BeginKeying(std::uint32_t sizeBits) {
    if (keyed_) Wipe();
    const bool sizeFits = sizeBits > 0 && sizeBits % 4 == 0 && std::int64_t{sizeBits} <= MaxKeySize();
    if (!sizeFits) throw EDCP_cipher("Invalid key size");
    keyed_ = true;
}

void TDCP_blockcipher::ThrowNotInitialized() { throw EDCP_blockcipher("Cipher not initialized"); }

}  // namespace mv
