#pragma once
// ids, ids add, ids remove, ids form and genpass: the passphrase store from the command
// line. Every change runs the table's checks and saves the store.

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
void GeneratePassphraseCommand(const TextRule& rule, Console& console);

}  // namespace mv
