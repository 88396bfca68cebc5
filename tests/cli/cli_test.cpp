#include <gtest/gtest.h>

#include "cli/exit_status.h"
#include "cli/cli_fixture.h"
#include "common/line_list.h"

namespace mv {
namespace {

TEST_F(CliTest, EncryptThenDecryptGivesTheTextBack) {
    // The accented letter takes two bytes in UTF-8 and the euro sign three, yet both exist in
    // Windows-1252, so this text needs no --unicode. The empty line must survive as well.
    const std::string text = "Dear Bob,\nthe caf\xC3\xA9 costs 5 \xE2\x82\xAC.\n\nAlice\n";
    const auto rightKey = WriteInFolder("right", "mutual passphrase\n");
    const auto wrongKey = WriteInFolder("wrong", "another passphrase\r\n");

    const CliResult encrypted = Run({"encrypt", "--passphrase-file", rightKey, "--id", "Bob"}, text);
    // The assertion stops the test here, since the later steps would only repeat the failure with
    // an output that holds no block.
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;
    EXPECT_TRUE(encrypted.out.starts_with(Output("*** Begin Marrowvane Message ***    Bob\n        V 003.007.000\n")));
    EXPECT_TRUE(encrypted.out.ends_with(Output("\n*** End Marrowvane Message ***\n")));
    ExpectNoWorkingFiles();

    // The block sits between a line before it and a signature after it; decrypt has to find it by
    // its begin and end lines and leave the rest out of the result.
    const auto block = WriteInFolder("block.txt", "> quoted reply\n" + encrypted.out + "-- \nsignature\n");
    // The wrong passphrase comes first, so success needs decrypt to go on to the second file. The
    // empty error text checked below shows that the failed attempt is not reported.
    const CliResult decrypted = Run({"decrypt", "--passphrase-file", wrongKey, "--passphrase-file", rightKey, block});
    ASSERT_EQ(decrypted.status, 0) << decrypted.err;
    EXPECT_EQ(decrypted.out, Output(text));
    EXPECT_EQ(decrypted.err, "");
    ExpectNoWorkingFiles();
}

// As a mail program hands a block back in a reply: quoted, its armour lines
// re-broken at 64 characters with a trailing blank.
TEST_F(CliTest, DecryptReadsABlockAMailProgramQuotedAndReWrapped) {
    const auto key = WriteInFolder("key", "mutual passphrase\n");
    const CliResult encrypted = Run({"encrypt", "--passphrase-file", key}, "meet me at noon\n");
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;

    std::string reply = "Bob wrote:\n";
    for (const std::string& line : SplitLines(encrypted.out)) {
        // The begin and end lines start with "***" and the version line with blanks; these keep
        // their length, and the others count as armour.
        const bool armour = !line.starts_with("***") && !line.starts_with(" ");
        // An armour line of 150 characters, for example, becomes pieces of 64, 64 and 22, as
        // substr stops at the end of the line. Other lines advance by their whole size and so pass
        // once. An empty line never enters the loop, so the step of zero it would give is not
        // reached, and it is left out of the reply.
        for (std::size_t start = 0; start < line.size(); start += armour ? 64 : line.size()) {
            reply += "> " + line.substr(start, armour ? 64 : line.size()) + (armour ? " \n" : "\n");
        }
    }
    const CliResult decrypted = Run({"decrypt", "--passphrase-file", key}, reply);
    ASSERT_EQ(decrypted.status, 0) << decrypted.err;
    EXPECT_EQ(decrypted.out, Output("meet me at noon\n"));
}

TEST_F(CliTest, VersionIsTheProjectVersion) {
    // The option is tried alone and after a command, where it must win over decrypting the empty
    // input.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--version"},
                                                       std::vector<std::string>{"decrypt", "--version"}}) {
        const CliResult result = Run(arguments);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, "marrowvane 3.7.0\n");  // like --help, not through the text rule
    }
}

TEST_F(CliTest, RawBytesAndConvertedTextMeetInTheSameCodePage) {
    if (!kPlatformConvertsText) GTEST_SKIP() << "Windows programs speak the code page itself";
    // Both files hold the same passphrase: the letter after "p" is C3 A4 in UTF-8 and E4 in
    // Windows-1252. Converting the first must give exactly the bytes of the second, or the key
    // would differ.
    const auto utf8Key = WriteInFolder("utf8", "p\xC3\xA4ssphrase");
    const auto rawKey = WriteInFolder("raw", "p\xE4ssphrase");

    // With --raw neither the input nor the passphrase file is converted; E4 and E9 would not be
    // valid UTF-8 here. The decrypt run has no --raw, so E9 comes out as C3 A9.
    const CliResult encrypted = Run({"encrypt", "--raw", "--passphrase-file", rawKey}, "caf\xE9\n");
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;
    const CliResult decrypted = Run({"decrypt", "--passphrase-file", utf8Key}, encrypted.out);
    ASSERT_EQ(decrypted.status, 0) << decrypted.err;
    EXPECT_EQ(decrypted.out, "caf\xC3\xA9\n");
}

