// The passphrase setup dialog: opened from the parameters dialog, its grid
// edits the table, OK checks and saves it, the rows grow and shrink, the
// generator fills its field, and the password lock guards the grid.

#include <gtest/gtest.h>

#include <functional>

#include "common/windows1252.h"
#include "program_fixture.h"
#include "store/ok_checks.h"
#include "store/passphrase_store.h"
#include "ui/help_window.h"
#include "ui/parameters_dialog.h"
#include "ui/setup_dialog.h"

namespace mv::test {
namespace {

using ui::TPassphrase;

// Loads from the folder with the key the program was started with, into a fresh table. Text comes
// back as stored, in Windows-1252, and not in the UTF-8 of the grid.
PassphraseTable StoredTable(const ProgramFixture& fixture) {
    PassphraseTable table;
    PassphraseStore(fixture.dataFolder.path(), kTestStoreKey).LoadGrid(table);
    return table;
}

TEST(PassphraseDialogTest, TypedRowsAreSavedByOkAndListedInTheMainWindow) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice"});
    ui::TForm1& form = fixture.Start();
    fixture.WithSetupDialog([](TPassphrase& dialog) {
        EXPECT_EQ(dialog.Caption(), "ID and Passphrase Setup");
        EXPECT_EQ(dialog.OuterHeight(), ui::kSetupNormalHeight);
        EXPECT_EQ(dialog.StringGrid1.Cell(0, 0), "Send To Name:");
        EXPECT_EQ(dialog.StringGrid1.Cell(1, 0), "alice");
        EXPECT_FALSE(dialog.StringGrid1.Highlighted());
        EXPECT_TRUE(dialog.Panel2.Focused());
        dialog.StringGrid1.ClickCell(2, 0);
        dialog.StringGrid1.EditCell(2, 0, "bob");
        dialog.StringGrid1.EditCell(2, 1, "bob and my mutual passphrase");
        dialog.BitBtn1.Click();
    });
    EXPECT_EQ(form.ListBox1.Items(), (std::vector<std::string>{"alice", "bob"}));
    EXPECT_EQ(StoredTable(fixture).Cell(2, kPassphraseColumn), "bob and my mutual passphrase");
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(fixture.toolkit.Messages().empty());
}

// Each check that stops: its warning, the grid as the check left it, and
// nothing saved; the last goes on and saves with its warning.
TEST(PassphraseDialogTest, ChecksOnOkWarnAndLeaveTheGridAsTheyMendedIt) {
    struct Case {
        std::string identification;
        std::string passphrase;
        std::string_view warning;
        std::string identificationAfter;
        std::string passphraseAfter;
        bool saved;
    };
    const std::string longName(30, 'n');
    for (const Case& check : {
             Case{" bob", "a good passphrase", kLeadingBlankWarning, "", "a good passphrase", false},
             Case{"bob", "it's a passphrase", kSingleQuoteWarning, "bob", "its a passphrase", false},
             Case{"bob", "", kIncompleteRowWarning, "bob", "", false},
             Case{"bob", "short", kPassphraseLengthWarning, "bob", "short", false},
             Case{longName, "a good passphrase", kIdentificationTruncatedWarning, longName.substr(0, 24),
                  "a good passphrase", true},
         }) {
        SCOPED_TRACE(std::string(check.warning));
        ProgramFixture fixture;
        fixture.PrepareDataFolder({"alice"});
        fixture.Start();
        fixture.toolkit.AnswerNextMessage(forms::kModalOk);
        fixture.WithSetupDialog([&](TPassphrase& dialog) {
            dialog.StringGrid1.EditCell(2, 0, check.identification);
            dialog.StringGrid1.EditCell(2, 1, check.passphrase);
            dialog.BitBtn1.Click();
            EXPECT_EQ(dialog.StringGrid1.Cell(2, 0), check.identificationAfter);
            EXPECT_EQ(dialog.StringGrid1.Cell(2, 1), check.passphraseAfter);
            EXPECT_EQ(dialog.GetModalResult() != forms::kModalNone, check.saved) << "closed only when saved";
            if (!check.saved) dialog.BitBtn2.Click();
        });
        ASSERT_EQ(fixture.toolkit.Messages().size(), 1u);
        EXPECT_EQ(fixture.toolkit.Messages()[0].request.text, check.warning);
        EXPECT_EQ(fixture.toolkit.Messages()[0].request.icon, forms::MessageIcon::Warning);
        const PassphraseTable stored = StoredTable(fixture);
        EXPECT_EQ(stored.Cell(2, kIdentificationColumn), check.saved ? check.identificationAfter : "");
    }
}

// The store holds Windows-1252: a cell outside it is refused by its row and
// nothing is saved, where it was once stored as "?"; one inside it is stored
// in Windows-1252 and listed in UTF-8, and encrypts under that name.
TEST(PassphraseDialogTest, TextsOutsideWindows1252AreRefusedByRow) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice"});
    ui::TForm1& form = fixture.Start();
    fixture.toolkit.AnswerNextMessage(forms::kModalOk);
    fixture.WithSetupDialog([](TPassphrase& dialog) {
        dialog.StringGrid1.EditCell(2, 0, "Zo\u00EB");
        dialog.StringGrid1.EditCell(2, 1, "\u043F\u0430\u0440\u043E\u043B\u044C \u0434\u043B\u044F \u0417\u043E\u0438");
        dialog.BitBtn1.Click();
        EXPECT_EQ(dialog.GetModalResult(), forms::kModalNone) << "the dialog stays open";
        dialog.StringGrid1.EditCell(2, 1, "Zo\u00EB and my caf\u00E9 passphrase \u20AC");
        dialog.BitBtn1.Click();
    });
    ASSERT_EQ(fixture.toolkit.Messages().size(), 1u);
    EXPECT_EQ(fixture.toolkit.Messages()[0].request.text,
              "Row 2 holds a character outside Windows-1252 (the character U+043F is not in Windows-1252).\r\n"
              "Identifications, passphrases and the password may hold Windows-1252 characters only.");
    const PassphraseTable stored = StoredTable(fixture);
    EXPECT_EQ(stored.Cell(2, kIdentificationColumn), "Zo\xEB");
    EXPECT_EQ(stored.Cell(2, kPassphraseColumn), "Zo\xEB and my caf\xE9 passphrase \x80");
    EXPECT_EQ(form.ListBox1.Items(), (std::vector<std::string>{"alice", "Zo\u00EB"}));
    EXPECT_EQ(form.ListBox2.values.at(1), "Zo\xEB and my caf\xE9 passphrase \x80");
}

