#include "ops/sealed_form.h"

#include "armour/sealed_block.h"

namespace mv {

SealedEncryption EncryptSealed(const LineList& utf8Lines, std::span<const unsigned char> passphraseKey,
                               Argon2idCost cost, std::optional<std::string_view> identification) {
    return EncryptSealed(utf8Lines, passphraseKey, cost, identification, FreshSealingRandom());
}

SealedEncryption EncryptSealed(const LineList& utf8Lines, std::span<const unsigned char> passphraseKey,
                               Argon2idCost cost, std::optional<std::string_view> identification,
                               const SealingRandom& random) {
    const std::string text = JoinLines(utf8Lines);
    if (text.size() > kMessageLimit + 2 * utf8Lines.size()) return {EncryptOutcome::TooLong};
    const std::vector<unsigned char> sealed = SealMessage(
        {reinterpret_cast<const unsigned char*>(text.data()), text.size()}, passphraseKey, cost, random);
    return {EncryptOutcome::Block, LaySealedBlock(EncodeSealedArmour(sealed), identification)};
}

SealedTrial TrySealedBlocks(std::string_view capturedText, SealedKeyTable& keys) {
    const std::vector<std::string> armours = SealedArmourTexts(capturedText);
    if (armours.empty()) return {SealedTrialOutcome::NoSealedBlock};
    std::optional<Argon2idCost> refused;
    bool anyTried = false;
    LockedBytes contentKey(kSealKeySize);
    for (const std::string& armour : armours) {
        const std::optional<std::vector<unsigned char>> bytes = DecodeSealedArmour(armour);
        if (!bytes) continue;
        const std::optional<SealedParts> parts = ReadSealedParts(*bytes);
        if (!parts) continue;
        if (!IsAcceptableArgon2idCost(parts->header.cost)) {
            if (!refused) refused = parts->header.cost;
            continue;
        }
        anyTried = true;
        for (std::size_t row = 0; row < keys.RowCount(); ++row) {
            if (std::optional<LockedBytes> plain = OpenSealedMessage(*parts, keys.Key(row, parts->header.cost),
                                                                         contentKey.bytes())) {
                const std::string_view text(reinterpret_cast<const char*>(plain->data()), plain->size());
                return {SealedTrialOutcome::Opened, row, SplitLines(text)};
            }
        }
    }
    if (refused && !anyTried) return {SealedTrialOutcome::CostRefused, 0, {}, *refused};
    return {SealedTrialOutcome::NoneOpens};
}

}  // namespace mv
