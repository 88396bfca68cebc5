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
    DecryptionResults resultsAsWritten = TakeResults();
    for (const std::string& block : blocks) {
        if (DecryptAsWritten(block, tablePassphrases) == DecryptOutcome::PlainText &&
            EnvelopeIsWhole(JoinLines(decryptionList_))) {
            return DecryptOutcome::PlainText;
        }
    }
    PutBackResults(std::move(resultsAsWritten));
    return asWritten == DecryptOutcome::NoBlock ? DecryptOutcome::NoPassphraseFits : asWritten;
}

void Operations::PutBackResults(DecryptionResults results) {
    resultList_ = std::move(results.resultList);
    decryptionList_ = std::move(results.decryptionList);
    cipher_.PassphraseMismatch = results.passphraseMismatch;
}

}  // namespace mv