// The grid's third column shows each row's form: as stored, as the menu
// changes it, and never as a text the user could type into the store.
TEST(PassphraseDialogTest, EachRowShowsItsFormWhichTheMenuChangesAndOkSaves) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice", "bob", "carol"});
    {
        PassphraseStore store(fixture.dataFolder.path(), kTestStoreKey);
        PassphraseTable table;
        store.LoadGrid(table);
        table.SetForm(3, MessageForm::Sealed);
        store.SaveGrid(table);
    }
    fixture.Start();
    const auto shownForms = [](const TPassphrase& dialog) {
        std::vector<std::string> forms;
        for (std::size_t row = 0; row < 5; ++row) forms.emplace_back(dialog.StringGrid1.Cell(row, kFormColumn));
        return forms;
    };
    fixture.WithSetupDialog([&](TPassphrase& dialog) {
        EXPECT_EQ(shownForms(dialog), (std::vector<std::string>{"Form:", "classic", "classic", "sealed", "classic"}))
            << "as stored";
        dialog.StringGrid1.ClickCell(2, 0);
        dialog.PopupMenu1.ChooseItem(3);  // sealed for bob
        dialog.StringGrid1.ClickCell(3, 1);
        dialog.PopupMenu1.ChooseItem(2);  // carol back to classic
        EXPECT_EQ(shownForms(dialog), (std::vector<std::string>{"Form:", "classic", "sealed", "classic", "classic"}))
            << "as the menu set them";
        dialog.StringGrid1.EditCell(1, kFormColumn, "sealed");
        EXPECT_EQ(dialog.StringGrid1.Cell(1, kFormColumn), "classic") << "the form column takes no typing";
        dialog.BitBtn1.Click();
    });
    const PassphraseTable stored = StoredTable(fixture);
    EXPECT_EQ(stored.Form(1), MessageForm::Classic);
    EXPECT_EQ(stored.Form(2), MessageForm::Sealed);
    EXPECT_EQ(stored.Form(3), MessageForm::Classic);
    EXPECT_EQ(stored.Cell(2, kPassphraseColumn), "passphrase of bob") << "the other cells as they were";
}

