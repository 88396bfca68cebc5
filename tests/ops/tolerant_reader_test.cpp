// Blocks as mail programs hand them back: every kind of mangling alone and
// combined decrypts to the message; mangled blocks that no passphrase fits,
// and texts that hold no block, are still reported as such.
#include <gtest/gtest.h>

#include "armour/message_block.h"
#include "ops/operations.h"
#include "support/mail_mangling.h"
#include "support/random_lines.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using test::Mangling;

// Fields that an entry doesn't name keep their defaults, so most entries change one thing and the
// last two combine several. The last test picks entries 3 and 15 by index, so new entries belong
// at the end.
const Mangling kManglings[] = {
    {.name = "LF only", .lineEnds = {"\n"}},
    {.name = "CR only", .lineEnds = {"\r"}},
    {.name = "mixed line ends", .lineEnds = {"\r\n", "\n", "\r", "\r\r\n"}},
    {.name = "quoted \"> \"", .quote = "> "},
    {.name = "quoted \">> \"", .quote = ">> "},
    {.name = "quoted \"> > \"", .quote = "> > "},
    {.name = "quoted \"| \"", .quote = "| "},
    {.name = "quoted \">\"", .quote = ">"},
    {.name = "re-wrapped at 64", .width = 64},
    {.name = "re-wrapped at 76", .width = 76},
    {.name = "two trailing blanks", .trailingBlanks = "  "},
    {.name = "trailing tab", .trailingBlanks = "\t"},
    {.name = "leading blank", .leadingBlanks = " "},
    {.name = "indented by four spaces", .indentation = "    "},
    {.name = "indented by a tab", .indentation = "\t"},
    {.name = "quoted, re-wrapped at 64 with a trailing blank, LF only",
     .lineEnds = {"\n"}, .width = 64, .trailingBlanks = " ", .quote = "> "},
    {.name = "indented, quoted twice, re-wrapped at 76 with tabs, mixed line ends",
     .lineEnds = {"\r\n", "\n"}, .width = 76, .leadingBlanks = "\t", .trailingBlanks = "\t", .indentation = "  ",
     .quote = "> > "},
};

class TolerantReaderTest : public ::testing::Test {
protected:
    // Encrypts to row 1 and names Bob in the start line, so the manglings also have to cope with a
    // start line that carries a name. EXPECT is used because gtest's ASSERT macros need a function
    // that returns void.
    LineList BlockOf(const LineList& message) {
        EXPECT_EQ(operations.Encrypt(message, 1, true, lists), EncryptOutcome::Block);
        return operations.ResultList();
    }

    test::TempDir dir;
    Operations operations{WorkingFiles::In(dir.path())};
    IdentificationLists lists{{"Alice", "Bob"}, {"alice's passphrase", "bob's passphrase"}};
    const std::vector<std::string> wrongPassphrases = {"not it", "", "nor this"};
};

TEST_F(TolerantReaderTest, EveryManglingAloneAndCombinedDecryptsToTheMessage) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        // Messages of 2,500, 5,000 and 7,500 characters.
        const LineList message = test::RandomLines(seed, seed * 2500);
        const LineList block = BlockOf(message);
        for (const Mangling& mangling : kManglings) {
            // Mangle gives one string with the line ends of the mangling; SplitLines turns it back
            // into the lines that Decrypt takes.
            const LineList captured = SplitLines(test::Mangle(block, mangling));
            ASSERT_EQ(operations.Decrypt(captured, lists.passphrases.values), DecryptOutcome::PlainText) << mangling.name;
            EXPECT_EQ(operations.ResultList(), message) << mangling.name << ", seed " << seed;

            // The same text with wrong passphrases must give NoPassphraseFits and not NoBlock: the
            // block was recognised, only the key is missing.
            EXPECT_EQ(operations.Decrypt(captured, wrongPassphrases), DecryptOutcome::NoPassphraseFits)
                << mangling.name;
        }
    }
}

TEST_F(TolerantReaderTest, AManglingThatLosesAnEndOfTheBlockIsNoBlock) {
    const LineList block = BlockOf({"hello"});
    for (const Mangling& mangling : kManglings) {
        const std::string mangled = test::Mangle(block, mangling);
        // Keeps everything before the end marker. If the marker weren't found, the text would stay
        // whole and the NoBlock check below would fail.
        const std::string withoutEndLine = mangled.substr(0, mangled.find("*** End"));
        std::string withoutVersionLine = mangled;
        // Only the version text goes; quote signs and blanks around it stay, so the line is still
        // there but says nothing. If the text weren't found, erase would throw.
        withoutVersionLine.erase(withoutVersionLine.find(kVersion), kVersion.size());
        for (const std::string& text : {withoutEndLine, withoutVersionLine, std::string("Hi, no block here\r\n")}) {
            EXPECT_EQ(operations.Decrypt(SplitLines(text), lists.passphrases.values), DecryptOutcome::NoBlock)
                << mangling.name;
        }
    }
}

// Of two blocks, the first one that gives a whole message wins.
TEST_F(TolerantReaderTest, AQuotedBlockThatDoesNotFitGivesWayToTheNextBlock) {
    // Encrypted to row 1, whereas the block for "us" below uses row 0.
    const LineList foreign = BlockOf({"for someone else"});
    ASSERT_EQ(operations.Encrypt({"for us"}, 0, false, lists), EncryptOutcome::Block);
    const LineList ours = operations.ResultList();

    // The two blocks are mangled differently, the first quoted with "> " and the second also
    // re-wrapped at 64 with LF ends, so what is found out about one can't simply be applied to the
    // other.
    const std::string captured = test::Mangle(foreign, kManglings[3]) + test::Mangle(ours, kManglings[15]);
    // The span covers the first passphrase only, Alice's. With both rows the first block would fit
    // and give "for someone else".
    ASSERT_EQ(operations.Decrypt(SplitLines(captured), {lists.passphrases.values.data(), 1}), DecryptOutcome::PlainText);
    EXPECT_EQ(operations.ResultList(), LineList{"for us"});
}

}  // namespace
}  // namespace mv
