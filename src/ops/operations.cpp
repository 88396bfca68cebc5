#include "ops/operations.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "armour/armour_code.h"
#include "armour/message_block.h"
#include "crypto/check_block.h"

namespace mv {

namespace {

// The zero escape has no escape of its own: a file holding 07 08 07, or 07 08
// before a zero byte, comes back changed from the armour.
bool ArmourCarries(std::string_view encryptedFile) {
    return UnescapeZeros(EscapeZeros(encryptedFile)) == encryptedFile;
}

// A filler line before the start marker changes every byte of the chained
// body; every reader cuts it away together with the start marker.
std::string FillerLine(int attempt) { return "~" + std::to_string(attempt); }

// Each attempt fails with a chance of about one in six hundred for the
// longest message, so this bound is never reached in practice.
constexpr int kMaxFillerAttempts = 1000;

}  // namespace

EncryptOutcome Operations::Encrypt(const LineList& captureList, std::size_t selectedPosition,
                                   bool identificationOption, const IdentificationLists& lists) {
    if (JoinLines(captureList).size() > kMessageLimit + 2 * captureList.size()) return EncryptOutcome::TooLong;

    const SecretText& passphrase = lists.passphrases.values.at(selectedPosition);
    const std::string& identification = lists.identifications.at(selectedPosition);

    LineList envelope = WrapInEnvelope(captureList);
    for (int attempt = 1; !EncryptEnvelope(envelope, passphrase); ++attempt) {
        if (attempt > kMaxFillerAttempts) throw std::runtime_error("the message cannot be carried by the armour");
        if (attempt == 1) {
            envelope.insert(envelope.begin(), FillerLine(attempt));
        } else {
            envelope.front() = FillerLine(attempt);
        }
    }

    store_->Armour(armourBuffer_);
    resultList_ = BreakLines(armourBuffer_, identificationOption ? std::optional<std::string_view>(identification)
                                                                 : std::nullopt);
    return EncryptOutcome::Block;
}

bool Operations::EncryptEnvelope(const LineList& envelope, std::string_view passphrase) {
    store_->WriteSource(JoinLines(envelope));
    store_->EncryptSource(cipher_, passphrase);
    const std::string encrypted = store_->ReadEncrypted();
    // The check block depends on the passphrase alone: no filler can help it.
    if (!ArmourCarries(std::string_view(encrypted).substr(0, std::tuple_size_v<CheckBlock>))) throw UnusablePassphrase();
    return ArmourCarries(encrypted);
}

DecryptOutcome Operations::Decrypt(const LineList& captureList, std::span<const SecretText> tablePassphrases,
                                   SealedKeyTable* sealedKeys) {
    const std::string capturedText = JoinLines(captureList);
    sealedRow_.reset();
    const std::optional<DecryptOutcome> sealed = DecryptSealed(capturedText, tablePassphrases, sealedKeys);
    if (sealed == DecryptOutcome::PlainText) return *sealed;
    // A classic block beside the sealed ones may still give the text.
    const DecryptOutcome classic = DecryptClassic(capturedText, tablePassphrases);
    if (!sealed || classic == DecryptOutcome::PlainText || classic == DecryptOutcome::DamagedMessage) return classic;
    return *sealed;
}

DecryptOutcome Operations::DecryptClassic(std::string_view capturedText, std::span<const SecretText> tablePassphrases) {
    const DecryptOutcome asWritten = DecryptAsWritten(capturedText, tablePassphrases);
    if (asWritten == DecryptOutcome::PlainText && EnvelopeIsWhole(JoinLines(decryptionList_))) return asWritten;
    return DecryptNormalised(capturedText, tablePassphrases, asWritten);
}

DecryptOutcome Operations::DecryptAsWritten(std::string_view capturedText,
                                            std::span<const SecretText> tablePassphrases) {
    const std::optional<std::string> body = ReadBlockBody(capturedText);
    if (!body) return DecryptOutcome::NoBlock;

    resultList_ = SplitLines(*body);
    store_->WriteSource(JoinLines(resultList_));
    store_->Unarmour(armourBuffer_);
    if (tablePassphrases.empty()) return DecryptOutcome::NoPassphraseFits;

    // Comparing check blocks finds the fitting row many times faster than a
    // file decryption per row. Only the last attempt of a row-by-row trial
    // leaves a trace (the working file and the mismatch flag), so decrypting
    // with the fitting row, or with the last row when none fits, ends in the
    // very same state. A table of one row needs no search.
    std::optional<std::size_t> fittingRow;
    if (tablePassphrases.size() > 1) {
        const std::string encrypted = store_->ReadEncrypted();
        if (encrypted.size() >= std::tuple_size_v<CheckBlock>) {
            CheckBlock expected;
            std::copy_n(encrypted.begin(), std::tuple_size_v<CheckBlock>, expected.begin());
            fittingRow = FindFittingPassphrase(tablePassphrases, expected);
        }
    }
    const std::size_t row = fittingRow.value_or(tablePassphrases.size() - 1);
    store_->DecryptEncrypted(cipher_, tablePassphrases[row]);
    decryptionList_ = SplitLines(store_->ReadSource());
    if (cipher_.PassphraseMismatch == 1) return DecryptOutcome::NoPassphraseFits;

    resultList_ = SplitLines(CutEnvelope(JoinLines(decryptionList_)));
    return DecryptOutcome::PlainText;
}

void Operations::ScrubWorkingFiles() { store_->Scrub(); }

}  // namespace mv
