#pragma once
// ids, ids add, ids remove, ids form, lock, unlock and genpass: the passphrase
// store from the command line. Every change of the table runs its checks and
// saves the store; a change of the lock saves it as it is.

#include <filesystem>

#include "cli/cli_options.h"
#include "cli/console.h"
#include "cli/text_rule.h"

namespace mv {

// Each throws CommandFailure.
void ListIdsCommand(const CliOptions& options, const TextRule& rule, Console& console,
                    const std::filesystem::path& dataFolder);
void AddIdCommand(const CliOptions& options, const TextRule& rule, Console& console,
                  const std::filesystem::path& dataFolder);
void RemoveIdCommand(const CliOptions& options, const TextRule& rule, Console& console,
                     const std::filesystem::path& dataFolder);
void SetIdFormCommand(const CliOptions& options, const TextRule& rule, Console& console,
                      const std::filesystem::path& dataFolder);
// lock: the lock on with the password of --password-file, else asked twice on
// the terminal; sealed with --seal, classic without. A store that is locked
// already opens with the same password.
void LockCommand(const CliOptions& options, const TextRule& rule, Console& console,
                 const std::filesystem::path& dataFolder);
// unlock: the lock off, its password forgotten, the classic store written.
void UnlockCommand(const CliOptions& options, const TextRule& rule, Console& console,
                   const std::filesystem::path& dataFolder);
void GeneratePassphraseCommand(const TextRule& rule, Console& console);

}  // namespace mv
