#include "cli/cli.h"

#include <cstdlib>
#include <new>
#include <ostream>

#include "cli/cli_options.h"
#include "cli/command_failure.h"
#include "cli/data_folder.h"
#include "cli/message_commands.h"
#include "cli/store_commands.h"
#include "cli/text_rule.h"
#include "common/io_error.h"
#include "common/program_version.h"
#include "ops/operations.h"
#include "store/data_folder_lock.h"

namespace mv {

namespace {

int Report(Console& console, const CommandFailure& failure) {
    console.err << "marrowvane: " << failure.what() << '\n';
    return static_cast<int>(failure.status());
}

// encrypt or decrypt, with the working data in memory only: nothing of the
// text or the passphrase reaches the disk, and runs on one data folder cannot
// meet. The working data is wiped however the command ends.
void RunMessageCommand(const CliOptions& options, const TextRule& rule, Console& console,
                       const std::filesystem::path& dataFolder) {
    // Declared before the command runs, so that it is destroyed on a return and on an exception
    // caught further up alike.
    Operations operations(WorkingMemory());
    const bool encrypts = options.command == CliCommand::Encrypt;
    const LineList result = encrypts ? EncryptCommand(options, rule, console, dataFolder, operations)
                                     : DecryptCommand(options, rule, console, dataFolder, operations);
    // The result is a value of its own, so the working data can be scrubbed before the output is
    // written.
    operations.ScrubWorkingFiles();
    if (encrypts) {
        // Encryption yields the lines of a block and decryption a message, and the text rule
        // writes the two by different methods.
        rule.WriteLines(console.out, result);
    } else {
        rule.WriteMessage(console.out, result);
    }
}

void RunCommand(const CliOptions& options, Console& console, const std::filesystem::path& programFolder) {
    const TextRule rule(options.raw);
    const DataFolderChoice choice =
        ChooseDataFolder(options.dataFolder, [](const char* name) { return std::getenv(name); }, programFolder);
    const std::filesystem::path& dataFolder = choice.folder;
    // Only ids add writes a new data folder's first files.
    if (choice.isDefault && options.command == CliCommand::AddId) CreateDefaultDataFolder(dataFolder);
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
        case CliCommand::Lock:
            return LockCommand(options, rule, console, dataFolder);
        case CliCommand::Unlock:
            return UnlockCommand(options, rule, console, dataFolder);
        case CliCommand::SetIdForm:
            return SetIdFormCommand(options, rule, console, dataFolder);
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
    // Parsing has its own try block, so that a usage error ends the run before any data folder is
    // chosen and carries the hint at the help text.
    try {
        options = ParseCliOptions(arguments);
    } catch (const UsageError& error) {
        console.err << "marrowvane: " << error.what() << " (see marrowvane --help)\n";
        return static_cast<int>(ExitStatus::Usage);
    }
    try {
        RunCommand(options, console, programFolder);
    } catch (const CommandFailure& failure) {
        // A CommandFailure already carries its status; the handlers below assign one by exception
        // type. They are tried from top to bottom, so std::exception must stay last: placed
        // earlier, it would report std::bad_alloc as an input or output failure instead of
        // OutOfMemory.
        return Report(console, failure);
    } catch (const UnusablePassphrase& error) {
        return Report(console, CommandFailure(ExitStatus::UnusablePassphrase, error.what()));
    } catch (const DataFolderBusy& error) {
        return Report(console, CommandFailure(ExitStatus::DataFolderBusy, error.what()));
    } catch (const std::bad_alloc&) {
        return Report(console, CommandFailure(ExitStatus::OutOfMemory, "out of memory"));
    } catch (const std::exception& error) {
        return Report(console, CommandFailure(ExitStatus::IoFailure, error.what()));
    }
    // Buffered output may fail only when it is flushed, for instance on a full disk. Flushing
    // before the test lets that failure change the status; without it the run could report success
    // for output that was never written. The command itself has finished by now, so a failure here
    // does not mean that its changes to the data folder were undone.
    console.out.flush();
    if (!console.out) return Report(console, CommandFailure(ExitStatus::IoFailure, "cannot write the output"));
    return static_cast<int>(ExitStatus::Success);
}

}  // namespace mv
