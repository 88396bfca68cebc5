// The registered-windows dialog: registering a window by clicking it, the
// list's menu with the standard entries' notes, Save and Cancel.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/file_io.h"
#include "program_fixture.h"
#include "store/registered_windows.h"
#include "ui/help_window.h"
#include "ui/parameters_dialog.h"
#include "ui/register_dialog.h"
#include "ui/warning_dialog.h"

namespace mv::test {
namespace {

using ui::TRegisterWindow;

// The installed list in its stored order; tests pick entries by index, 1 for RichEdit and 4 for
// the one with the superscript 1. The superscripts are part of the entries, so an entry without
// its mark no longer equals the standard one.
const std::vector<std::string> kInstalled = {"Memo", "RichEdit", "Edit", "Afx:400000:3028", "Internet Explorer\u00B9",
                                             "RICHCNTL\u00B2"};

// Opens the dialog as a user does (Control, then its wide button) and runs
// `use` in it; `use` must close it. The parameters dialog then closes by Cancel.
void WithRegisterDialog(ProgramFixture& fixture, const std::function<void(TRegisterWindow&)>& use) {
    // Scripts are set from the outside in, ahead of the click that opens their dialog: a click on
    // an opening button returns after the dialog has closed, so a script set later would miss it.
    fixture.toolkit.ScriptModal("Parameters", [&](forms::Form& parameters) {
        fixture.toolkit.ScriptModal("RegisterWindow", [&](forms::Form& dialog) {
            EXPECT_FALSE(parameters.Visible());
            use(static_cast<TRegisterWindow&>(dialog));
        });
        static_cast<ui::TParameters&>(parameters).BitBtn5.Click();
        EXPECT_TRUE(parameters.Visible()) << "back when the register dialog closes";
        static_cast<ui::TParameters&>(parameters).BitBtn2.Click();
    });
    fixture.program->Form1().SpeedButton4.Click();
}

// Reads the list back from the file, not from the program's model, since the two differ after
// Cancel.
std::vector<std::string> SavedEntries(const ProgramFixture& fixture) {
    RegisteredWindows saved;
    saved.Load(fixture.dataFolder.path());
    return saved.entries;
}

class RegisterWindowTest : public ::testing::Test {
protected:
    // Googletest makes a new object for each test, so a test starts with its own folder holding
    // the installed list and with the program running.
    void SetUp() override {
        fixture.PrepareDataFolder({"alice"});
        form = &fixture.Start();
    }