TEST(PassphraseDialogTest, RowsAreAddedAndTheFocusedRowDeletedOrEmptied) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice", "bob", "carol"});
    fixture.Start();
    fixture.WithSetupDialog([&](TPassphrase& dialog) {
        ASSERT_EQ(dialog.StringGrid1.RowCount(), 7u);
        dialog.StringGrid1.ClickCell(2, 1);
        dialog.PopupMenu1.ChooseItem(1);  // "Delete focused row" with 7 rows empties it
        EXPECT_EQ(dialog.StringGrid1.RowCount(), 7u);
        EXPECT_EQ(dialog.StringGrid1.Cell(2, 0), "");
        EXPECT_EQ(dialog.StringGrid1.Cell(3, 0), "carol");

        dialog.PopupMenu1.ChooseItem(0);  // "Add additional line"
        ASSERT_EQ(dialog.StringGrid1.RowCount(), 8u);
        EXPECT_EQ(dialog.StringGrid1.Cell(7, 0), "");
        dialog.StringGrid1.ClickCell(1, 0);
        dialog.PopupMenu1.ChooseItem(1);  // with 8 rows it removes the row
        EXPECT_EQ(dialog.StringGrid1.RowCount(), 7u);
        EXPECT_EQ(dialog.StringGrid1.Cell(2, 0), "carol");
        EXPECT_EQ(fixture.program->Model().table.Cell(2, kIdentificationColumn), "carol");
        dialog.BitBtn2.Click();  // Cancel saves nothing
    });
    EXPECT_EQ(StoredTable(fixture).Cell(1, kIdentificationColumn), "alice");
    EXPECT_EQ(fixture.program->Passphrase().StringGrid1.Cell(2, 0), "carol") << "kept until the next opening";

    fixture.WithSetupDialog([](TPassphrase& dialog) {
        EXPECT_EQ(dialog.StringGrid1.Cell(1, 0), "alice") << "the opening reloads the store";
        dialog.BitBtn2.Click();
    });
}

TEST(PassphraseDialogTest, GeneratorFillsItsFieldAndShowsForAMomentThatItDrew) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice"});
    fixture.Start();
    fixture.WithSetupDialog([&](TPassphrase& dialog) {
        dialog.BitBtn4.Click();
        EXPECT_EQ(dialog.OuterHeight(), ui::kSetupAdditionalHeight);
        dialog.SpeedButton1.Click();
        EXPECT_EQ(dialog.SpeedButton1.Caption(), "Generating 56...");
        EXPECT_EQ(dialog.SpeedButton1.GetColor(), forms::kRed);
        // Shown in UTF-8 like every field, its characters those of Windows-1252.
        const std::string generated(dialog.Edit1.Text());
        ASSERT_TRUE(IsValidUtf8(generated));
        EXPECT_EQ(Utf8ToWindows1252(generated).size(), 56u);
        fixture.toolkit.Advance(1000);
        EXPECT_EQ(dialog.SpeedButton1.Caption(), " Generate passphrase ");
        EXPECT_EQ(dialog.SpeedButton1.GetColor(), forms::kWindowBackground);
        EXPECT_EQ(dialog.Edit1.Text(), generated);
        dialog.BitBtn4.Click();
        EXPECT_EQ(dialog.OuterHeight(), ui::kSetupNormalHeight);
        dialog.BitBtn2.Click();
        EXPECT_EQ(dialog.Edit1.Text(), "") << "Cancel empties the output";
    });
}

