#include "cli/cli_options.h"

#include <string_view>

namespace mv {

const char* const kUsageText =
    "usage: marrowvane encrypt (--passphrase-file FILE | --to NAME) [--form classic|sealed] [--id NAME] [--unicode]\n"
    "                          [OPTIONS] [INPUT]\n"
    "       marrowvane decrypt [--passphrase-file FILE ...] [OPTIONS] [INPUT]\n"
    "       marrowvane ids [--forms] [OPTIONS]\n"
    "       marrowvane ids add NAME [--passphrase-file FILE] [OPTIONS]\n"
    "       marrowvane ids remove NAME [OPTIONS]\n"
    "       marrowvane ids form NAME classic|sealed [OPTIONS]\n"
    "       marrowvane lock [--seal] [--password-file FILE] [OPTIONS]\n"
    "       marrowvane unlock [--password-file FILE] [OPTIONS]\n"
    "       marrowvane genpass [--raw]\n"
    "\n"
    "encrypt prints the message block of INPUT, under the passphrase of the file or of the\n"
    "identification NAME in the store. decrypt prints the message text of the block in INPUT,\n"
    "trying the passphrase files in order, or every row of the store when none is given.\n"
    "Both forms are read: the classic form, which every version reads, and the sealed form,\n"
    "which holds against anyone who has the block but not the passphrase.\n"
    "INPUT is a file, or standard input when absent or \"-\".\n"
    "ids lists the store's identifications; ids add stores NAME with a passphrase read from\n"
    "the file, from standard input, or from a prompt; ids remove deletes NAME's rows.\n"
    "Each row records the form its correspondent reads, classic unless set: encrypt --to NAME\n"
    "writes that form, and ids form sets it for NAME's rows; ids --forms lists each name with\n"
    "its form. Set sealed only for a correspondent whose Marrowvane reads it.\n"
    "lock turns the store's password lock on with the password of the file (else asked twice on a\n"
    "terminal); with --seal the store is sealed under it, which older versions cannot open.\n"
    "unlock turns the lock off and writes the classic store. A locked store opens for every\n"
    "command with --password-file, else with the password asked on a terminal.\n"
    "genpass prints a random passphrase of 56 characters.\n"
    "A passphrase, store key or password file holds its secret as its first line.\n"
    "Text is converted between UTF-8 and Windows-1252, the message format's character set.\n"
    "encrypt refuses a text with a character that Windows-1252 lacks, unless --unicode sends it\n"
    "in the Unicode form; decrypt prints both forms in UTF-8. Identifications and passphrases\n"
    "hold Windows-1252 characters only.\n"
    "\n"
    "options:\n"
    "  --form classic|sealed  the form to write (encrypt); without it, the row's form for --to NAME,\n"
    "                         classic for --passphrase-file\n"
    "  --id NAME              name NAME in the block's begin line (encrypt)\n"
    "  --data-dir DIR         the data folder (default: $MARROWVANE_DATA_DIR, else on Windows the\n"
    "                         program's folder, elsewhere $XDG_DATA_HOME/marrowvane or\n"
    "                         ~/.local/share/marrowvane)\n"
    "  --store-key-file FILE  the store key (default: $MARROWVANE_STORE_KEY, else the built-in default)\n"
    "  --password-file FILE   the password of a password-protected store (else asked for on a terminal)\n"
    "  --seal                 seal the store under the password (lock)\n"
    "  --unicode              encrypt a text that Windows-1252 cannot hold in the Unicode form: a byte\n"
    "                         order mark, then UTF-8, which older versions of Marrowvane show garbled;\n"
    "                         a text that fits is sent in Windows-1252 all the same (encrypt)\n"
    "  --raw                  take and give the bytes as they are, without UTF-8 conversion: Windows-1252\n"
    "                         text, and a decrypted Unicode message as its byte order mark and UTF-8\n"
    "  --help                 show this text\n"
    "  --version              print the version\n";

namespace {

// Takes the value of an option given as "--name VALUE" or "--name=VALUE".
class ArgumentReader {
public:
    // Keeps a view only, so the argument strings must outlive the reader and the string_views it
    // hands out.
    explicit ArgumentReader(std::span<const std::string> arguments) : arguments_(arguments) {}

