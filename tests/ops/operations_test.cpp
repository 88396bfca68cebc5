#include "ops/operations.h"

#include <gtest/gtest.h>

#include "armour/message_block.h"
#include "common/file_io.h"
#include "support/random_lines.h"
#include "support/temp_dir.h"

namespace mv {
namespace {


enum class StoreKind { Files, Memory };

// The folder matters only for Files; the memory store ignores it, so callers can pass one in
// either case.
std::unique_ptr<WorkingStore> MakeStore(StoreKind kind, const std::filesystem::path& folder) {
    return kind == StoreKind::Files ? WorkingFilesStore(WorkingFiles::In(folder)) : WorkingMemory();
}

// Every test runs on both kinds of working store.
class OperationsTest : public ::testing::TestWithParam<StoreKind> {
protected:
    // Reads through the store and not from disk, so the same check serves both kinds.
    std::string Source() { return store.ReadSource(); }

    test::TempDir dir;
    // Members are initialised in the order they are declared: dir has to come first, because the
    // file store is given its path.
    std::unique_ptr<WorkingStore> owned = MakeStore(GetParam(), dir.path());
    // Bound before the next line moves the pointer away. The move leaves owned null but doesn't
    // move the store itself, so this reference stays good as long as operations lives.
    WorkingStore& store = *owned;
    Operations operations{std::move(owned)};
    // Names and passphrases belong together by position: row 1 is Bob with "bob's passphrase".
    IdentificationLists lists{{"Alice", "Bob", "Carol"}, {"alice's passphrase", "bob's passphrase", "carol's one"}};
};

// The generator puts the kind into the test's name, so a failure shows which store it happened on.
INSTANTIATE_TEST_SUITE_P(WorkingStores, OperationsTest, ::testing::Values(StoreKind::Files, StoreKind::Memory),
                         [](const auto& param) { return param.param == StoreKind::Files ? "Files" : "Memory"; });

TEST_P(OperationsTest, RandomTextsComeBackLineForLine) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        // Seeds 1 to 19 give lengths from 977 to 18,563. Seed 20 gives 19,540, which the limit of
        // 19,500 wraps to a short text of 40.
        const LineList text = test::RandomLines(seed, seed * 977 % kMessageLimit);
        const bool namesIdentification = seed % 2 == 0;
        ASSERT_EQ(operations.Encrypt(text, 1, namesIdentification, lists), EncryptOutcome::Block);
        // Copied, because after the Decrypt below ResultList gives the plain text.
        const LineList block = operations.ResultList();
        EXPECT_EQ(block.front(), namesIdentification ? "*** Begin Marrowvane Message ***    Bob"
                                                     : "*** Begin Marrowvane Message ***");

        ASSERT_EQ(operations.Decrypt(block, lists.passphrases.values), DecryptOutcome::PlainText) << seed;
        EXPECT_EQ(operations.ResultList(), text) << seed;
    }
}

TEST_P(OperationsTest, MessageLimitCountsCharactersWithoutLineBreaks) {
    // 9,000 + 0 + 10,500 is exactly the limit of 19,500. Joined with two-byte line breaks the text
    // is longer than that and must still be accepted.
    const LineList longest = {std::string(9000, 'a'), "", std::string(10500, 'b')};
    ASSERT_EQ(operations.Encrypt(longest, 0, false, lists), EncryptOutcome::Block);
    ASSERT_EQ(operations.Decrypt(operations.ResultList(), lists.passphrases.values), DecryptOutcome::PlainText);
    EXPECT_EQ(operations.ResultList(), longest);

    // Clears what the round trip left in the store; otherwise the check for an empty source
    // couldn't tell whether the refused text had been written.
    operations.ScrubWorkingFiles();
    // One character more than the text above, 19,501 in all.
    const LineList tooLong = {std::string(9000, 'a'), "", std::string(10501, 'b')};
    EXPECT_EQ(operations.Encrypt(tooLong, 0, false, lists), EncryptOutcome::TooLong);
    EXPECT_EQ(Source(), "") << "nothing is written";
}

TEST_P(OperationsTest, ASingleEmptyLineIsAMessage) {
    // One empty line is not the same as no lines: it has to come back as a list with one element.
    ASSERT_EQ(operations.Encrypt({""}, 2, true, lists), EncryptOutcome::Block);
    ASSERT_EQ(operations.Decrypt(operations.ResultList(), lists.passphrases.values), DecryptOutcome::PlainText);
    EXPECT_EQ(operations.ResultList(), LineList{""});
}

TEST_P(OperationsTest, TextWithoutACompleteBlockIsNoBlock) {
    ASSERT_EQ(operations.Encrypt({"hello"}, 0, false, lists), EncryptOutcome::Block);
    // A block is the start line, the version line, the armour lines and the end line. The two
    // damaged copies lose the last line and the line at index 1.
    LineList withoutEndLine = operations.ResultList();
    withoutEndLine.pop_back();
    LineList withoutVersion = operations.ResultList();
    withoutVersion.erase(withoutVersion.begin() + 1);
    // Starts from an empty store, so the loop can show that Decrypt looks for a complete block
    // before it writes anything.
    operations.ScrubWorkingFiles();

    for (const LineList& captured : {LineList{}, LineList{"just a letter"}, withoutEndLine, withoutVersion}) {
        EXPECT_EQ(operations.Decrypt(captured, lists.passphrases.values), DecryptOutcome::NoBlock);
        EXPECT_EQ(Source(), "") << "nothing is written";
    }
}

