#include "cli/message_commands.h"

#include <algorithm>
#include <optional>

#include "cli/command_failure.h"
#include "cli/store_session.h"
#include "common/secret_list.h"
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

// The passphrase of the first complete row with this identification.
std::string RecipientPassphrase(const std::string& recipient, StoreSession& store) {
    IdentificationLists lists = LoadListBoxs(store.Load());
    const SecretList& listed = lists.passphrases;
    const auto found = std::find(lists.identifications.begin(), lists.identifications.end(), recipient);
    if (found == lists.identifications.end()) {
        throw CommandFailure(ExitStatus::UnknownIdentification, "no identification \"" + recipient + "\" in the store");
    }
    return listed.values[static_cast<std::size_t>(found - lists.identifications.begin())];
}

// The input's bytes, within the input limits. Throws CommandFailure.
std::string ReadMessageInput(const CliOptions& options, Console& console) {
    std::string bytes = ReadInput(options.input, console.in);
    if (CountLines(bytes) > kInputLineLimit) {
        throw CommandFailure(ExitStatus::TooLong, "the input has more than " + std::to_string(kInputLineLimit) + " lines");
    }
    return bytes;
}

}  // namespace

LineList EncryptCommand(const CliOptions& options, const TextRule& rule, Console& console,
                        const std::filesystem::path& dataFolder, Operations& operations) {
    const LineList captured = rule.MessageFromOutside(ReadMessageInput(options, console), options.unicode);

    SecretList passphrase;
    std::optional<std::string> named;
    if (options.recipient) {
        const std::string recipient = rule.FromOutside(*options.recipient, "--to");
        StoreSession store(options, rule, dataFolder, console);
        passphrase.values.push_back(RecipientPassphrase(recipient, store));
        if (PreferencesNameTheIdentification(dataFolder)) named = recipient;
    } else {
        passphrase.values.push_back(ReadSecretFile(options.passphraseFiles.front(), rule, "passphrase file"));
    }
    if (options.identification) named = rule.FromOutside(*options.identification, "--id");

    IdentificationLists lists{{named.value_or("")}, {}};
    lists.passphrases.values.push_back(passphrase.values.front());
    if (operations.Encrypt(captured, 0, named.has_value(), lists) == EncryptOutcome::TooLong) {
        throw CommandFailure(ExitStatus::TooLong, "the text is too long: more than " + std::to_string(kMessageLimit) +
                                                      " characters, line breaks not counted (in the Unicode form, "
                                                      "bytes of UTF-8)");
    }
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
        case DecryptOutcome::PlainText:
            break;
    }
    return operations.ResultList();
}

}  // namespace mv
