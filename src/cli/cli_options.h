#pragma once
// The command line of the marrowvane tool. Passphrases never appear on it:
// they come from files, standard input or a prompt.

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "store/message_form.h"

namespace mv {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class CliCommand {
    Help, Version, Encrypt, Decrypt, ListIds, AddId, RemoveId, SetIdForm, Lock, Unlock, GeneratePassphrase
};

struct CliOptions {
    CliCommand command = CliCommand::Help;
    std::vector<std::filesystem::path> passphraseFiles;
    std::optional<std::string> recipient;               // --to: an identification of the store
    std::optional<std::string> identification;          // --id: named in the begin line; or the NAME of ids add/remove
    std::optional<std::filesystem::path> dataFolder;    // --data-dir: the data folder (data_folder.h)
    std::optional<std::filesystem::path> storeKeyFile;  // --store-key-file
    std::optional<std::filesystem::path> passwordFile;  // --password-file: opens a locked store
    std::optional<std::filesystem::path> input;         // absent or "-": standard input
    bool raw = false;                                   // --raw: bytes as they are, no conversion
    bool unicode = false;                               // --unicode: a text outside Windows-1252 in the Unicode form
    bool seal = false;                                  // --seal: lock seals the store under the password
    std::optional<MessageForm> form;                    // --form: overrides the row's form (encrypt); ids form's FORM
    bool listForms = false;                             // ids --forms: each name with its form
};

// `arguments` excludes the program name. Throws UsageError with a message
// that says what is wrong.
CliOptions ParseCliOptions(std::span<const std::string> arguments);

extern const char* const kUsageText;

}  // namespace mv
