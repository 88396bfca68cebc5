#include "capture/operation_run.h"

#include "capture/write_back.h"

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

RunOutcome Encrypt(Platform& platform, Operations& operations, const RunRequest& request) {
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
    switch (operations.Decrypt(request.captureList, request.tablePassphrases)) {
        case DecryptOutcome::NoBlock:
            return {.warning = Warning::NoBlock, .closingSteps = false};
        case DecryptOutcome::NoPassphraseFits:
            return {.warning = Warning::NoPassphraseFits};
        case DecryptOutcome::DamagedMessage:
            return {.warning = Warning::DamagedMessage};
        case DecryptOutcome::PlainText:
            break;
    }
    DecodedMessageText text = DecodeMessageText(operations.ResultList());
    return {.displayText = JoinLines(text.lines), .displayForm = text.form};
}

}  // namespace

RunOutcome RunOperation(Platform& platform, Operations& operations, const RunRequest& request) {
    if (request.captureList.empty()) return {.warning = Warning::NothingCaptured, .closingSteps = false};
    switch (request.pending) {
        case PendingOperation::Encrypt: return Encrypt(platform, operations, request);
        case PendingOperation::Decrypt: return Decrypt(operations, request);
        case PendingOperation::None: break;
    }
    return {};
}

}  // namespace mv