    bool Done() const { return next_ >= arguments_.size(); }
    // Has no bounds check of its own: call it only after Done() has returned false.
    std::string_view Next() { return arguments_[next_++]; }

    // Only the first '=' splits, so "--id=a=b" gives "a=b", and "--id=" gives an empty value
    // instead of taking the next argument.
    std::string ValueOf(std::string_view option, std::string_view argument) {
        if (const auto equals = argument.find('='); equals != std::string_view::npos) {
            return std::string(argument.substr(equals + 1));
        }
        // The separate form takes the next argument whatever it looks like: "--id --raw" sets the
        // identification to "--raw" and leaves raw off.
        if (Done()) throw UsageError(std::string(option) + " needs a value");
        return std::string(Next());
    }

private:
    std::span<const std::string> arguments_;
    std::size_t next_ = 0;
};

// A bare prefix is not enough: "--identity" starts with "--id", but the character after the prefix
// is 'e', not '=', so it does not match. The size test comes before the index, which keeps the
// read inside the argument.
bool IsOption(std::string_view argument, std::string_view option) {
    return argument == option ||
           (argument.starts_with(option) && argument.size() > option.size() && argument[option.size()] == '=');
}

CliCommand CommandNamed(std::string_view name) {
    if (name == "encrypt") return CliCommand::Encrypt;
    if (name == "decrypt") return CliCommand::Decrypt;
    if (name == "ids") return CliCommand::ListIds;
    if (name == "lock") return CliCommand::Lock;
    if (name == "unlock") return CliCommand::Unlock;
    if (name == "genpass") return CliCommand::GeneratePassphrase;
    if (name == "help" || name == "--help" || name == "-h") return CliCommand::Help;
    if (name == "--version") return CliCommand::Version;
    throw UsageError("unknown command \"" + std::string(name) + "\"");
}

// Reads the options into `options`; returns the other arguments in order.
std::vector<std::string> ReadOptions(ArgumentReader& reader, CliOptions& options) {
    std::vector<std::string> positional;
    while (!reader.Done()) {
        const std::string_view argument = reader.Next();
        if (IsOption(argument, "--passphrase-file")) {
            options.passphraseFiles.emplace_back(reader.ValueOf("--passphrase-file", argument));
        } else if (IsOption(argument, "--to")) {
            options.recipient = reader.ValueOf("--to", argument);
        } else if (IsOption(argument, "--id")) {
            options.identification = reader.ValueOf("--id", argument);
        } else if (IsOption(argument, "--data-dir")) {
            options.dataFolder = reader.ValueOf("--data-dir", argument);
        } else if (IsOption(argument, "--store-key-file")) {
            options.storeKeyFile = reader.ValueOf("--store-key-file", argument);
        } else if (IsOption(argument, "--password-file")) {
            options.passwordFile = reader.ValueOf("--password-file", argument);
        } else if (IsOption(argument, "--form")) {
            const std::string name = reader.ValueOf("--form", argument);
            options.form = MessageFormNamed(name);
            if (!options.form) throw UsageError("--form is classic or sealed, not \"" + name + "\"");
        } else if (argument == "--forms") {
            options.listForms = true;
        } else if (argument == "--raw") {
            options.raw = true;
        } else if (argument == "--unicode") {
            options.unicode = true;
        } else if (argument == "--seal") {
            options.seal = true;
        } else if (argument == "--help" || argument == "-h") {
            options.command = CliCommand::Help;
        } else if (argument == "--version") {
            options.command = CliCommand::Version;
        } else if (argument.starts_with("-") && argument != "-") {
            throw UsageError("unknown option \"" + std::string(argument) + "\"");
        } else {
            positional.emplace_back(argument);
        }
    }
    return positional;
}

void TakeInput(const std::vector<std::string>& positional, CliOptions& options) {
    if (positional.size() > 1) throw UsageError("more than one input given");
    // For "-" the input stays unset, so later code has a single case for standard input.
    if (!positional.empty() && positional.front() != "-") options.input = positional.front();
}

// "ids", "ids add NAME", "ids remove NAME", "ids form NAME FORM".
void TakeIdsVerb(const std::vector<std::string>& positional, CliOptions& options) {
    if (positional.empty()) return;
    if (positional.front() == "form") {
        if (options.form) throw UsageError("ids form takes its form after NAME, not --form");
        if (positional.size() != 3) throw UsageError("ids form takes NAME and classic or sealed");
        options.command = CliCommand::SetIdForm;
        options.identification = positional[1];
        options.form = MessageFormNamed(positional[2]);
        if (!options.form) throw UsageError("the form is classic or sealed, not \"" + positional[2] + "\"");
        return;
    }
    if (positional.front() == "add") options.command = CliCommand::AddId;
    else if (positional.front() == "remove") options.command = CliCommand::RemoveId;
    else throw UsageError("unknown ids command \"" + positional.front() + "\"");
    if (positional.size() != 2) throw UsageError("ids " + positional.front() + " takes one NAME");
    options.identification = positional.back();
}

void CheckCombination(const CliOptions& options) {
    const bool fromStore = options.recipient.has_value();
    if (options.unicode && options.command != CliCommand::Encrypt) throw UsageError("--unicode belongs to encrypt");
    if (options.unicode && options.raw) throw UsageError("--unicode and --raw do not go together");
    if (options.seal && options.command != CliCommand::Lock) throw UsageError("--seal belongs to lock");
    if ((options.command == CliCommand::Lock || options.command == CliCommand::Unlock) && options.identification)
        throw UsageError("--id belongs to encrypt");
    if (options.form && options.command != CliCommand::Encrypt && options.command != CliCommand::SetIdForm)
        throw UsageError("--form belongs to encrypt");
    if (options.listForms && options.command != CliCommand::ListIds) throw UsageError("--forms belongs to ids");
    switch (options.command) {
        case CliCommand::Encrypt:
            if (fromStore == !options.passphraseFiles.empty()) {
                throw UsageError("encrypt takes either one --passphrase-file or --to NAME");
            }
            if (options.passphraseFiles.size() > 1) throw UsageError("encrypt takes one --passphrase-file");
            break;
        case CliCommand::Decrypt:
            if (fromStore || options.identification) throw UsageError("--to and --id belong to encrypt");
            break;
        case CliCommand::AddId:
            if (options.passphraseFiles.size() > 1) throw UsageError("ids add takes one --passphrase-file");
            [[fallthrough]];
        case CliCommand::ListIds:
        case CliCommand::RemoveId:
        case CliCommand::SetIdForm:
        case CliCommand::Lock:
        case CliCommand::Unlock:
        case CliCommand::GeneratePassphrase:
            if (fromStore || (options.command != CliCommand::AddId && !options.passphraseFiles.empty())) {
                throw UsageError("--to and --passphrase-file do not belong to this command");
            }
            break;
        case CliCommand::Help:
        case CliCommand::Version:
            break;
    }
}

}  // namespace

CliOptions ParseCliOptions(std::span<const std::string> arguments) {
    CliOptions options;
    ArgumentReader reader(arguments);
    if (reader.Done()) throw UsageError("no command given");
    options.command = CommandNamed(reader.Next());
    const CliCommand named = options.command;

    const std::vector<std::string> positional = ReadOptions(reader, options);
    if (options.command == CliCommand::Help || options.command == CliCommand::Version) return options;

    if (named == CliCommand::Encrypt || named == CliCommand::Decrypt) {
        TakeInput(positional, options);
    } else if (named == CliCommand::ListIds) {
        if (options.identification) throw UsageError("--id belongs to encrypt");
        TakeIdsVerb(positional, options);
    } else if (!positional.empty()) {
        throw UsageError(std::string(arguments.front()) + " takes no arguments");
    }
    CheckCombination(options);
    return options;
}

}  // namespace mv
