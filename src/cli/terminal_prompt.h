#pragma once

#include <optional>
#include <string>

namespace mv {

// Asks on the terminal, with echo off, when standard input is a terminal;
// otherwise nullopt. The prompt goes to standard error.
std::optional<std::string> PromptHiddenOnTerminal(const std::string& prompt);

}  // namespace mv
