#include "cli/cli_options.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

// The words begin with the command, as in "ids", "add", "Bob"; no program name stands before it.
CliOptions Parse(std::vector<std::string> arguments) { return ParseCliOptions(arguments); }

TEST(CliOptions, ReadsBothSpellingsOfOptions) {
    const CliOptions encrypt = Parse({"encrypt", "--passphrase-file=k", "--id", "Bob", "--data-dir", "d", "in.txt"});
    EXPECT_EQ(encrypt.command, CliCommand::Encrypt);
    EXPECT_EQ(encrypt.passphraseFiles, std::vector<std::filesystem::path>{"k"});
    EXPECT_EQ(encrypt.identification, "Bob");
    EXPECT_EQ(encrypt.dataFolder, std::filesystem::path("d"));
    EXPECT_EQ(encrypt.input, std::filesystem::path("in.txt"));
    EXPECT_FALSE(encrypt.raw);
    EXPECT_FALSE(encrypt.unicode);
    EXPECT_TRUE(Parse({"encrypt", "--unicode", "--to", "Bob"}).unicode);

    // Decrypt may repeat --passphrase-file and keeps the files in the order given; encrypt with
    // two of them is refused below.
    const CliOptions decrypt = Parse({"decrypt", "--raw", "--passphrase-file", "a", "--passphrase-file", "b", "-"});
    EXPECT_EQ(decrypt.passphraseFiles, (std::vector<std::filesystem::path>{"a", "b"}));
    // A "-" leaves input without a value, so this field alone cannot show that an input was named.
    // The parser still has to count it: "-" given twice is refused below.
    EXPECT_FALSE(decrypt.input.has_value());
    EXPECT_TRUE(decrypt.raw);

    const CliOptions add = Parse({"ids", "add", "Bob", "--store-key-file", "key", "--password-file", "pw"});
    EXPECT_EQ(add.command, CliCommand::AddId);
    EXPECT_EQ(add.identification, "Bob");
    EXPECT_EQ(add.storeKeyFile, std::filesystem::path("key"));
    EXPECT_EQ(add.passwordFile, std::filesystem::path("pw"));
    EXPECT_EQ(Parse({"ids", "remove", "Bob"}).command, CliCommand::RemoveId);
    EXPECT_EQ(Parse({"ids"}).command, CliCommand::ListIds);
    EXPECT_EQ(Parse({"encrypt", "--to", "Bob"}).recipient, "Bob");
    EXPECT_EQ(Parse({"decrypt"}).passphraseFiles.size(), 0u) << "decrypt by the store's table";
}

TEST(CliOptions, RefusesBadCommandLines) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"sign"},
        {"encrypt"},                                            // neither passphrase file nor --to
        {"encrypt", "--passphrase-file", "a", "--to", "Bob"},
        {"decrypt", "--to", "Bob"},
        {"ids", "add"},
        {"ids", "add", "A", "B"},
        {"ids", "rename", "A"},
        {"ids", "--id", "A"},
        {"ids", "remove", "A", "--passphrase-file", "a"},
        {"genpass", "x"},
        {"encrypt", "--passphrase-file"},                       // option without value
        {"encrypt", "--passphrase-file", "a", "--passphrase-file", "b"},
        {"decrypt", "--passphrase-file", "a", "--id", "Bob"},
        {"decrypt", "--passphrase-file", "a", "x", "y"},        // two inputs
        {"decrypt", "--passphrase-file", "a", "-", "-"},
        {"decrypt", "--passphrase", "secret"},                  // passphrases never on the command line
        {"decrypt", "--unicode"},                               // decrypt reads either form by itself
        {"ids", "add", "A", "--unicode"},
        {"encrypt", "--to", "Bob", "--unicode", "--raw"},       // raw bytes are sent as they are
        {"ids", "add", "A", "--seal"},                          // only lock seals
        {"unlock", "--seal"},
        {"lock", "x"},
        {"lock", "--passphrase-file", "a"},
        {"unlock", "--id", "A"},
        {"encrypt", "--to", "Bob", "--form", "modern"},
        {"decrypt", "--form", "sealed"},                        // decrypt reads either form by itself
        {"ids", "form", "Bob"},
        {"ids", "form", "Bob", "modern"},
        {"ids", "--form", "sealed"},
        {"decrypt", "--forms"},
    };
    for (const auto& arguments : cases) EXPECT_THROW(Parse(arguments), UsageError) << ::testing::PrintToString(arguments);
}

}  // namespace
}  // namespace mv
