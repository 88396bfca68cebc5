// Feeds any text to the sealed form's reader: the block finder, the strict
// base64 decoder, the binary's reader and the trial with one cheap key. None
// may crash; what the decoder accepts it gives back as the same armour text;
// the trial opens nothing (no writer sealed the input) and derives no key at
// a cost beyond the limits (the table would throw).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "armour/sealed_block.h"
#include "crypto/sealed_message.h"
#include "ops/sealed_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    for (const std::string& armour : mv::SealedArmourTexts(input)) {
        const auto bytes = mv::DecodeSealedArmour(armour);
        if (!bytes) continue;
        if (mv::EncodeSealedArmour(*bytes) != armour) std::abort();
        // Only the least cost is derived quickly enough for a fuzzer; a block
        // at any other acceptable cost is read but not tried.
        const auto parts = mv::ReadSealedParts(*bytes);
        if (!parts || !(parts->header.cost == mv::kLeastArgon2idCost)) continue;
        mv::SealedKeyTable keys({"mutual passphrase"});
        const std::string alone = mv::JoinLines(mv::LaySealedBlock(armour, std::nullopt));
        if (mv::TrySealedBlocks(alone, keys).outcome == mv::SealedTrialOutcome::Opened) std::abort();
    }
    mv::DecodeSealedArmour(input);
    return 0;
}
