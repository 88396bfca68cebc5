#include "capture/operation_run.h"

#include "capture/write_back.h"
#include "common/windows1252.h"
#include "ops/sealed_form.h"

namespace mv {
namespace {

RunOutcome Deliver(Platform& platform, const RunRequest& request, const LineList& block) {
    const std::string blockText = JoinLines(block);
    RunOutcome outcome;
    const DeliveryRoute route =
        request.singleLineTarget
            ? DeliveryRoute::DisplayWindow
            : ChooseDeliveryRoute(platform, request.method, request.browserOption, request.copiedSelection);
    switch (route) {
        case DeliveryRoute::SetText: {
            const std::string trimmed = TrimControlsAndBlanks(blockText);
            const bool written =
                request.selection
                    ? ReplaceSelectionWriteBack(platform, request.target, *request.selection, trimmed)
                    : SetTextWriteBack(platform, {request.target, request.captureList, request.capturedByGetText},
                                       trimmed);
            if (!written) outcome.displayText = blockText;
            break;
        }
        case DeliveryRoute::Paste:
            if (!PasteWriteBack(platform, request.target, blockText)) outcome.displayText = blockText;
            break;
        case DeliveryRoute::DisplayWindow:
            outcome.displayText = blockText;
            break;
    }
    platform.ConfineCursor(std::nullopt);
    return outcome;
}

// The sealed form carries any UTF-8 text: no question of form is asked.
RunOutcome EncryptSealedForm(Platform& platform, const RunRequest& request) {
    const std::string captured = JoinLines(request.captureList);
    if (!IsValidUtf8(captured)) throw TextNotUtf8("not valid UTF-8");
    const std::size_t position = request.selectedPosition;
    const LockedBytes key = DeriveSealedKey(request.lists.passphrases.values.at(position), kDefaultArgon2idCost);
    const SealedEncryption encryption = EncryptSealed(
        request.captureList, key.bytes(), kDefaultArgon2idCost,
        request.identificationOption ? std::optional<std::string_view>(request.lists.identifications.at(position))
                                     : std::nullopt);
    if (encryption.outcome == EncryptOutcome::TooLong) return {.warning = Warning::TooLong, .closingSteps = false};
    return Deliver(platform, request, encryption.block);
}

RunOutcome Encrypt(Platform& platform, Operations& operations, const RunRequest& request) {
    if (request.lists.FormAt(request.selectedPosition) == MessageForm::Sealed)
        return EncryptSealedForm(platform, request);
    const EncodedMessageText text = EncodeMessageText(request.captureList, request.allowUnicodeForm);
    switch (text.outcome) {
        case TextEncodeOutcome::NeedsUnicode:
            return {.warning = Warning::NeedsUnicode, .closingSteps = false};
        case TextEncodeOutcome::NotUtf8:
            throw TextNotUtf8("line " + std::to_string(text.line) + " is " + text.reason);
        case TextEncodeOutcome::Encoded:
            break;
    }
    if (operations.Encrypt(text.lines, request.selectedPosition, request.identificationOption, request.lists) ==
        EncryptOutcome::TooLong)
        return {.warning = Warning::TooLong, .closingSteps = false};
    return Deliver(platform, request, operations.ResultList());
}

RunOutcome Decrypt(Operations& operations, const RunRequest& request) {
    switch (operations.Decrypt(request.captureList, request.tablePassphrases, request.sealedKeys)) {
        case DecryptOutcome::NoBlock:
            return {.warning = Warning::NoBlock, .closingSteps = false};
        case DecryptOutcome::NoPassphraseFits:
            return {.warning = Warning::NoPassphraseFits};
        case DecryptOutcome::DamagedMessage:
            return {.warning = Warning::DamagedMessage};
        case DecryptOutcome::SealedNotOpened:
            return {.warning = Warning::SealedNotOpened};
        case DecryptOutcome::SealedCostRefused:
            return {.warning = Warning::SealedCostRefused};
        case DecryptOutcome::PlainText:
            break;
    }
    DecodedMessageText text = DecodeMessageText(operations.ResultList());
    return {.displayText = JoinLines(text.lines), .displayForm = text.form, .sealedPosition = operations.SealedRow()};
}

}  // namespace

RunOutcome RunOperation(Platform& platform, Operations& operations, const RunRequest& request) {
    if (request.captureList.empty()) return {.warning = Warning::NothingCaptured, .closingSteps = false};
    switch (request.pending) {
        case PendingOperation::Encrypt: return Encrypt(platform, operations, request);
        case PendingOperation::Decrypt: return Decrypt(operations, request);
        case PendingOperation::None: break;
    }
    // A cancelled run gives neither warning nor text, but still asks for the closing steps.
    return {};
}

}  // namespace mv
