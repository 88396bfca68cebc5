// Decrypt's first half: the sealed blocks of the captured text, read by the
// tolerant reader's readings and opened by the table's keys.
#include "armour/message_text.h"
#include "ops/operations.h"
#include "ops/sealed_form.h"
#include "ops/sealed_keys.h"

namespace mv {

std::optional<DecryptOutcome> Operations::DecryptSealed(std::string_view capturedText,
                                                        std::span<const SecretText> tablePassphrases,
                                                        SealedKeyTable* sealedKeys) {
    std::optional<SealedKeyTable> ownKeys;
    if (!sealedKeys) sealedKeys = &ownKeys.emplace(CopyOf(tablePassphrases));
    SealedTrial trial = TrySealedBlocks(capturedText, *sealedKeys);
    switch (trial.outcome) {
        case SealedTrialOutcome::NoSealedBlock: return std::nullopt;
        case SealedTrialOutcome::NoneOpens: return DecryptOutcome::SealedNotOpened;
        case SealedTrialOutcome::CostRefused:
            refusedSealedCost_ = trial.refusedCost;
            return DecryptOutcome::SealedCostRefused;
        case SealedTrialOutcome::Opened: break;
    }
    // The tag vouches for the text as the sender wrote it: bytes that are not
    // UTF-8 are kept and read as Windows-1252, as a classic envelope's would be.
    EncodedMessageText encoded = EncodeMessageText(trial.utf8Lines, true);
    resultList_ = encoded.outcome == TextEncodeOutcome::Encoded ? std::move(encoded.lines) : std::move(trial.utf8Lines);
    decryptionList_.clear();
    cipher_.PassphraseMismatch = 0;
    sealedRow_ = trial.row;
    return DecryptOutcome::PlainText;
}

}  // namespace mv