TEST_F(CliTest, EachFailureHasItsOwnStatusAndOneLineMessage) {
    const auto key = WriteInFolder("key", "mutual passphrase");
    const auto otherKey = WriteInFolder("other", "another passphrase");
    const auto emptyKey = WriteInFolder("empty", "\n");
    const std::string block = Run({"encrypt", "--passphrase-file", key}, "hello\n").out;
    LineList damaged = SplitLines(Run({"encrypt", "--passphrase-file", key}, std::string(300, 'x') + "\n").out);
    damaged.erase(damaged.begin() + 3);
    const std::string withoutSecondArmourLine = JoinLines(damaged);

    const FailureCase cases[] = {
        {{"encrypt", "--passphrase-file", key}, std::string(19501, 'x'), ExitStatus::TooLong, "19500"},
        {{"decrypt", "--passphrase-file", key}, "no block here\n", ExitStatus::NoBlock, "no Marrowvane message"},
        {{"decrypt", "--passphrase-file", otherKey}, block, ExitStatus::NoPassphraseFits, "no passphrase fits"},
        {{"decrypt", "--passphrase-file", key}, withoutSecondArmourLine, ExitStatus::DamagedMessage,
         "the message is damaged"},
        {{"decrypt", "--passphrase-file", key, (dir / "missing.txt").string()}, "", ExitStatus::UnreadableInput,
         "missing.txt"},
        {{"encrypt", "--passphrase-file", (dir / "nokey").string()}, "x", ExitStatus::UnreadableInput, "nokey"},
        {{"encrypt", "--passphrase-file", emptyKey}, "x", ExitStatus::UnreadableInput, "holds nothing"},
        {{"encrypt"}, "x", ExitStatus::Usage, "--passphrase-file"},
    };
    for (const auto& c : cases) {
        ExpectFailure(Run(c.arguments, c.input), c);
        if (c.status != ExitStatus::Usage) ExpectNoWorkingFiles();
    }
}

TEST_F(CliTest, InputThatIsNotUtf8IsRefusedNamingTheLine) {
    if (!kPlatformConvertsText) GTEST_SKIP() << "Windows programs speak the code page itself";
    const auto key = WriteInFolder("key", "mutual passphrase");
    // ExpectFailure reads only the status and the message part, so the arguments and the input of
    // the case stay empty.
    ExpectFailure(Run({"encrypt", "--passphrase-file", key}, "fine\nbad \xFF\n"),
                  {{}, {}, ExitStatus::UnreadableInput, "input, line 2: not valid UTF-8"});
    ExpectNoWorkingFiles();
}

// Editors start UTF-8 files with a byte order mark that is no part of the text.
TEST_F(CliTest, AByteOrderMarkBeforeTheInputOrThePassphraseIsDropped) {
    if (!kPlatformConvertsText) GTEST_SKIP() << "Windows programs speak the code page itself";
    const auto markedKey = WriteInFolder("marked", "\xEF\xBB\xBFmutual passphrase\n");
    const auto key = WriteInFolder("key", "mutual passphrase\n");
    const CliResult encrypted = Run({"encrypt", "--passphrase-file", markedKey}, "\xEF\xBB\xBFhello\n");
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;
    // The blocks can be compared whole because the same text under the same passphrase gives the
    // same block. A mark kept in either the key or the text would change it.
    EXPECT_EQ(encrypted.out, Run({"encrypt", "--passphrase-file", key}, "hello\n").out) << "the same block";
}

// "Привет, Боб!" and "日本語 😀": characters that Windows-1252 lacks.
const std::string kCyrillic = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\x91\xD0\xBE\xD0\xB1!";
const std::string kJapaneseAndEmoji = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xF0\x9F\x98\x80";

