#include "armour/tolerant_reader.h"

#include "armour/armour_candidates.h"
#include "armour/block_shape.h"
#include "armour/message_block.h"
#include "armour/sealed_block.h"

namespace mv {

std::vector<std::string> NormalisedBlocks(std::string_view capturedText) {
    std::vector<std::string> blocks;
    for (const BlockRegion& region : FindBlockRegions(capturedText)) {
        if (region.versionNumber == kSealedVersionNumber) continue;  // the sealed reader's
        for (const std::string& armour : ArmourCandidates(capturedText, region)) {
            if (!armour.empty()) blocks.push_back(JoinLines(BreakLines(armour, std::nullopt)));
        }
    }
    return blocks;
}

}  // namespace mv
