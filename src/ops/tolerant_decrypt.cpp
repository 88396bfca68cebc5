// Decrypt's second chance: the blocks of the captured text as a mail program
// may have changed them, read again in the writer's layout.
#include "armour/message_block.h"
#include "armour/tolerant_reader.h"
#include "ops/operations.h"

namespace mv {

DecryptOutcome Operations::DecryptNormalised(std::string_view capturedText,
                                             std::span<const SecretText> tablePassphrases,
                                             DecryptOutcome asWritten) {
    // A check block fitted, yet the message is not whole: damaged on its way.
    bool fitted = asWritten == DecryptOutcome::PlainText;
    const std::vector<std::string> blocks = NormalisedBlocks(capturedText);

    DecryptionResults resultsAsWritten = TakeResults();
    for (const std::string& block : blocks) {
        if (DecryptAsWritten(block, tablePassphrases) != DecryptOutcome::PlainText) continue;
        if (EnvelopeIsWhole(JoinLines(decryptionList_))) return DecryptOutcome::PlainText;
        fitted = true;
    }
    if (fitted) {
        resultList_.clear();
        decryptionList_.clear();
        return DecryptOutcome::DamagedMessage;
    }
    // Without a whole message, the results as written stand.
    PutBackResults(std::move(resultsAsWritten));
    if (blocks.empty()) return asWritten;
    return asWritten == DecryptOutcome::NoBlock ? DecryptOutcome::NoPassphraseFits : asWritten;
}

void Operations::PutBackResults(DecryptionResults results) {
    resultList_ = std::move(results.resultList);
    decryptionList_ = std::move(results.decryptionList);
    cipher_.PassphraseMismatch = results.passphraseMismatch;
}

}  // namespace mv
