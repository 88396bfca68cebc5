#include "cli/message_commands.h"

#include <algorithm>
#include <optional>

#include "armour/message_text.h"
#include "cli/command_failure.h"
#include "cli/store_session.h"
#include "common/secret_list.h"
#include "ops/sealed_form.h"
#include "store/settings.h"

namespace mv {

namespace {

// The identification option of the preferences, when the folder has them.
bool PreferencesNameTheIdentification(const std::filesystem::path& dataFolder) {
    Settings settings;
    try {
        // Damaged lines keep their defaults, which is all an encryption needs.
        static_cast<void>(settings.PgmStart(dataFolder));
    } catch (const std::exception&) {
        return false;  // no or unreadable preferences: the defaults apply
    }
    return settings.identificationOption;
}

// The passphrase and the form of the first complete row with this identification.
struct Recipient {
    SecretText passphrase;
    MessageForm form;
};
Recipient RecipientRow(const std::string& recipient, StoreSession& store) {
    const PassphraseTable table = store.Load();
    for (std::size_t row = 1; row < table.RowCount(); ++row) {
        if (table.IsCompleteRow(row) && table.Cell(row, kIdentificationColumn) == recipient) {
            return {table.Cell(row, kPassphraseColumn), table.Form(row)};
        }
    }
    throw CommandFailure(ExitStatus::UnknownIdentification, "no identification \"" + recipient + "\" in the store");
}

// The input's bytes, within the input limits. Throws CommandFailure.
std::string ReadMessageInput(const CliOptions& options, Console& console) {
    std::string bytes = ReadInput(options.input, console.in);
    if (CountLines(bytes) > kInputLineLimit) {
        throw CommandFailure(ExitStatus::TooLong, "the input has more than " + std::to_string(kInputLineLimit) + " lines");
    }
    return bytes;
}

CommandFailure TooLongFailure() {
    return CommandFailure(ExitStatus::TooLong, "the text is too long: more than " + std::to_string(kMessageLimit) +
                                                   " characters, line breaks not counted (in the Unicode form and "
                                                   "the sealed form, bytes of UTF-8)");
}

// The sealed block of the input's text, whatever its characters.
LineList EncryptSealedCommand(const std::string& input, const TextRule& rule, std::string_view passphrase,
                              const std::optional<std::string>& named) {
    const LineList utf8Lines = DecodeMessageText(rule.MessageFromOutside(input, true)).lines;
    const LockedBytes key = DeriveSealedKey(passphrase, kDefaultArgon2idCost);
    SealedEncryption encryption = EncryptSealed(utf8Lines, key.bytes(), kDefaultArgon2idCost, named);
    if (encryption.outcome == EncryptOutcome::TooLong) throw TooLongFailure();
    return std::move(encryption.block);
}

}  // namespace

LineList EncryptCommand(const CliOptions& options, const TextRule& rule, Console& console,
                        const std::filesystem::path& dataFolder, Operations& operations) {
    const std::string input = ReadMessageInput(options, console);
    MessageForm form = MessageForm::Classic;

    SecretList passphrase;
    std::optional<std::string> named;
    if (options.recipient) {
        const std::string recipient = rule.FromOutside(*options.recipient, "--to");
        StoreSession store(options, rule, dataFolder, console);
        Recipient row = RecipientRow(recipient, store);
        passphrase.values.push_back(std::move(row.passphrase));
        form = row.form;
        if (PreferencesNameTheIdentification(dataFolder)) named = recipient;
    } else {
        passphrase.values.push_back(ReadSecretFile(options.passphraseFiles.front(), rule, "passphrase file"));
    }
    if (options.identification) named = rule.FromOutside(*options.identification, "--id");
    if (options.form) form = *options.form;
    if (form == MessageForm::Sealed) return EncryptSealedCommand(input, rule, passphrase.values.front(), named);

    const LineList captured = rule.MessageFromOutside(input, options.unicode);
    IdentificationLists lists{{named.value_or("")}, {}};
    lists.passphrases.values.push_back(passphrase.values.front());
    if (operations.Encrypt(captured, 0, named.has_value(), lists) == EncryptOutcome::TooLong) throw TooLongFailure();
    return operations.ResultList();
}

LineList DecryptCommand(const CliOptions& options, const TextRule& rule, Console& console,
                        const std::filesystem::path& dataFolder, Operations& operations) {
    const LineList captured = rule.BlockFromOutside(ReadMessageInput(options, console));

    SecretList table;
    if (options.passphraseFiles.empty()) {
        StoreSession store(options, rule, dataFolder, console);
        table = TablePassphrases(store.Load());
    }
    for (const auto& file : options.passphraseFiles) {
        table.values.push_back(ReadSecretFile(file, rule, "passphrase file"));
    }

    switch (operations.Decrypt(captured, table.values)) {
        case DecryptOutcome::NoBlock:
            throw CommandFailure(ExitStatus::NoBlock, "the input holds no Marrowvane message block");
        case DecryptOutcome::NoPassphraseFits:
            throw CommandFailure(ExitStatus::NoPassphraseFits, "no passphrase fits this message");
        case DecryptOutcome::DamagedMessage:
            throw CommandFailure(ExitStatus::DamagedMessage,
                                 "the message is damaged: the passphrase fits, but the text was changed on its way "
                                 "and is not whole, so none of it is printed; ask for the message again");
        case DecryptOutcome::SealedNotOpened:
            throw CommandFailure(ExitStatus::NoPassphraseFits,
                                 std::string(options.passphraseFiles.empty() ? "no stored" : "no given") +
                                     " passphrase opens this sealed message, or it was changed (a sealed "
                                     "message cannot tell these apart)");
        case DecryptOutcome::SealedCostRefused: {
            const Argon2idCost cost = operations.RefusedSealedCost();
            throw CommandFailure(ExitStatus::CostRefused,
                                 "the sealed message asks for " + std::to_string(cost.memory_kib) + " KiB and " +
                                     std::to_string(cost.passes) + " passes; a reader grants at most " +
                                     std::to_string(kMostArgon2idCost.memory_kib) + " KiB and " +
                                     std::to_string(kMostArgon2idCost.passes) + " passes");
        }
        case DecryptOutcome::PlainText:
            break;
    }
    return operations.ResultList();
}

}  // namespace mv
