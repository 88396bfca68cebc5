#pragma once
// encrypt and decrypt: the message operations, with their working data in memory.

#include <filesystem>

#include "cli/cli_options.h"
#include "cli/console.h"
#include "cli/text_rule.h"
#include "common/line_list.h"
#include "ops/operations.h"

namespace mv {

// The message block of the input. Throws CommandFailure.
LineList EncryptCommand(const CliOptions& options, const TextRule& rule, Console& console,
                        const std::filesystem::path& dataFolder, Operations& operations);

// The message text of the block in the input, as the envelope's lines (for
// TextRule::WriteMessage). Throws CommandFailure.
LineList DecryptCommand(const CliOptions& options, const TextRule& rule, Console& console,
                        const std::filesystem::path& dataFolder, Operations& operations);

}  // namespace mv
