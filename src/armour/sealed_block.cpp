#include "armour/sealed_block.h"

#include <algorithm>

#include <sodium.h>

#include "armour/armour_candidates.h"
#include "armour/block_shape.h"
#include "armour/message_block.h"
#include "common/locked_bytes.h"

namespace mv {

std::string EncodeSealedArmour(std::span<const unsigned char> bytes) {
    constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;
    std::string armour(sodium_base64_ENCODED_LEN(bytes.size(), kVariant), '\0');
    sodium_bin2base64(armour.data(), armour.size(), bytes.data(), bytes.size(), kVariant);
    armour.pop_back();  // the terminator libsodium writes
    return armour;
}

std::optional<std::vector<unsigned char>> DecodeSealedArmour(std::string_view armourText) {
    StartSodium();
    std::vector<unsigned char> bytes(armourText.size() / 4 * 3 + 2);
    std::size_t size = 0;
    const char* end = nullptr;
    // libsodium refuses a length that no byte count gives and non-zero unused
    // bits; `end` shows whether it stopped before the last character.
    if (sodium_base642bin(bytes.data(), bytes.size(), armourText.data(), armourText.size(), nullptr, &size, &end,
                          sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0 ||
        end != armourText.data() + armourText.size()) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

LineList LaySealedBlock(std::string_view armourText, std::optional<std::string_view> identification) {
    return BreakLines(armourText, identification, kSealedVersion);
}

bool HoldsSealedBlock(std::string_view capturedText) {
    const std::vector<BlockRegion> regions = FindBlockRegions(capturedText);
    return std::any_of(regions.begin(), regions.end(),
                       [](const BlockRegion& region) { return region.versionNumber == kSealedVersionNumber; });
}

std::vector<std::string> SealedArmourTexts(std::string_view capturedText) {
    std::vector<std::string> armours;
    for (const BlockRegion& region : FindBlockRegions(capturedText)) {
        if (region.versionNumber != kSealedVersionNumber) continue;
        for (std::string& armour : ArmourCandidates(capturedText, region)) {
            if (!armour.empty()) armours.push_back(std::move(armour));
        }
    }
    return armours;
}

}  // namespace mv
