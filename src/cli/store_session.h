#pragma once
// The passphrase store as the command line opens it: in the data folder,
// under the store key of --store-key-file, of MARROWVANE_STORE_KEY or the
// default, and behind its password lock when that is on; a sealed store
// opens with its password alone.

#include <filesystem>
#include <string>

#include "cli/cli_options.h"
#include "cli/console.h"
#include "cli/text_rule.h"
#include "store/passphrase_store.h"
#include "store/passphrase_table.h"

namespace mv {

class StoreSession {
public:
    // Throws CommandFailure when the store key cannot be read.
    StoreSession(const CliOptions& options, const TextRule& rule, const std::filesystem::path& dataFolder,
                 Console& console);

    // The stored table, unlocked. Throws CommandFailure: StoreUnreadable for a
    // missing store, one that does not open with the store key or a sealed
    // store whose header shows damage; StoreLocked when the password is
    // missing or wrong (for a sealed store: or a byte of it changed).
    PassphraseTable Load();

    // Like Load, but a folder without a store gives the start-up table.
    PassphraseTable LoadOrStart();

    // Throws CommandFailure(IoFailure); the old store then stays whole.
    void Save(const PassphraseTable& table);

private:
    void Unlock(const PassphraseTable& table);
    // From --password-file, else asked on the terminal; StoreLocked without either.
    SecretText EnteredPassword();

    const CliOptions& options_;
    const TextRule& rule_;
    Console& console_;
    PassphraseStore store_;
};

}  // namespace mv
