#include "cli/cli.h"

#include <optional>
#include <ostream>

#include "cli/cli_options.h"
#include "cli/command_failure.h"
#include "cli/message_commands.h"
#include "cli/store_commands.h"
#include "cli/text_rule.h"
#include "common/io_error.h"
#include "common/program_version.h"
#include "ops/operations.h"

namespace mv {

namespace {

int Report(Console& console, const CommandFailure& failure) {
    console.err << "marrowvane: " << failure.what() << '\n';
    return static_cast<int>(failure.status());
}

// encrypt or decrypt; the result is printed only after the working files are
// scrubbed, so that a failed scrub is never reported as success.
void RunMessageCommand(const CliOptions& options, const TextRule& rule, Console& console,
                       const std::filesystem::path& dataFolder) {
    Operations operations(WorkingFiles::In(dataFolder));
    std::optional<CommandFailure> failure;
    LineList result;
    try {
        result = options.command == CliCommand::Encrypt
                     ? EncryptCommand(options, rule, console, dataFolder, operations)
                     : DecryptCommand(options, rule, console, dataFolder, operations);
    } catch (const CommandFailure& commandFailure) {
        failure = commandFailure;
    } catch (const UnusablePassphrase& error) {
        failure.emplace(ExitStatus::UnusablePassphrase, error.what());
    } catch (const std::exception& error) {
        failure.emplace(ExitStatus::IoFailure, error.what());
    }

    try {
        operations.ScrubWorkingFiles();
    } catch (const IoError& error) {
        if (!failure) failure.emplace(ExitStatus::IoFailure, std::string("cannot scrub a working file: ") + error.what());
    }
    if (failure) throw *failure;
    rule.WriteLines(console.out, result);
}

void RunCommand(const CliOptions& options, Console& console, const std::filesystem::path& programFolder) {
    const TextRule rule(options.raw);
    const std::filesystem::path dataFolder = options.dataFolder.value_or(programFolder);
    switch (options.command) {
        case CliCommand::Encrypt:
        case CliCommand::Decrypt:
            return RunMessageCommand(options, rule, console, dataFolder);
        case CliCommand::ListIds:
            return ListIdsCommand(options, rule, console, dataFolder);
        case CliCommand::AddId:
            return AddIdCommand(options, rule, console, dataFolder);
        case CliCommand::RemoveId:
            return RemoveIdCommand(options, rule, console, dataFolder);
        case CliCommand::GeneratePassphrase:
            return GeneratePassphraseCommand(rule, console);
        case CliCommand::Help:
            console.out << kUsageText;
            return;
        case CliCommand::Version:
            console.out << "marrowvane " << kProgramVersion << "\n";
            return;
    }
}

}  // namespace

int RunCli(std::span<const std::string> arguments, Console& console, const std::filesystem::path& programFolder) {
    CliOptions options;
    try {
        options = ParseCliOptions(arguments);
    } catch (const UsageError& error) {
        console.err << "marrowvane: " << error.what() << " (see marrowvane --help)\n";
        return static_cast<int>(ExitStatus::Usage);
    }
    try {
        RunCommand(options, console, programFolder);
    } catch (const CommandFailure& failure) {
        return Report(console, failure);
    } catch (const std::exception& error) {
        return Report(console, CommandFailure(ExitStatus::IoFailure, error.what()));
    }
    console.out.flush();
    if (!console.out) return Report(console, CommandFailure(ExitStatus::IoFailure, "cannot write the output"));
    return static_cast<int>(ExitStatus::Success);
}

}  // namespace mv