TEST(PassphraseDialogTest, LockedDialogAsksForThePasswordAtEveryOpening) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice"}, 400, 200, /*locked=*/true);  // password "open sesame"
    ui::TForm1& form = fixture.Start();
    form.umEdit2.Type("open sesame");
    form.umEdit2.PressEnter();
    ASSERT_FALSE(form.Panel3.Visible());

    fixture.toolkit.AnswerNextMessage(forms::kModalOk);
    fixture.WithSetupDialog([](TPassphrase& dialog) {
        EXPECT_TRUE(dialog.Panel3.Visible()) << "unlocking the main window does not unlock the grid";
        EXPECT_FALSE(dialog.BitBtn4.Enabled());
        EXPECT_TRUE(dialog.umEdit3.Focused());
        dialog.umEdit3.Type("Open Sesame");
        dialog.umEdit3.PressEnter();
        EXPECT_TRUE(dialog.Panel3.Visible()) << "letter case counts";
        EXPECT_EQ(dialog.umEdit3.Text(), "Open Sesame");
        dialog.umEdit3.Type("open sesame");
        dialog.SpeedButton2.Click();
        EXPECT_FALSE(dialog.Panel3.Visible());
        EXPECT_TRUE(dialog.BitBtn4.Enabled());

        // The lock's settings: the first click on the password field only arms it.
        dialog.BitBtn4.Click();
        dialog.umEdit1.MouseDown(forms::MouseButton::Left);
        EXPECT_TRUE(dialog.Panel2.Focused());
        dialog.umEdit1.SetFocus();  // the second click keeps the caret
        dialog.umEdit1.MouseDown(forms::MouseButton::Left);
        EXPECT_TRUE(dialog.umEdit1.Focused());
        dialog.CheckBox1.Click();  // protection off, saved by OK
        dialog.BitBtn1.Click();
    });
    ASSERT_EQ(fixture.toolkit.Messages().size(), 1u);
    EXPECT_EQ(fixture.toolkit.Messages()[0].request.text, "Incorrect password!");
    EXPECT_FALSE(StoredTable(fixture).lock.passwordProtect);

    fixture.WithSetupDialog([](TPassphrase& dialog) {
        EXPECT_FALSE(dialog.Panel3.Visible());
        EXPECT_TRUE(dialog.BitBtn4.Enabled());
        dialog.BitBtn2.Click();
    });
}

TEST(PassphraseDialogTest, EmptyPasswordOpensWithAnEmptyEntry) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice"});
    fixture.Start();
    TPassphrase& setup = fixture.program->Passphrase();
    fixture.program->Model().table.lock = {true, ""};
    PassphraseStore(fixture.dataFolder.path(), kTestStoreKey).SaveGrid(fixture.program->Model().table);
    setup.CheckBox1.SetChecked(true);
    fixture.WithSetupDialog([](TPassphrase& dialog) {
        ASSERT_TRUE(dialog.Panel3.Visible());
        dialog.umEdit3.PressEnter();
        EXPECT_FALSE(dialog.Panel3.Visible());
        dialog.BitBtn2.Click();
    });
}

TEST(PassphraseDialogTest, HelpOpensItsTopic) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice"});
    fixture.Start();
    fixture.WithSetupDialog([&](TPassphrase& dialog) {
        EXPECT_EQ(fixture.HelpTopicOpenedBy([&] { dialog.BitBtn3.Click(); }), ui::THelp::kNamesPassphrasesTopic);
        dialog.BitBtn2.Click();
    });
}

}  // namespace
}  // namespace mv::test
