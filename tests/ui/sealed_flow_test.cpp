// The program and the sealed form: a sealed block that a classic row's
// passphrase opens switches the row to sealed, saved and said once, and the
// next encryption for that name is sealed.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "armour/sealed_block.h"
#include "crypto/sealed_message.h"
#include "ops/sealed_form.h"
#include "operation_flow_fixture.h"
#include "store/passphrase_store.h"

namespace mv::test {
namespace {

// A sealed block of the text, as bob's Marrowvane of this version writes it.
std::string SealedBlockFromBob(const LineList& text) {
    const LockedBytes key = DeriveSealedKey("passphrase of bob", kDefaultArgon2idCost);
    return JoinLines(EncryptSealed(text, key.bytes(), kDefaultArgon2idCost, std::nullopt).block);
}

// The keys derive in real time while the simulated clock stands still.
void WaitForKeys(ProgramFixture& fixture) {
    for (int i = 0; i < 6000 && !fixture.program->SealedKeys().CurrentStatus().Ready(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(fixture.program->SealedKeys().CurrentStatus().Ready());
}

PassphraseTable StoredTableOnDisk(ProgramFixture& fixture) {
    PassphraseTable table;
    PassphraseStore(fixture.dataFolder.path(), fixture.program->Services().storeKey).LoadGrid(table);
    return table;
}

TEST_F(OperationFlowTest, ASealedBlockOpenedByAClassicRowSwitchesItOnceAndSealsWhatFollows) {
    SetPlusButton(true);
    ASSERT_EQ(fixture.program->Model().table.Form(2), MessageForm::Classic);
    const WindowHandle mail = AddMailWindow("Edit", "Bob wrote:\r\n" + SealedBlockFromBob({"sealed hello"}));

    WaitForKeys(fixture);
    fixture.toolkit.AnswerNextMessage(0);
    ExpectDisplay();
    DecryptFrom(mail);
    EXPECT_EQ(displayed, std::vector<std::string>{"sealed hello\r\n"});
    ASSERT_EQ(fixture.toolkit.Messages().size(), 1u);
    EXPECT_NE(fixture.toolkit.Messages().front().request.text.find("\"bob\""), std::string::npos);
    EXPECT_EQ(fixture.program->Model().table.Form(2), MessageForm::Sealed);
    EXPECT_EQ(fixture.program->Model().table.Form(1), MessageForm::Classic);
    EXPECT_EQ(StoredTableOnDisk(fixture).Form(2), MessageForm::Sealed) << "saved";

    WaitForKeys(fixture);
    ExpectDisplay();
    DecryptFrom(mail);
    EXPECT_EQ(fixture.toolkit.Messages().size(), 1u) << "said once";

    const WindowHandle reply = AddMailWindow("Edit", kMail);
    EncryptFor(reply);
    EXPECT_EQ(SplitLines(Text(reply)).at(1), "        V 004.000.000");
    WaitForKeys(fixture);
    ExpectDisplay();
    DecryptFrom(reply);
    EXPECT_EQ(displayed.back(), kMail + "\r\n");
}

TEST_F(OperationFlowTest, ASealedBlockNoRowOpensIsWarnedOfAsSuch) {
    SetPlusButton(true);
    const LockedBytes key = DeriveSealedKey("passphrase of carol", kDefaultArgon2idCost);
    const WindowHandle mail = AddMailWindow(
        "Edit", JoinLines(EncryptSealed({"for carol"}, key.bytes(), kDefaultArgon2idCost, std::nullopt).block));
    WaitForKeys(fixture);
    ExpectWarning();
    DecryptFrom(mail);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().find("No stored pass phrase opens this sealed Marrowvane message, or it was changed"),
              std::string::npos);
    EXPECT_TRUE(fixture.toolkit.Messages().empty());
}

TEST_F(OperationFlowTest, ADecryptWaitsForTheKeysOfAChangedTableAndSaysHowFarTheyAre) {
    SetPlusButton(true);
    WaitForKeys(fixture);
    PassphraseTable& table = fixture.program->Model().table;
    for (int i = 0; i < 60; ++i) {
        table.AddRow();
        table.SetCell(table.RowCount() - 1, kPassphraseColumn, "added passphrase " + std::to_string(i));
    }
    const WindowHandle mail = AddMailWindow("Edit", SealedBlockFromBob({"waited for"}));
    DecryptFrom(mail);
    EXPECT_TRUE(form->Panel1.Caption().starts_with("Keys ")) << form->Panel1.Caption();
    EXPECT_TRUE(form->Panel1.Caption().ends_with(" of " + std::to_string(table.RowCount() - 1)));
    EXPECT_TRUE(displayed.empty()) << "nothing shown before the keys";

    WaitForKeys(fixture);
    fixture.toolkit.AnswerNextMessage(0);
    ExpectDisplay();
    fixture.toolkit.Advance(1000);
    EXPECT_EQ(displayed, std::vector<std::string>{"waited for\r\n"});
    EXPECT_TRUE(form->Panel1.Caption().starts_with("Marrowvane"));
}

}  // namespace
}  // namespace mv::test
