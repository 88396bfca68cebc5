// Decrypt's second chance: the blocks of the captured text as a mail program
// may have changed them, read again in the writer's layout.
#include "armour/tolerant_reader.h"
#include "ops/operations.h"

namespace mv {

DecryptOutcome Operations::DecryptNormalised(std::string_view capturedText,
                                             std::span<const std::string> tablePassphrases,
                                             DecryptOutcome asWritten) {
    const std::vector<std::string> blocks = NormalisedBlocks(capturedText);
    if (blocks.empty()) return asWritten;

    // Without a whole message, the results as written stand.
    const LineList resultAsWritten = resultList_;
    const LineList decryptionAsWritten = decryptionList_;
    const int mismatchAsWritten = cipher_.PassphraseMismatch;
    for (const std::string& block : blocks) {
        if (DecryptAsWritten(block, tablePassphrases) == DecryptOutcome::PlainText &&
            EnvelopeIsWhole(JoinLines(decryptionList_))) {
            return DecryptOutcome::PlainText;
        }
    }
    resultList_ = resultAsWritten;
    decryptionList_ = decryptionAsWritten;
    cipher_.PassphraseMismatch = mismatchAsWritten;
    return asWritten == DecryptOutcome::NoBlock ? DecryptOutcome::NoPassphraseFits : asWritten;
}

}  // namespace mv