// The fitting row is found by check blocks; the working file and the mismatch
// flag must end exactly as trying every row with the file cipher leaves them.
TEST_P(OperationsTest, TrialEndsAsTheRowByRowTrialWould) {
    const std::string right = "the right passphrase";
    ASSERT_EQ(operations.Encrypt({"line one", "", "line three"}, 0, false, {{"X"}, {right}}), EncryptOutcome::Block);
    const LineList block = operations.ResultList();

    const std::vector<std::vector<SecretText>> tables = {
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
        const auto referenceInput = dir / "reference.in";
        const auto referenceOutput = dir / "reference.out";
        WriteFile(referenceInput, store.ReadEncrypted());
        for (const auto& passphrase : table) {
            reference.CDecryptBtnClick(passphrase, referenceInput, referenceOutput);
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

TEST_P(OperationsTest, AnEmptyTableFitsNothingAndLeavesTheArmouredBody) {
    ASSERT_EQ(operations.Encrypt({"hello"}, 0, false, lists), EncryptOutcome::Block);
    const LineList block = operations.ResultList();
    ASSERT_EQ(operations.Decrypt(block, {}), DecryptOutcome::NoPassphraseFits);
    // Indexes 2 and 3 are the first two armour lines, after the start and version lines. Decrypt
    // puts the joined armour into the source side first, and with no row to try nothing replaces
    // it.
    EXPECT_TRUE(Source().starts_with(block[2] + block[3])) << "source.mvd holds the joined armour lines";
}

TEST_P(OperationsTest, TextsHoldingTheEnvelopeMarkersComeBackWhole) {
    const std::string endLine = std::string(kEndMarker) + std::string(kEndMarker) + std::string(kEndMarker);
    // The markers stand alone on a line, inside a longer line, and three in a row. A reader that
    // ended the message at the first marker it met would cut these texts short.
    const LineList texts[] = {
        {"before", std::string(kEndMarker), "after"},
        {"before", endLine, "after"},
        {std::string(kStartMarker), "a " + std::string(kEndMarker) + " b", endLine},
    };
    for (const LineList& text : texts) {
        ASSERT_EQ(operations.Encrypt(text, 0, false, lists), EncryptOutcome::Block);
        ASSERT_EQ(operations.Decrypt(operations.ResultList(), lists.passphrases.values), DecryptOutcome::PlainText);
        EXPECT_EQ(operations.ResultList(), text);
    }
}

TEST_P(OperationsTest, ScrubbingEmptiesBothSides) {
    ASSERT_EQ(operations.Encrypt({"secret"}, 0, false, lists), EncryptOutcome::Block);
    // Makes sure there is something to scrub, or the checks for emptiness would prove nothing.
    ASSERT_NE(Source(), "");
    operations.ScrubWorkingFiles();
    EXPECT_EQ(Source(), "");
    EXPECT_EQ(store.ReadEncrypted(), "");
    // The files must remain, with no content; the memory store has none to look for.
    if (GetParam() == StoreKind::Files) {
        for (const auto& file : {dir / "source.mvd", dir / "encrypted.mvd"}) EXPECT_TRUE(std::filesystem::exists(file));
    }
}

// The two kinds of store are interchangeable: at every step they hold the same bytes.
TEST(WorkingStores, FilesAndMemoryHoldTheSameBytesAtEveryStep) {
    test::TempDir dir;
    std::unique_ptr<WorkingStore> files = WorkingFilesStore(WorkingFiles::In(dir.path()));
    std::unique_ptr<WorkingStore> memory = WorkingMemory();
    WorkingStore* const stores[] = {files.get(), memory.get()};
    Operations onFiles(std::move(files));
    Operations inMemory(std::move(memory));
    const IdentificationLists lists{{"Bob"}, {"bob's passphrase"}};
    const auto expectSameSides = [&](const char* step) {
        EXPECT_EQ(stores[0]->ReadSource(), stores[1]->ReadSource()) << step;
        EXPECT_EQ(stores[0]->ReadEncrypted(), stores[1]->ReadEncrypted()) << step;
    };

    const LineList text = test::RandomLines(7, 5000);
    ASSERT_EQ(onFiles.Encrypt(text, 0, true, lists), EncryptOutcome::Block);
    ASSERT_EQ(inMemory.Encrypt(text, 0, true, lists), EncryptOutcome::Block);
    EXPECT_EQ(onFiles.ResultList(), inMemory.ResultList());
    expectSameSides("encrypt");

    const LineList block = onFiles.ResultList();
    const std::vector<SecretText> tables[] = {{"wrong", "bob's passphrase"}, {"wrong"}};
    for (const auto& table : tables) {
        EXPECT_EQ(onFiles.Decrypt(block, table), inMemory.Decrypt(block, table));
        EXPECT_EQ(onFiles.ResultList(), inMemory.ResultList());
        EXPECT_EQ(onFiles.PassphraseMismatch(), inMemory.PassphraseMismatch());
        expectSameSides("decrypt");
    }
}

TEST(WorkingFilesOperations, AMissingDataFolderIsAnIoError) {
    test::TempDir dir;
    const IdentificationLists lists{{"Alice"}, {"alice's passphrase"}};
    // Construction stands outside EXPECT_THROW, so it must succeed without the folder; the error
    // is expected from the first operation that writes.
    Operations nowhere(WorkingFiles::In(dir / "missing"));
    EXPECT_THROW(nowhere.Encrypt({"x"}, 0, false, lists), IoError);
}

}  // namespace
}  // namespace mv