    ProgramFixture fixture;
    ui::TForm1* form = nullptr;
};

// Follows one registration through: BitBtn3 arms the hook, a click on a foreign window ends the
// mode and appends its class name, and BitBtn1 writes the list.
TEST_F(RegisterWindowTest, ClickedWindowIsRegisteredAndSavedOnlyBySave) {
    const WindowHandle mailPane = fixture.desktop.AddWindow({.className = "MailPane"});
    WithRegisterDialog(fixture, [&](TRegisterWindow& dialog) {
        EXPECT_TRUE(dialog.Panel1.Focused());
        dialog.BitBtn3.Click();
        EXPECT_FALSE(dialog.BitBtn1.Enabled());
        EXPECT_TRUE(fixture.program->Model().operation.registerMode);
        EXPECT_TRUE(fixture.hook.IsHookSet());
        fixture.toolkit.Advance(400);
        EXPECT_EQ(dialog.BitBtn3.Caption(), "Click On Window...");

        fixture.hook.Click(dialog.ListBox1.Handle());  // the dialog's own list does not count
        EXPECT_TRUE(fixture.program->Model().operation.registerMode);
        fixture.hook.Click(mailPane);
        EXPECT_FALSE(fixture.program->Model().operation.registerMode);
        EXPECT_TRUE(dialog.BitBtn1.Enabled());
        EXPECT_EQ(dialog.ListBox1.Items().back(), "MailPane");
        dialog.BitBtn1.Click();
    });
    std::vector<std::string> expected = kInstalled;
    expected.push_back("MailPane");
    EXPECT_EQ(SavedEntries(fixture), expected);
}

// A click that names no class (on no window, or on one gone meanwhile)
// registers nothing: an empty entry fits no window. The user is told.
TEST_F(RegisterWindowTest, AClickThatNamesNoClassRegistersNothing) {
    const WindowHandle gone = fixture.desktop.AddWindow({.className = "MailPane"});
    fixture.desktop.CloseWindow(gone);
    WithRegisterDialog(fixture, [&](TRegisterWindow& dialog) {
        for (const WindowHandle clicked : {WindowHandle{0}, gone}) {
            SCOPED_TRACE(clicked);
            dialog.BitBtn3.Click();
            bool told = false;
            fixture.toolkit.ScriptModal("WarnMessages", [&](forms::Form& warning) {
                auto& messages = static_cast<ui::TWarnMessages&>(warning);
                told = messages.Label8.Visible();
                messages.BitBtn1.Click();
            });
            fixture.hook.Click(clicked);
            EXPECT_TRUE(told) << "No data was captured";
            EXPECT_FALSE(fixture.program->Model().operation.registerMode);
            EXPECT_EQ(dialog.BitBtn3.Caption(), "Find and Register Window...");
            EXPECT_EQ(dialog.ListBox1.Items(), kInstalled);
        }
        dialog.BitBtn1.Click();
    });
    EXPECT_EQ(SavedEntries(fixture), kInstalled);
}

// regwins.mvd holds Windows-1252: a class name beyond it is registered, shown
// as it is, and named at Save, which writes nothing until it is changed.
TEST_F(RegisterWindowTest, AnEntryBeyondWindows1252IsNamedAndNotSaved) {
    const std::string kWindowClass = "\u041F\u043E\u0447\u0442\u0430";  // "Почта"
    const WindowHandle mailPane = fixture.desktop.AddWindow({.className = kWindowClass});
    // The warning opens inside the click on BitBtn1 below, so its answer is queued beforehand.
    fixture.toolkit.AnswerNextMessage(forms::kModalOk);
    WithRegisterDialog(fixture, [&](TRegisterWindow& dialog) {
        dialog.BitBtn3.Click();
        fixture.hook.Click(mailPane);
        EXPECT_EQ(dialog.ListBox1.Items().back(), kWindowClass);
        dialog.BitBtn1.Click();
        EXPECT_EQ(dialog.GetModalResult(), forms::kModalNone) << "the dialog stays open";
        dialog.BitBtn2.Click();
    });
    ASSERT_EQ(fixture.toolkit.Messages().size(), 1u);
    // Numbered from 1: the new entry has index 6 after six installed ones and is named as window
    // 7.
    EXPECT_EQ(fixture.toolkit.Messages()[0].request.text,
              "Registered window 7 (\"" + kWindowClass +
                  "\") holds a character outside Windows-1252 and cannot be saved. Modify or delete it.");
    EXPECT_EQ(SavedEntries(fixture), kInstalled);
}

// The warning that asks about a standard control hides the main window, and
// leaves it hidden under the register dialog, until the parameters dialog closes.
TEST_F(RegisterWindowTest, MainWindowStaysHiddenUnderTheDialogAfterTheWarning) {
    const WindowHandle listBox = fixture.desktop.AddWindow({.className = "TListBox"});
    WithRegisterDialog(fixture, [&](TRegisterWindow& dialog) {
        dialog.BitBtn3.Click();
        // Set after arming and before the click, as the warning runs inside hook.Click. BitBtn1
        // accepts the class, which is then in the list.
        fixture.toolkit.ScriptModal("WarnMessages", [&](forms::Form& warning) {
            EXPECT_FALSE(form->Visible());
            static_cast<ui::TWarnMessages&>(warning).BitBtn1.Click();
        });
        fixture.hook.Click(listBox);
        // Confirms that the warning did open; without it the checks in its script would be skipped
        // silently.
        EXPECT_EQ(fixture.toolkit.ModalShowings().back(), "WarnMessages");
        EXPECT_EQ(dialog.ListBox1.Items().back(), "TListBox");
        EXPECT_FALSE(form->Visible());
        dialog.BitBtn2.Click();
    });
    EXPECT_TRUE(form->Visible());
}

// Three places are compared after Cancel: the dialog is disarmed, the model still holds the added
// entry, and the file is unchanged.
TEST_F(RegisterWindowTest, CancelKeepsChangesInEffectUntilTheNextOpening) {
    const WindowHandle mailPane = fixture.desktop.AddWindow({.className = "MailPane"});
    WithRegisterDialog(fixture, [&](TRegisterWindow& dialog) {
        dialog.BitBtn3.Click();
        fixture.hook.Click(mailPane);
        dialog.BitBtn3.Click();  // armed again, then cancelled
        dialog.BitBtn2.Click();
    });
    EXPECT_FALSE(fixture.program->Model().operation.registerMode);
    EXPECT_FALSE(fixture.hook.IsHookSet());
    // The program keeps the dialog object after it closes, so its controls can still be read.
    TRegisterWindow& dialog = fixture.program->RegisterWindow();
    EXPECT_TRUE(dialog.BitBtn1.Enabled());
    EXPECT_EQ(dialog.BitBtn3.Caption(), "Find and Register Window...");
    EXPECT_EQ(fixture.program->Model().registeredEntries.back(), "MailPane") << "in effect for captures";
    EXPECT_EQ(SavedEntries(fixture), kInstalled);

    // A new opening loads the file again, which drops the unsaved MailPane.
    WithRegisterDialog(fixture, [](TRegisterWindow& reopened) {
        EXPECT_EQ(reopened.ListBox1.Items(), kInstalled);
        reopened.BitBtn2.Click();
    });
}

TEST_F(RegisterWindowTest, RightClickNeedsAHighlightedEntryThenOpensTheMenuAtThePointer) {
    fixture.desktop.SetCursorPosition({300, 250});
    // For the first right click, which finds nothing highlighted and shows a message in place of
    // the menu.
    fixture.toolkit.AnswerNextMessage(forms::kModalOk);
    WithRegisterDialog(fixture, [&](TRegisterWindow& dialog) {
        dialog.ListBox1.MouseDown(forms::MouseButton::Right);
        EXPECT_TRUE(fixture.toolkit.ShownMenus().empty());
        dialog.ListBox1.ClickItem(1);
        dialog.ListBox1.MouseDown(forms::MouseButton::Right);
        ASSERT_EQ(fixture.toolkit.ShownMenus().size(), 1u);
        EXPECT_EQ(fixture.toolkit.ShownMenus()[0].menu, &dialog.PopupMenu1);
        EXPECT_EQ(fixture.toolkit.ShownMenus()[0].at, (forms::Point{300, 250}));
        dialog.BitBtn2.Click();
    });
    ASSERT_EQ(fixture.toolkit.Messages().size(), 1u);
    EXPECT_EQ(fixture.toolkit.Messages()[0].request.text, "Left click on an item and highlight it first.");
}

// Answers are used in the order the boxes ask, so they are queued just before the menu item that
// needs them. Item 0 of the menu modifies and item 1 deletes the highlighted entry.
TEST_F(RegisterWindowTest, ModifyAndDeleteShowTheStandardEntriesNotesFirst) {
    WithRegisterDialog(fixture, [&](TRegisterWindow& dialog) {
        dialog.ListBox1.ClickItem(1);  // "RichEdit"
        fixture.toolkit.AnswerNextMessage(forms::kModalOk);
        fixture.toolkit.AnswerNextInput(std::nullopt);  // Cancel keeps it
        dialog.PopupMenu1.ChooseItem(0);
        EXPECT_EQ(dialog.ListBox1.Items()[1], "RichEdit");

        fixture.toolkit.AnswerNextMessage(forms::kModalOk);
        fixture.toolkit.AnswerNextMessage(forms::kModalNo);
        dialog.PopupMenu1.ChooseItem(1);
        EXPECT_EQ(dialog.ListBox1.Items()[1], "RichEdit") << "No keeps it";

        dialog.ListBox1.ClickItem(4);  // "Internet Explorer¹" loses its mark
        // The marked entry still counts as standard while it is being changed, so its note comes
        // first.
        fixture.toolkit.AnswerNextMessage(forms::kModalOk);
        fixture.toolkit.AnswerNextInput("Internet Explorer");
        dialog.PopupMenu1.ChooseItem(0);
        EXPECT_EQ(dialog.ListBox1.Items()[4], "Internet Explorer");
        fixture.toolkit.AnswerNextMessage(forms::kModalYes);  // no note now: only the question
        dialog.PopupMenu1.ChooseItem(1);
        // Six entries less the deleted one. RichEdit went through both refusals and is still
        // there.
        EXPECT_EQ(dialog.ListBox1.Items().size(), 5u);
        dialog.BitBtn1.Click();
    });
    // Taken after the dialog has closed, when the full run of boxes is recorded. Input boxes are
    // in the same record as messages.
    const std::vector<std::string> asked = [&] {
        std::vector<std::string> texts;
        for (const forms::AskedMessage& message : fixture.toolkit.Messages()) texts.push_back(message.request.text);
        return texts;
    }();
    const std::string note = std::string(StandardEntryNote("RichEdit"));
    const std::string question = "Do you wish to delete the highlighted registered window?";
    const std::string inputBox = "See help to explain modification requirements.\n";  // with the initial text
    // Seven texts for seven queued answers: two each for changing and deleting RichEdit, two for
    // changing the marked entry, and a single question for deleting it once its mark is gone.
    EXPECT_EQ(asked, (std::vector<std::string>{note, inputBox + "RichEdit", note, question,
                                               std::string(StandardEntryNote("Internet Explorer\u00B9")),
                                               inputBox + "Internet Explorer\u00B9", question}));
    EXPECT_EQ(SavedEntries(fixture), (std::vector<std::string>{"Memo", "RichEdit", "Edit", "Afx:400000:3028",
                                                               "RICHCNTL\u00B2"}));
}

TEST_F(RegisterWindowTest, UnreadableListIsReportedAndKeptAtAnOpening) {
    // Removed after SetUp has started the program, so the list was read once and the opening is
    // what fails. The entries from that earlier reading stay in the dialog.
    std::filesystem::remove(fixture.dataFolder / "regwins.mvd");
    WithRegisterDialog(fixture, [](TRegisterWindow& dialog) {
        EXPECT_EQ(dialog.ListBox1.Items(), kInstalled);
        dialog.BitBtn2.Click();
    });
    ASSERT_EQ(fixture.toolkit.ErrorReports().size(), 1u);
    EXPECT_NE(fixture.toolkit.ErrorReports()[0].find("regwins.mvd"), std::string::npos);
}

// Uses its own fixture, as the file has to go between PrepareDataFolder and Start, which SetUp
// runs together. Nothing was read before, so the list is empty here and not the installed one.
TEST(RegisterWindowStartTest, MissingListAtStartIsReportedOnceAndLeftEmpty) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice"});
    std::filesystem::remove(fixture.dataFolder / "regwins.mvd");
    ui::TForm1& form = fixture.Start();
    EXPECT_TRUE(form.Started());
    EXPECT_TRUE(fixture.program->Model().registeredEntries.empty());
    EXPECT_EQ(fixture.toolkit.ErrorReports().size(), 1u);
}

TEST_F(RegisterWindowTest, HelpOpensItsTopic) {
    WithRegisterDialog(fixture, [&](TRegisterWindow& dialog) {
        // The help window opens over the dialog and is closed again before this call returns, so
        // the register dialog still needs its own Cancel.
        EXPECT_EQ(fixture.HelpTopicOpenedBy([&] { dialog.SpeedButton1.Click(); }), ui::THelp::kRegisterWindowTopic);
        dialog.BitBtn2.Click();
    });
}

}  // namespace
}  // namespace mv::test
