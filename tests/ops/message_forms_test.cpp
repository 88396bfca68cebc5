// Both forms of the message text through the operations: encrypted, decrypted
// as written and after a mail program has handled the block, and held to the
// message limit in the bytes that are sent.
#include <gtest/gtest.h>

#include "armour/message_text.h"
#include "ops/operations.h"
#include "support/mail_mangling.h"

namespace mv {
namespace {

class MessageFormsTest : public ::testing::Test {
protected:
    Operations operations{WorkingMemory()};
    IdentificationLists lists{{"Bob"}, {"mutual passphrase"}};
};

TEST_F(MessageFormsTest, EveryTextComesBackInItsFormAlsoFromAMangledBlock) {
    const struct {
        const char* name;
        LineList text;
        TextForm form;
    } cases[] = {
        {"Windows-1252", {"Dear Bob,", "", "the caf\xC3\xA9 costs 5 \xE2\x82\xAC."}, TextForm::Windows1252},
        // "Привет, Боб!", "", "Ünïcødé €100 — 日本語", "😀"
        {"Cyrillic, Latin, CJK and emoji",
         {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\x91\xD0\xBE\xD0\xB1!", "",
          "\xC3\x9Cn\xC3\xAF" "c\xC3\xB8" "d\xC3\xA9 \xE2\x82\xAC" "100 \xE2\x80\x94 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
          "\xF0\x9F\x98\x80"},
         TextForm::Unicode},
        {"begins with the mark by chance in Windows-1252", {"\xC3\xAF\xC2\xBB\xC2\xBFHello"}, TextForm::Unicode},
    };
    const test::Mangling quotedAndRewrapped{.name = "quoted, re-wrapped at 64, LF only",
                                            .lineEnds = {"\n"}, .width = 64, .trailingBlanks = " ", .quote = "> "};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EncodedMessageText encoded = EncodeMessageText(c.text, true);
        ASSERT_EQ(encoded.outcome, TextEncodeOutcome::Encoded);
        ASSERT_EQ(operations.Encrypt(encoded.lines, 0, true, lists), EncryptOutcome::Block);
        const LineList block = operations.ResultList();

        for (const LineList& captured : {block, SplitLines(test::Mangle(block, quotedAndRewrapped))}) {
            ASSERT_EQ(operations.Decrypt(captured, lists.passphrases.values), DecryptOutcome::PlainText);
            const DecodedMessageText decoded = DecodeMessageText(operations.ResultList());
            EXPECT_EQ(decoded.form, c.form);
            EXPECT_EQ(decoded.lines, c.text);
        }
    }
}

// The limit holds the bytes of the envelope's text: "П" takes two bytes in the
// Unicode form, and the mark three.
TEST_F(MessageFormsTest, TheMessageLimitCountsTheBytesOfTheUnicodeForm) {
    const std::string cyrillicPe = "\xD0\x9F";
    const std::size_t characters = (kMessageLimit - 3) / 2;
    std::string line;
    for (std::size_t i = 0; i < characters; ++i) line += cyrillicPe;
    line += std::string(kMessageLimit - 3 - 2 * characters, 'a');

    const EncodedMessageText longest = EncodeMessageText({line, ""}, true);
    ASSERT_EQ(longest.outcome, TextEncodeOutcome::Encoded);
    ASSERT_EQ(JoinLines(longest.lines).size(), kMessageLimit + 2 * 2);
    EXPECT_EQ(operations.Encrypt(longest.lines, 0, false, lists), EncryptOutcome::Block);

    const EncodedMessageText tooLong = EncodeMessageText({line + "a", ""}, true);
    EXPECT_EQ(operations.Encrypt(tooLong.lines, 0, false, lists), EncryptOutcome::TooLong);
}

}  // namespace
}  // namespace mv
