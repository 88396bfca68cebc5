// The sealed store in the program: shut at start until the password panel
// opens it, chosen in the setup window beside the lock, kept sealed by every
// save, and written classic again when the lock or the sealing goes off.

#include <gtest/gtest.h>

#include <functional>

#include "common/file_io.h"
#include "program_fixture.h"
#include "store/passphrase_store.h"
#include "store/sealed_store.h"
#include "support/secret_encodings.h"
#include "ui/parameters_dialog.h"
#include "ui/setup_dialog.h"

namespace mv::test {
namespace {

using ui::TPassphrase;

std::string StoreBytes(const ProgramFixture& fixture) { return ReadFile(fixture.dataFolder / "sgnypt.mvd"); }

// Seals the prepared store under `password`, as a save of the program would.
void SealStore(const ProgramFixture& fixture, const std::string& password) {
    PassphraseStore store(fixture.dataFolder.path(), kTestStoreKey);
    PassphraseTable table;
    if (store.IsSealed()) throw std::logic_error("seal a classic store");
    store.LoadGrid(table);
    table.lock = {true, password, true};
    store.SaveGrid(table);
}

// Opens the setup dialog by Control and its wide button, runs `use`, which
// must close it, and closes the parameters dialog.
void EnterPassword(TPassphrase& dialog, const std::string& password) {
    dialog.umEdit3.Type(password);
    dialog.umEdit3.PressEnter();
}

TEST(SealedStoreUiTest, TheListStaysEmptyUntilThePasswordOpensTheStore) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice", "bob"});
    SealStore(fixture, "open sesame");
    const std::string sealed = StoreBytes(fixture);

    ui::TForm1& form = fixture.Start();
    EXPECT_TRUE(form.Panel3.Visible());
    EXPECT_TRUE(form.ListBox1.Items().empty());
    EXPECT_TRUE(form.ListBox2.values.empty()) << "no passphrase is known";
    EXPECT_TRUE(fixture.program->Passphrase().StoreShut());

    for (const char* wrong : {"Open Sesame", "", "test store key"}) {
        fixture.toolkit.AnswerNextMessage(forms::kModalOk);
        form.umEdit2.Type(wrong);
        form.umEdit2.PressEnter();
        EXPECT_EQ(fixture.toolkit.Messages().back().request.text, "Incorrect password!") << wrong;
        EXPECT_TRUE(form.Panel3.Visible());
        EXPECT_TRUE(form.ListBox1.Items().empty());
    }
    EXPECT_EQ(StoreBytes(fixture), sealed) << "a wrong password leaves the file as it was";

    form.umEdit2.Type("open sesame");
    form.SpeedButton6.Click();
    EXPECT_FALSE(form.Panel3.Visible());
    EXPECT_EQ(form.ListBox1.Items(), (std::vector<std::string>{"alice", "bob"}));
    EXPECT_EQ(form.ListBox2.values, (std::vector<SecretText>{"passphrase of alice", "passphrase of bob"}));
    EXPECT_EQ(StoreBytes(fixture), sealed) << "opening writes nothing";
}

TEST(SealedStoreUiTest, ADamagedSealedStoreIsReportedAsDamagedNotAsAWrongPassword) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice"});
    SealStore(fixture, "open sesame");
    std::string damaged = StoreBytes(fixture);
    damaged[7] = 2;  // another version
    WriteFile(fixture.dataFolder / "sgnypt.mvd", damaged);

    ui::TForm1& form = fixture.Start();
    ASSERT_TRUE(form.Panel3.Visible());
    form.umEdit2.Type("open sesame");
    form.umEdit2.PressEnter();
    ASSERT_EQ(fixture.toolkit.ErrorReports().size(), 1u);
    EXPECT_NE(fixture.toolkit.ErrorReports()[0].find("version"), std::string::npos) << fixture.toolkit.ErrorReports()[0];
    EXPECT_TRUE(fixture.toolkit.Messages().empty()) << "no \"Incorrect password!\"";
    EXPECT_TRUE(form.Panel3.Visible());
    EXPECT_EQ(StoreBytes(fixture), damaged);
}

