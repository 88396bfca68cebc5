#include "cli/store_commands.h"

#include <functional>
#include <istream>
#include <ostream>

#include "cli/command_failure.h"
#include "cli/store_session.h"
#include "common/secret_text.h"
#include "store/data_folder_lock.h"
#include "store/ok_checks.h"
#include "store/passphrase_generator.h"
#include "store/registered_windows.h"

namespace mv {

namespace {

// The checks' warnings are laid out for a message box; one line each here.
std::string OnOneLine(std::string_view warning) {
    std::string line;
    for (std::size_t i = 0; i < warning.size(); ++i) {
        if (warning[i] == '\r' || warning[i] == '\n') {
            while (i + 1 < warning.size() && (warning[i + 1] == '\n' || warning[i + 1] == ' ')) ++i;
            line += ' ';
        } else {
            line += warning[i];
        }
    }
    return line;
}

// Runs the checks of the setup dialog's OK; a check that stops refuses the
// change, one that goes on is reported as a note.
void CheckAndSave(PassphraseTable& table, StoreSession& store, Console& console) {
    const OkCheckOutcome outcome = RunChecksOnOk(table);
    if (outcome.stops) throw CommandFailure(ExitStatus::RefusedByChecks, OnOneLine(outcome.warning));
    if (!outcome.warning.empty()) console.err << "marrowvane: note: " << OnOneLine(outcome.warning) << '\n';
    store.Save(table);
}

// A secret asked twice on the terminal, in the store's form; nothing without a terminal.
std::optional<SecretText> AskedTwice(const TextRule& rule, Console& console, const std::string& prompt,
                                     const std::string& what) {
    std::optional<SecretText> typed = console.promptHidden ? console.promptHidden(prompt) : std::nullopt;
    if (!typed) return std::nullopt;
    const SecretText again = console.promptHidden("The same " + what + " again: ").value_or(SecretText());
    if (again != *typed) throw CommandFailure(ExitStatus::UnreadableInput, "the two " + what + "s differ");
    return rule.SecretFromOutside(*typed, "the " + what);
}

// From the passphrase file; else asked twice on the terminal; else the first
// line of standard input.
SecretText NewPassphrase(const CliOptions& options, const TextRule& rule, Console& console, const std::string& name) {
    if (!options.passphraseFiles.empty()) return ReadSecretFile(options.passphraseFiles.front(), rule, "passphrase file");
    if (auto typed = AskedTwice(rule, console, "Passphrase for " + name + ": ", "passphrase")) return std::move(*typed);
    const SecretText line = ReadSecretLine(console.in, "the passphrase on standard input");
    return rule.SecretFromOutside(line, "the passphrase");
}

// From the password file; else asked twice on the terminal. As the
// setup window's field takes it: 1 to 25 characters.
SecretText NewPassword(const CliOptions& options, const TextRule& rule, Console& console) {
    SecretText password;
    if (options.passwordFile) {
        password = ReadSecretFile(*options.passwordFile, rule, "password file");
    } else if (auto typed = AskedTwice(rule, console, "New password of the store: ", "password")) {
        password = std::move(*typed);
    } else {
        throw CommandFailure(ExitStatus::StoreLocked, "lock needs a password: give --password-file");
    }
    if (password.empty()) throw CommandFailure(ExitStatus::RefusedByChecks, "the password is empty");
    if (password.size() > kMaxPasswordLength) {
        throw CommandFailure(ExitStatus::RefusedByChecks,
                             "a password has at most " + std::to_string(kMaxPasswordLength) + " characters");
    }
    return password;
}

// The store keeps an identification as it is given or not at all: the checks
// would cut a long one to a name that no later command is given, and a line
// break cannot be stored.
void RefuseUnstorableName(const std::string& name) {
    if (name.find_first_of("\r\n") != std::string::npos) {
        throw CommandFailure(ExitStatus::RefusedByChecks, "an identification cannot hold a line break");
    }
    if (name.size() > kMaxIdentificationLength) {
        throw CommandFailure(ExitStatus::RefusedByChecks, "an identification has at most " +
                                                              std::to_string(kMaxIdentificationLength) + " characters");
    }
}

std::size_t FirstBlankRow(const PassphraseTable& table) {
    for (std::size_t row = 1; row < table.RowCount(); ++row) {
        if (table.Cell(row, kIdentificationColumn).empty() && table.Cell(row, kPassphraseColumn).empty()) return row;
    }
    return 0;
}

}  // namespace

void ListIdsCommand(const CliOptions& options, const TextRule& rule, Console& console,
                    const std::filesystem::path& dataFolder) {
    StoreSession store(options, rule, dataFolder, console);
    const PassphraseTable table = store.Load();
    if (!options.listForms) return rule.WriteLines(console.out, LoadListBoxs(table).identifications);
    std::vector<std::string> lines;
    for (std::size_t row = 1; row < table.RowCount(); ++row) {
        if (!table.IsCompleteRow(row)) continue;
        lines.push_back(std::string(table.Cell(row, kIdentificationColumn)) + "\t" +
                        std::string(MessageFormName(table.Form(row))));
    }
    rule.WriteLines(console.out, lines);
}

void AddIdCommand(const CliOptions& options, const TextRule& rule, Console& console,
                  const std::filesystem::path& dataFolder) {
    const std::string name = rule.FromOutside(*options.identification, "NAME");
    RefuseUnstorableName(name);
    StoreSession store(options, rule, dataFolder, console);
    SecretText passphrase = NewPassphrase(options, rule, console, *options.identification);

    const DataFolderLock lock(dataFolder);
    PassphraseTable table = store.LoadOrStart();
    for (std::size_t row = 1; row < table.RowCount(); ++row) {
        if (table.Cell(row, kIdentificationColumn) == name) {
            throw CommandFailure(ExitStatus::RefusedByChecks,
                                 "\"" + *options.identification + "\" is already in the store; remove it first");
        }
    }
    std::size_t row = FirstBlankRow(table);
    if (row == 0) {
        table.AddRow();
        row = table.RowCount() - 1;
    }
    table.SetCell(row, kIdentificationColumn, SecretText(name));
    table.SetCell(row, kPassphraseColumn, std::move(passphrase));
    // A data folder that starts here gets the registered windows as installed,
    // once its store is saved: on Linux those of the desktop program that
    // shares the folder.
    const bool startsFolder = !std::filesystem::exists(dataFolder / kRegisteredWindowsFileName);
    CheckAndSave(table, store, console);
#ifdef _WIN32
    if (startsFolder) WriteInstalledRegisteredWindows(dataFolder, InstalledDesktop::Windows);
#else
    if (startsFolder) WriteInstalledRegisteredWindows(dataFolder, InstalledDesktop::Linux);
#endif
}

namespace {

// Applies `change` to every row of NAME, from the last up (a removed row moves
// those below it), then checks and saves the table. Throws CommandFailure.
void ChangeRowsOfName(const CliOptions& options, const TextRule& rule, Console& console,
                      const std::filesystem::path& dataFolder,
                      const std::function<void(PassphraseTable&, std::size_t)>& change) {
    const std::string name = rule.FromOutside(*options.identification, "NAME");
    StoreSession store(options, rule, dataFolder, console);
    const DataFolderLock lock(dataFolder);
    PassphraseTable table = store.Load();
    bool found = false;
    for (std::size_t row = table.RowCount() - 1; row >= 1; --row) {
        if (table.Cell(row, kIdentificationColumn) != name) continue;
        change(table, row);
        found = true;
    }
    if (!found) {
        throw CommandFailure(ExitStatus::UnknownIdentification,
                             "no identification \"" + *options.identification + "\" in the store");
    }
    CheckAndSave(table, store, console);
}

}  // namespace

void RemoveIdCommand(const CliOptions& options, const TextRule& rule, Console& console,
                     const std::filesystem::path& dataFolder) {
    ChangeRowsOfName(options, rule, console, dataFolder,
                     [](PassphraseTable& table, std::size_t row) { table.DeleteFocusedRow(row); });
}

void SetIdFormCommand(const CliOptions& options, const TextRule& rule, Console& console,
                      const std::filesystem::path& dataFolder) {
    ChangeRowsOfName(options, rule, console, dataFolder,
                     [&](PassphraseTable& table, std::size_t row) { table.SetForm(row, *options.form); });
}

void LockCommand(const CliOptions& options, const TextRule& rule, Console& console,
                 const std::filesystem::path& dataFolder) {
    StoreSession store(options, rule, dataFolder, console);
    SecretText password = NewPassword(options, rule, console);
    const DataFolderLock lock(dataFolder);
    PassphraseTable table = store.Load();
    table.lock = {true, std::move(password), options.seal};
    store.Save(table);
}

void UnlockCommand(const CliOptions& options, const TextRule& rule, Console& console,
                   const std::filesystem::path& dataFolder) {
    StoreSession store(options, rule, dataFolder, console);
    const DataFolderLock lock(dataFolder);
    PassphraseTable table = store.Load();
    // The classic store is readable under the published store key: no password stays in it.
    table.lock = {};
    store.Save(table);
}

void GeneratePassphraseCommand(const TextRule& rule, Console& console) {
    const SecretText passphrase(GeneratePassphrase());
    console.out << SecretText(rule.ToOutside(passphrase)).view() << kNewline;
}

}  // namespace mv
