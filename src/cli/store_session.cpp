#include "cli/store_session.h"

#include "cli/command_failure.h"
#include "common/io_error.h"
#include "common/secret_text.h"
#include "store/store_error.h"

namespace mv {

namespace {

SecretText StoreKey(const CliOptions& options, const TextRule& rule) {
    if (options.storeKeyFile) return ReadSecretFile(*options.storeKeyFile, rule, "store key file");
    return rule.SecretFromOutside(SecretText(StoreKeyFromEnvironment()), kStoreKeyVariable);
}

}  // namespace

StoreSession::StoreSession(const CliOptions& options, const TextRule& rule, const std::filesystem::path& dataFolder,
                           Console& console)
    : options_(options), rule_(rule), console_(console), store_(dataFolder, StoreKey(options, rule)) {}

PassphraseTable StoreSession::Load() {
    if (!std::filesystem::exists(store_.FilePath())) {
        throw CommandFailure(ExitStatus::StoreUnreadable,
                             "there is no passphrase store " + store_.FilePath().string() +
                                 " (start one with: marrowvane ids add NAME)");
    }
    PassphraseTable table;
    try {
        if (!store_.IsSealed()) {
            store_.LoadGrid(table);
            Unlock(table);
            return table;
        }
        const SecretText entered = EnteredPassword();
        if (!store_.LoadSealedGrid(table, entered)) {
            throw CommandFailure(ExitStatus::StoreLocked,
                                 "wrong password for the sealed store (or the file was changed since it was saved)");
        }
    } catch (const StoreError& error) {
        throw CommandFailure(ExitStatus::StoreUnreadable, error.what());
    } catch (const IoError& error) {
        throw CommandFailure(ExitStatus::StoreUnreadable, error.what());
    }
    return table;
}

PassphraseTable StoreSession::LoadOrStart() {
    // Only a missing file starts an empty table; an existing store must still open and unlock, so
    // a failure cannot lead to it being replaced by an empty one.
    return std::filesystem::exists(store_.FilePath()) ? Load() : PassphraseTable();
}

void StoreSession::Save(const PassphraseTable& table) {
    try {
        store_.SaveGrid(table);
    } catch (const IoError& error) {
        throw CommandFailure(ExitStatus::IoFailure, error.what());
    }
}

void StoreSession::Unlock(const PassphraseTable& table) {
    // The program opens a lock with an empty password on Enter in an empty
    // field; a password file cannot hold an empty password.
    if (!table.lock.passwordProtect || table.lock.password.empty()) return;
    const SecretText entered = EnteredPassword();
    if (!PasswordMatches(entered, table.lock.password)) {
        throw CommandFailure(ExitStatus::StoreLocked, "wrong password for the store");
    }
}

SecretText StoreSession::EnteredPassword() {
    if (options_.passwordFile) return ReadSecretFile(*options_.passwordFile, rule_, "password file");
    if (auto typed = console_.promptHidden ? console_.promptHidden("Password of the store: ") : std::nullopt)
        return rule_.SecretFromOutside(*typed, "the password");
    throw CommandFailure(ExitStatus::StoreLocked, "the store is password protected: give --password-file");
}

}  // namespace mv
