#pragma once
// The marrowvane command-line tool, runnable in-process: the console and the
// program's folder are given, so tests drive it like a user would.

#include <filesystem>
#include <span>
#include <string>

#include "cli/console.h"

namespace mv {

// Runs one command; returns the exit status (exit_status.h). Messages go to
// the console's error stream as one line each. encrypt and decrypt keep their
// working data in memory and write nothing to the data folder.
int RunCli(std::span<const std::string> arguments, Console& console, const std::filesystem::path& programFolder);

}  // namespace mv
