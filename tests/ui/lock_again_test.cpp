// The lock comes back by the tray menu's "Lock" and after the minutes the
// user set with no operation: the table and the passphrases leave the
// program's memory and controls, and the password panel brings them back.

#include <gtest/gtest.h>

#include "program_fixture.h"
#include "store/passphrase_store.h"
#include "ui/parameters_dialog.h"
#include "ui/setup_dialog.h"

namespace mv::test {
namespace {

constexpr int kMinute = 60 * 1000;

void SealStore(const ProgramFixture& fixture) {
    PassphraseStore store(fixture.dataFolder.path(), kTestStoreKey);
    PassphraseTable table;
    store.LoadGrid(table);
    table.lock = {true, "open sesame", true};
    store.SaveGrid(table);
}

void SetLockMinutes(ProgramFixture& fixture, const std::string& minutes) {
    fixture.toolkit.ScriptModal("Parameters", [&](forms::Form& form) {
        auto& parameters = static_cast<ui::TParameters&>(form);
        parameters.LockEdit1.Type(minutes);
        parameters.BitBtn1.Click();
    });
    fixture.program->Form1().SpeedButton4.Click();
}

void Unlock(ui::TForm1& form) {
    form.umEdit2.Type("open sesame");
    form.umEdit2.PressEnter();
    ASSERT_FALSE(form.Panel3.Visible());
}

// Nothing of the table is left where the program keeps or shows it.
void ExpectLocked(ProgramFixture& fixture) {
    ui::TForm1& form = fixture.program->Form1();
    ui::TPassphrase& setup = fixture.program->Passphrase();
    EXPECT_TRUE(form.Panel3.Visible());
    EXPECT_FALSE(form.ListBox1.Enabled());
    EXPECT_TRUE(form.ListBox1.Items().empty());
    EXPECT_TRUE(form.ListBox2.values.empty());
    EXPECT_EQ(form.umEdit2.Text(), "") << "the typed password goes too";
    EXPECT_TRUE(setup.StoreShut());
    EXPECT_EQ(setup.umEdit1.Text(), "");
    EXPECT_EQ(setup.StringGrid1.Cell(1, 1), "");
    const PassphraseTable& table = fixture.program->Model().table;
    for (std::size_t row = 1; row < table.RowCount(); ++row) EXPECT_EQ(table.Cell(row, kPassphraseColumn), "");
    EXPECT_EQ(table.lock.password, "");
}

TEST(LockAgainTest, TheTrayMenusLockDropsTheTableAndThePasswordBringsItBack) {
    for (const bool sealed : {true, false}) {
        ProgramFixture fixture;
        fixture.PrepareDataFolder({"alice", "bob"}, 400, 200, /*locked=*/true);
        if (sealed) SealStore(fixture);
        ui::TForm1& form = fixture.Start();
        Unlock(form);
        ASSERT_EQ(form.RxTrayIcon1.menu.items.at(0).caption, "Lock");

        form.RxTrayIcon1.menu.ChooseItem(0);
        ExpectLocked(fixture);

        fixture.toolkit.AnswerNextMessage(forms::kModalOk);
        form.umEdit2.Type("Open sesame");
        form.umEdit2.PressEnter();
        EXPECT_EQ(fixture.toolkit.Messages().back().request.text, "Incorrect password!");
        EXPECT_TRUE(form.ListBox1.Items().empty());

        Unlock(form);
        EXPECT_EQ(form.ListBox1.Items(), (std::vector<std::string>{"alice", "bob"})) << sealed;
        EXPECT_EQ(form.ListBox2.values, (std::vector<SecretText>{"passphrase of alice", "passphrase of bob"}));
        EXPECT_EQ(fixture.program->Model().table.lock.password, "open sesame");
    }
}

TEST(LockAgainTest, WithTheLockOffLockDoesNothing) {
    ProgramFixture fixture;
    ui::TForm1& form = fixture.StartWith({"alice"});
    form.RxTrayIcon1.menu.ChooseItem(0);
    EXPECT_FALSE(form.Panel3.Visible());
    EXPECT_EQ(form.ListBox1.Items(), std::vector<std::string>{"alice"});
}

TEST(LockAgainTest, TheAutomaticLockComesAfterTheMinutesWithoutAnOperation) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice", "bob"}, 400, 200, /*locked=*/true);
    SealStore(fixture);
    ui::TForm1& form = fixture.Start();
    Unlock(form);
    fixture.toolkit.Advance(200 * kMinute);
    EXPECT_FALSE(form.Panel3.Visible()) << "off after installation";

    SetLockMinutes(fixture, "3");
    EXPECT_EQ(fixture.PreferencesText().substr(6, 3), "003");
    fixture.toolkit.Advance(3 * kMinute - 1);
    EXPECT_FALSE(form.Panel3.Visible());
    fixture.toolkit.Advance(1);
    ExpectLocked(fixture);

    // An operation under way when the minutes pass starts them again.
    Unlock(form);
    fixture.toolkit.Advance(2 * kMinute);
    form.ListBox1.ClickItem(1);  // armed for bob
    fixture.toolkit.Advance(1 * kMinute);
    EXPECT_FALSE(form.Panel3.Visible()) << "not while an encryption waits for its click";
    form.SpeedButton2.Click();  // Cancel
    fixture.toolkit.Advance(3 * kMinute - 1);
    EXPECT_FALSE(form.Panel3.Visible());
    fixture.toolkit.Advance(1);
    ExpectLocked(fixture);

    Unlock(form);
    SetLockMinutes(fixture, "0");
    fixture.toolkit.Advance(200 * kMinute);
    EXPECT_FALSE(form.Panel3.Visible()) << "0 turns it off";
}

}  // namespace
}  // namespace mv::test
