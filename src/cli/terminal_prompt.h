#pragma once

#include <optional>
#include <string>
#include "common/secret_text.h"

namespace mv {

// Asks on the terminal, with echo off, when standard input is a terminal;
// otherwise nullopt. The prompt goes to standard error.
std::optional<SecretText> PromptHiddenOnTerminal(const std::string& prompt);

}  // namespace mv
