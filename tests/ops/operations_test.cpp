#include "ops/operations.h"

#include <gtest/gtest.h>

#include "armour/message_block.h"
#include "common/file_io.h"
#include "support/random_lines.h"
#include "support/temp_dir.h"

namespace mv {
namespace {


class OperationsTest : public ::testing::Test {
protected:
    std::string Source() { return ReadFile(files.source); }

    test::TempDir dir;
    WorkingFiles files = WorkingFiles::In(dir.path());
    Operations operations{files};
    IdentificationLists lists{{"Alice", "Bob", "Carol"}, {"alice's passphrase", "bob's passphrase", "carol's one"}};
};

TEST_F(OperationsTest, RandomTextsComeBackLineForLine) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const LineList text = test::RandomLines(seed, seed * 977 % kMessageLimit);
        const bool namesIdentification = seed % 2 == 0;
        ASSERT_EQ(operations.Encrypt(text, 1, namesIdentification, lists), EncryptOutcome::Block);
        const LineList block = operations.ResultList();
        EXPECT_EQ(block.front(), namesIdentification ? "*** Begin Marrowvane Message ***    Bob"
                                                     : "*** Begin Marrowvane Message ***");

        ASSERT_EQ(operations.Decrypt(block, lists.passphrases), DecryptOutcome::PlainText) << seed;
        EXPECT_EQ(operations.ResultList(), text) << seed;
    }
}

TEST_F(OperationsTest, MessageLimitCountsCharactersWithoutLineBreaks) {
    const LineList longest = {std::string(9000, 'a'), "", std::string(10500, 'b')};
    ASSERT_EQ(operations.Encrypt(longest, 0, false, lists), EncryptOutcome::Block);
    ASSERT_EQ(operations.Decrypt(operations.ResultList(), lists.passphrases), DecryptOutcome::PlainText);
    EXPECT_EQ(operations.ResultList(), longest);

    operations.ScrubWorkingFiles();
    const LineList tooLong = {std::string(9000, 'a'), "", std::string(10501, 'b')};
    EXPECT_EQ(operations.Encrypt(tooLong, 0, false, lists), EncryptOutcome::TooLong);
    EXPECT_EQ(FileSizeOrZero(files.source), 0u) << "nothing is written";
}

TEST_F(OperationsTest, ASingleEmptyLineIsAMessage) {
    ASSERT_EQ(operations.Encrypt({""}, 2, true, lists), EncryptOutcome::Block);
    ASSERT_EQ(operations.Decrypt(operations.ResultList(), lists.passphrases), DecryptOutcome::PlainText);
    EXPECT_EQ(operations.ResultList(), LineList{""});
}

TEST_F(OperationsTest, TextWithoutACompleteBlockIsNoBlock) {
    ASSERT_EQ(operations.Encrypt({"hello"}, 0, false, lists), EncryptOutcome::Block);
    LineList withoutEndLine = operations.ResultList();
    withoutEndLine.pop_back();
    LineList withoutVersion = operations.ResultList();
    withoutVersion.erase(withoutVersion.begin() + 1);
    operations.ScrubWorkingFiles();

    for (const LineList& captured : {LineList{}, LineList{"just a letter"}, withoutEndLine, withoutVersion}) {
        EXPECT_EQ(operations.Decrypt(captured, lists.passphrases), DecryptOutcome::NoBlock);
        EXPECT_EQ(FileSizeOrZero(files.source), 0u) << "nothing is written";
    }
}

// The fitting row is found by check blocks; the working file and the mismatch
// flag must end exactly as trying every row with the file cipher leaves them.
TEST_F(OperationsTest, TrialEndsAsTheRowByRowTrialWould) {
    const std::string right = "the right passphrase";
    ASSERT_EQ(operations.Encrypt({"line one", "", "line three"}, 0, false, {{"X"}, {right}}), EncryptOutcome::Block);
    const LineList block = operations.ResultList();

    const std::vector<std::vector<std::string>> tables = {
        {right},
        {"a", "", "b", "c", right, "d"},              // fits in row 5 after four failures
        {"wrong 1", "wrong 2", "", right},
        {right, "other", right},
        {"wrong 1", "", "wrong 2"},                    // none fits
        {""},
    };
    for (const auto& table : tables) {
        const DecryptOutcome outcome = operations.Decrypt(block, table);
        const std::string source = Source();

        FileCipher reference;
        const auto referenceOutput = dir / "reference.out";
        for (const auto& passphrase : table) {
            reference.CDecryptBtnClick(passphrase, files.encrypted, referenceOutput);
            if (reference.PassphraseMismatch == 0) break;
        }
        EXPECT_EQ(source, ReadFile(referenceOutput)) << ::testing::PrintToString(table);
        EXPECT_EQ(operations.PassphraseMismatch(), reference.PassphraseMismatch);
        EXPECT_EQ(outcome, reference.PassphraseMismatch == 0 ? DecryptOutcome::PlainText
                                                              : DecryptOutcome::NoPassphraseFits);
        if (outcome == DecryptOutcome::PlainText) {
            EXPECT_EQ(operations.ResultList(), (LineList{"line one", "", "line three"}));
        }
    }
}

TEST_F(OperationsTest, AnEmptyTableFitsNothingAndLeavesTheArmouredBody) {
    ASSERT_EQ(operations.Encrypt({"hello"}, 0, false, lists), EncryptOutcome::Block);
    const LineList block = operations.ResultList();
    ASSERT_EQ(operations.Decrypt(block, {}), DecryptOutcome::NoPassphraseFits);
    EXPECT_TRUE(Source().starts_with(block[2] + block[3])) << "source.mvd holds the joined armour lines";
}

TEST_F(OperationsTest, ScrubbingEmptiesBothWorkingFiles) {
    ASSERT_EQ(operations.Encrypt({"secret"}, 0, false, lists), EncryptOutcome::Block);
    ASSERT_GT(FileSizeOrZero(files.source), 0u);
    operations.ScrubWorkingFiles();
    for (const auto& file : {files.source, files.encrypted}) {
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(FileSizeOrZero(file), 0u);
    }
}

TEST_F(OperationsTest, AMissingDataFolderIsAnIoError) {
    Operations nowhere(WorkingFiles::In(dir / "missing"));
    EXPECT_THROW(nowhere.Encrypt({"x"}, 0, false, lists), IoError);
}

}  // namespace
}  // namespace mv
