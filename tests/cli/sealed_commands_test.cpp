// The tool writes the sealed form on request and reads both forms, from
// passphrase files and from the store.
#include <gtest/gtest.h>

#include "cli/cli_fixture.h"
#include "cli/exit_status.h"
#include "cli/text_rule.h"
#include "common/line_list.h"

namespace mv {
namespace {

TEST_F(CliTest, ASealedBlockOpensUnderTheRightPassphraseFileOnly) {
    const std::string text = "Dear Bob,\n\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\x99\x82\n\nAlice\n";
    const auto rightKey = WriteInFolder("right", "mutual passphrase\n");
    const auto wrongKey = WriteInFolder("wrong", "another passphrase\n");

    const CliResult sealed = Run({"encrypt", "--form", "sealed", "--passphrase-file", rightKey, "--id", "Bob"}, text);
    ASSERT_EQ(sealed.status, 0) << sealed.err;
    EXPECT_TRUE(sealed.out.starts_with(Output("*** Begin Marrowvane Message ***    Bob\n        V 004.000.000\n")));
    EXPECT_NE(Run({"encrypt", "--form", "sealed", "--passphrase-file", rightKey, "--id", "Bob"}, text).out,
              sealed.out);
    ExpectNoWorkingFiles();

    const auto block = WriteInFolder("block.txt", "> quoted reply\n" + sealed.out + "-- \nsignature\n");
    const CliResult opened = Run({"decrypt", "--passphrase-file", wrongKey, "--passphrase-file", rightKey, block});
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(opened.out, Output(text));

    ExpectFailure(Run({"decrypt", "--passphrase-file", wrongKey, block}),
                  {{}, "", ExitStatus::NoPassphraseFits, "no given passphrase opens this sealed message, or it was changed"});
}

TEST_F(CliTest, DecryptFromTheStoreReadsASealedAndAClassicBlock) {
    ASSERT_EQ(Run({"ids", "add", "Alice"}, "passphrase of Alice\n").status, 0);
    ASSERT_EQ(Run({"ids", "add", "Bob"}, "passphrase of Bob\n").status, 0);
    for (const char* form : {"classic", "sealed"}) {
        SCOPED_TRACE(form);
        const CliResult block = Run({"encrypt", "--to", "Bob", "--form", form}, "for Bob\n");
        ASSERT_EQ(block.status, 0) << block.err;
        const CliResult opened = Run({"decrypt"}, block.out);
        ASSERT_EQ(opened.status, 0) << opened.err;
        EXPECT_EQ(opened.out, Output("for Bob\n"));
    }
    // A classic block quoted below a sealed one that nobody here opens.
    const CliResult stranger = Run({"encrypt", "--form", "sealed", "--passphrase-file", WriteInFolder("s", "someone else's")},
                                   "not for us\n");
    const CliResult classic = Run({"encrypt", "--to", "Alice"}, "for Alice\n");
    const CliResult both = Run({"decrypt"}, stranger.out + "> " + classic.out);
    ASSERT_EQ(both.status, 0) << both.err;
    EXPECT_EQ(both.out, Output("for Alice\n"));

    ExpectFailure(Run({"decrypt"}, stranger.out),
                  {{}, "", ExitStatus::NoPassphraseFits, "no stored passphrase opens this sealed message, or it was changed"});
}

TEST_F(CliTest, EncryptToANameWritesTheFormItsRowRecords) {
    ASSERT_EQ(Run({"ids", "add", "Alice"}, "passphrase of Alice\n").status, 0);
    ASSERT_EQ(Run({"ids", "add", "Bob"}, "passphrase of Bob\n").status, 0);
    const auto version = [&](std::vector<std::string> arguments) {
        const CliResult block = Run(std::move(arguments), "hello\n");
        EXPECT_EQ(block.status, 0) << block.err;
        return SplitLines(block.out).at(1);
    };
    EXPECT_EQ(version({"encrypt", "--to", "Bob"}), "        V 003.007.000") << "a new row is classic";

    const CliResult set = Run({"ids", "form", "Bob", "sealed"});
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(Run({"ids"}).out, Output("Alice\nBob\n")) << "one name a line, as before";
    EXPECT_EQ(Run({"ids", "--forms"}).out, Output("Alice\tclassic\nBob\tsealed\n"));
    EXPECT_EQ(version({"encrypt", "--to", "Bob"}), "        V 004.000.000");
    EXPECT_EQ(version({"encrypt", "--to", "Bob", "--form", "classic"}), "        V 003.007.000");
    EXPECT_EQ(version({"encrypt", "--to", "Alice", "--form", "sealed"}), "        V 004.000.000");
    EXPECT_EQ(version({"encrypt", "--passphrase-file", WriteInFolder("p", "passphrase of Bob")}),
              "        V 003.007.000");

    ASSERT_EQ(Run({"ids", "form", "Bob", "classic"}).status, 0);
    EXPECT_EQ(version({"encrypt", "--to", "Bob"}), "        V 003.007.000");
    ExpectFailure(Run({"ids", "form", "Carol", "sealed"}), {{}, "", ExitStatus::UnknownIdentification, "Carol"});
}

TEST_F(CliTest, TheSealedLimitCountsBytesOfUtf8) {
    if (!kPlatformConvertsText) GTEST_SKIP() << "Windows programs speak the code page itself: the input is not UTF-8";
    const auto key = WriteInFolder("key", "mutual passphrase\n");
    std::string cyrillic;
    for (int i = 0; i < 9750; ++i) cyrillic += "\xD0\x9F";
    EXPECT_EQ(Run({"encrypt", "--form", "sealed", "--passphrase-file", key}, cyrillic + "\n").status, 0);
    ExpectFailure(Run({"encrypt", "--form", "sealed", "--passphrase-file", key}, cyrillic + "!\n"),
                  {{}, "", ExitStatus::TooLong, "19500"});
}

TEST_F(CliTest, ASealedBlockAskingTooMuchIsRefusedByItsCost) {
    const auto key = WriteInFolder("key", "mutual passphrase\n");
    // Header 04, 2 GiB, 3 passes, one key; the rest cannot matter.
    const std::string block = "*** Begin Marrowvane Message ***\n        V 004.000.000\n"
                              "BAAgAAAAAAADAQ" + std::string(150, 'A') + "\n*** End Marrowvane Message ***\n";
    ExpectFailure(Run({"decrypt", "--passphrase-file", key}, block),
                  {{}, "", ExitStatus::CostRefused, "asks for 2097152 KiB and 3 passes"});
}

}  // namespace
}  // namespace mv