TEST_F(CliTest, ATextOutsideWindows1252IsEncryptedAsUnicodeOnlyWithTheOption) {
    if (!kPlatformConvertsText) GTEST_SKIP() << "Windows programs speak the code page itself";
    const auto key = WriteInFolder("key", "mutual passphrase\n");
    const std::string text = "Dear Bob,\n" + kCyrillic + "\n\n" + kJapaneseAndEmoji + "\n";

    ExpectFailure(Run({"encrypt", "--passphrase-file", key}, text),
                  {{}, {}, ExitStatus::UnreadableInput,
                   "input, line 2: the character U+041F is not in Windows-1252 (--unicode encrypts it as Unicode)"});
    ExpectFailure(Run({"encrypt", "--unicode", "--passphrase-file", key}, text + "bad \xFF\n"),
                  {{}, {}, ExitStatus::UnreadableInput, "input, line 5: not valid UTF-8"});

    const CliResult encrypted = Run({"encrypt", "--unicode", "--passphrase-file", key}, text);
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;
    // Decrypt gets no option for the form: it recognises a Unicode text by itself and drops the
    // mark that --raw shows below.
    const CliResult decrypted = Run({"decrypt", "--passphrase-file", key}, encrypted.out);
    ASSERT_EQ(decrypted.status, 0) << decrypted.err;
    EXPECT_EQ(decrypted.out, Output(text));
    EXPECT_EQ(Run({"decrypt", "--raw", "--passphrase-file", key}, encrypted.out).out, Output("\xEF\xBB\xBF" + text))
        << "the envelope's bytes, the mark included";

    const std::string fits = "the caf\xC3\xA9 costs 5 \xE2\x82\xAC\n";
    EXPECT_EQ(Run({"encrypt", "--unicode", "--passphrase-file", key}, fits).out,
              Run({"encrypt", "--passphrase-file", key}, fits).out)
        << "a text that fits is sent in Windows-1252 with or without the option";
    ExpectNoWorkingFiles();
}

// A reply written in Russian quotes the block: only the block is read.
TEST_F(CliTest, DecryptReadsABlockAmongCharactersThatWindows1252Lacks) {
    if (!kPlatformConvertsText) GTEST_SKIP() << "Windows programs speak the code page itself";
    const auto key = WriteInFolder("key", "mutual passphrase\n");
    const CliResult encrypted = Run({"encrypt", "--passphrase-file", key}, "meet me at noon\n");
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;

    const CliResult decrypted =
        Run({"decrypt", "--passphrase-file", key}, kCyrillic + "\n" + encrypted.out + kJapaneseAndEmoji + "\n");
    ASSERT_EQ(decrypted.status, 0) << decrypted.err;
    EXPECT_EQ(decrypted.out, Output("meet me at noon\n"));
}

// A mail piped as it arrived, in the encoding of its sender: the block is
// read, and the message printed in UTF-8 all the same.
TEST_F(CliTest, DecryptReadsABlockInAMailThatIsNotUtf8) {
    if (!kPlatformConvertsText) GTEST_SKIP() << "Windows programs speak the code page itself";
    const auto key = WriteInFolder("key", "mutual passphrase\n");
    const std::string text = "the caf\xC3\xA9 costs 5 \xE2\x82\xAC\n";
    const CliResult encrypted = Run({"encrypt", "--passphrase-file", key}, text);
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;

    const std::string around[][2] = {
        {"Gr\xFC\xDF""e aus K\xF6ln:\n", "Tsch\xFC\xDF\n"},                   // Latin-1
        {"\x93Quoted\x94 \x80 5\n", "\x96 signature\n"},                        // Windows-1252
        {std::string("\x00\xFF\xFE\x01binary\n", 11), std::string("\xC3\n\x00", 3)},  // binary, cut UTF-8
    };
    for (const auto& [before, after] : around) {
        const CliResult decrypted = Run({"decrypt", "--passphrase-file", key}, before + encrypted.out + after);
        ASSERT_EQ(decrypted.status, 0) << decrypted.err;
        EXPECT_EQ(decrypted.out, Output(text));
    }
}

TEST_F(CliTest, OnlyTheStoreCommandsNeedTheDataFolder) {
    const auto key = WriteInFolder("key", "mutual passphrase");
    // Run reads dataFolder at each call, so the change takes effect from here on. The key file was
    // written to dir before and remains readable.
    dataFolder = dir / "no-such-folder";
    EXPECT_EQ(Run({"encrypt", "--passphrase-file", key}, "hello\n").status, 0);
    // A folder named with --data-dir is not created when it is missing; the command fails and
    // names it.
    const CliResult result = Run({"ids", "add", "Bob", "--passphrase-file", key});
    EXPECT_EQ(result.status, static_cast<int>(ExitStatus::IoFailure));
    EXPECT_NE(result.err.find("no-such-folder"), std::string::npos) << result.err;
}

TEST_F(CliTest, RunningOutOfMemoryIsReportedAsSuch) {
    terminal = [](const std::string&) -> std::optional<SecretText> { throw std::bad_alloc(); };
    ExpectFailure(Run({"ids", "add", "Bob"}), {{}, {}, ExitStatus::OutOfMemory, "out of memory"});
}

}  // namespace
}  // namespace mv