TEST(SealedStoreUiTest, SealingNeedsTheUsersConsentAndEverySaveKeepsItUntilTheLockGoes) {
    ProgramFixture fixture;
    ui::TForm1& form = fixture.StartWith({"alice"}, 400, 200, /*locked=*/true);
    form.umEdit2.Type("open sesame");
    form.umEdit2.PressEnter();
    PassphraseStore reader(fixture.dataFolder.path(), kTestStoreKey);

    // Declined: the lock is saved in the classic store, which older versions read.
    fixture.WithSetupDialog([](TPassphrase& dialog) {
        EnterPassword(dialog, "open sesame");
        dialog.BitBtn4.Click();
        EXPECT_EQ(dialog.OuterHeight(), ui::kSetupAdditionalHeight);
        EXPECT_FALSE(dialog.CheckBox2.Checked());
        dialog.BitBtn1.Click();
    });
    EXPECT_FALSE(reader.IsSealed());
    PassphraseTable classic;
    reader.LoadGrid(classic);
    EXPECT_EQ(classic.Cell(1, kIdentificationColumn), "alice");

    // Chosen: sealed; opened again at the next activation by the password it was opened with.
    fixture.WithSetupDialog([](TPassphrase& dialog) {
        EnterPassword(dialog, "open sesame");
        dialog.BitBtn4.Click();
        dialog.CheckBox2.Click();
        dialog.StringGrid1.EditCell(2, 0, "bob");
        dialog.StringGrid1.EditCell(2, 1, "bob and my mutual passphrase");
        dialog.BitBtn1.Click();
    });
    EXPECT_TRUE(reader.IsSealed());
    EXPECT_EQ(FindAnySecret(StoreBytes(fixture), {"alice", "passphrase of alice", "bob", "bob and my mutual passphrase",
                                                  "open sesame"}),
              "");
    PassphraseTable opened;
    ASSERT_TRUE(reader.LoadSealedGrid(opened, "open sesame"));
    EXPECT_EQ(opened.Cell(2, kPassphraseColumn), "bob and my mutual passphrase");

    // A new password re-seals in the same save.
    fixture.WithSetupDialog([](TPassphrase& dialog) {
        ASSERT_TRUE(dialog.Panel3.Visible());
        EXPECT_FALSE(dialog.StoreShut()) << "read again with the password it was sealed under";
        EnterPassword(dialog, "open sesame");
        EXPECT_EQ(dialog.StringGrid1.Cell(2, 0), "bob");
        EXPECT_TRUE(dialog.CheckBox2.Checked());
        dialog.BitBtn4.Click();
        dialog.umEdit1.Type("new password");
        dialog.BitBtn1.Click();
    });
    EXPECT_FALSE(reader.LoadSealedGrid(opened, "open sesame"));
    ASSERT_TRUE(reader.LoadSealedGrid(opened, "new password"));
    EXPECT_EQ(opened.Cell(2, kIdentificationColumn), "bob");

    // The lock off: the classic store again.
    fixture.WithSetupDialog([](TPassphrase& dialog) {
        EnterPassword(dialog, "new password");
        dialog.BitBtn4.Click();
        dialog.CheckBox1.Click();
        dialog.BitBtn1.Click();
    });
    EXPECT_FALSE(reader.IsSealed());
    reader.LoadGrid(classic);
    EXPECT_FALSE(classic.lock.passwordProtect);
    EXPECT_EQ(classic.Cell(2, kIdentificationColumn), "bob");
    EXPECT_TRUE(fixture.toolkit.Messages().empty());
}

// Another Marrowvane (the tool) sealed it anew under another password.
TEST(SealedStoreUiTest, AStoreResealedElsewhereIsShutAgainAndOkThenSavesNothing) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice"});
    SealStore(fixture, "open sesame");
    ui::TForm1& form = fixture.Start();
    form.umEdit2.Type("open sesame");
    form.umEdit2.PressEnter();
    ASSERT_FALSE(form.Panel3.Visible());

    PassphraseStore elsewhere(fixture.dataFolder.path(), kTestStoreKey);
    PassphraseTable table;
    ASSERT_TRUE(elsewhere.LoadSealedGrid(table, "open sesame"));
    table.lock.password = "other password";
    elsewhere.SaveGrid(table);
    const std::string resealed = StoreBytes(fixture);

    fixture.WithSetupDialog([&](TPassphrase& dialog) {
        EXPECT_TRUE(dialog.StoreShut());
        EXPECT_EQ(dialog.StringGrid1.Cell(1, 0), "") << "nothing of the table is known";
        dialog.BitBtn1.Click();
    });
    EXPECT_EQ(StoreBytes(fixture), resealed);

    fixture.WithSetupDialog([](TPassphrase& dialog) {
        EnterPassword(dialog, "other password");
        EXPECT_FALSE(dialog.Panel3.Visible());
        EXPECT_EQ(dialog.StringGrid1.Cell(1, 0), "alice");
        dialog.BitBtn2.Click();
    });
}

}  // namespace
}  // namespace mv::test
