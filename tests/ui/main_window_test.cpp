// Start-up, the first activation, the main window's own buttons and quitting.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "common/file_io.h"
#include "program_fixture.h"
#include "store/passphrase_store.h"
#include "ui/help_window.h"
#include "ui/parameters_dialog.h"
#include "ui/setup_dialog.h"
#include "ui/register_dialog.h"

namespace mv::test {
namespace {

using ui::TForm1;

TEST(MainWindowTest, StartsWithTheWindowsInOrderAndTheStoreListed) {
    ProgramFixture fixture;
    TForm1& form = fixture.StartWith({"alice", "", "carol"}, 500, 77);

    EXPECT_EQ(form.GetBounds(), (forms::Bounds{500, 77, 162, 294}));
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(form.Topmost());
    EXPECT_TRUE(form.borderless);
    EXPECT_TRUE(form.fixedSize);
    EXPECT_EQ(form.ListBox1.Items(), (std::vector<std::string>{"alice", "carol"}));
    EXPECT_EQ(form.ListBox2.values, (std::vector<SecretText>{"passphrase of alice", "passphrase of carol"}));
    EXPECT_EQ(form.Panel1.Caption(), "Marrowvane" + std::string(32, ' '));
    EXPECT_FALSE(form.Panel3.Visible());
    EXPECT_FALSE(form.Timer1.Running() || form.Timer2.Running() || form.Timer3.Running());
    ASSERT_EQ(fixture.toolkit.ShownTrayIcons().size(), 1u);
    EXPECT_EQ(fixture.toolkit.ShownTrayIcons()[0], &form.RxTrayIcon1);
    EXPECT_TRUE(fixture.toolkit.Messages().empty());
    EXPECT_TRUE(fixture.toolkit.ErrorReports().empty());
    // The registered windows are loaded when their dialog is created.
    EXPECT_EQ(fixture.program->Model().registeredEntries.size(), 6u);
}

TEST(MainWindowTest, StartUpScrubsWorkingFilesLeftByAnInterruptedRun) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice"});
    // Both files are in place before Start, since the scrubbing under test happens during
    // start-up.
    WriteFile(fixture.dataFolder / "source.mvd", "the plain text of a killed run");
    WriteFile(fixture.dataFolder / "encrypted.mvd", "its ciphertext");
    fixture.Start();
    // A size of zero is all that is asked, so the test holds whether start-up empties the files or
    // deletes them.
    EXPECT_EQ(FileSizeOrZero(fixture.dataFolder / "source.mvd"), 0u);
    EXPECT_EQ(FileSizeOrZero(fixture.dataFolder / "encrypted.mvd"), 0u);
}

TEST(MainWindowTest, FirstActivationLoadsOnce) {
    ProgramFixture fixture;
    TForm1& form = fixture.StartWith({"alice"});
    ASSERT_TRUE(form.Started());

    // A store changed behind the program's back is not read at later activations.
    PassphraseTable other;
    // The replacement is written to the same folder with the same key, so it could be read. If a
    // later activation loaded the store again, the list would show mallory in place of alice.
    other.SetCell(1, kIdentificationColumn, "mallory");
    other.SetCell(1, kPassphraseColumn, "another passphrase");
    PassphraseStore(fixture.dataFolder.path(), kTestStoreKey).SaveGrid(other);
    // Hiding and showing the window brings about another activation.
    form.Hide();
    form.Show();
    EXPECT_EQ(form.ListBox1.Items(), std::vector<std::string>{"alice"});
}

TEST(MainWindowTest, MissingPreferencesKeepTheDefaultsSilently) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice"});
    // Only the preferences go. The store stays, so the list must still fill while the window takes
    // its default place at 321, 131.
    std::filesystem::remove(fixture.dataFolder / "prefs.mvd");
    TForm1& form = fixture.Start();
    EXPECT_TRUE(form.Started());
    EXPECT_EQ(form.GetBounds(), (forms::Bounds{321, 131, 162, 294}));
    EXPECT_EQ(form.ListBox1.Items(), std::vector<std::string>{"alice"});
    EXPECT_TRUE(fixture.toolkit.ErrorReports().empty());
}

// A desktop where clicks on other programs cannot be seen is told once, not
// at every later showing; the program starts as ever.
TEST(MainWindowTest, TheStartNoticeIsToldOnceWhenTheMainWindowFirstShows) {
    ProgramFixture fixture;
    fixture.startNotice = "Marrowvane runs on Wayland here.";
    fixture.toolkit.AnswerNextMessage(forms::kModalOk);
    TForm1& form = fixture.StartWith({"alice"});
    form.Hide();
    form.Show();
    ASSERT_EQ(fixture.toolkit.Messages().size(), 1u);
    EXPECT_EQ(fixture.toolkit.Messages()[0].request.text, "Marrowvane runs on Wayland here.");
    EXPECT_EQ(fixture.toolkit.Messages()[0].request.icon, forms::MessageIcon::Information);
    EXPECT_EQ(form.ListBox1.Items(), std::vector<std::string>{"alice"});

    ProgramFixture onX11;
    onX11.StartWith({"alice"});
    EXPECT_TRUE(onX11.toolkit.Messages().empty());
}

// A damaged preferences file is reported once and keeps nobody from the
// store; what it cannot give keeps its default, the window's place included.
TEST(MainWindowTest, DamagedPreferencesAreReportedOnceAndTheStoreStillShows) {
    // In the first and third cases the first line is intact and the plus button is taken from it,
    // although later lines are bad or absent. The empty file gives nothing, so the button stays
    // up.
    const struct {
        const char* what;
        std::string text;
        bool plusButtonDown;
    } cases[] = {
        {"line 6 not a number", "00100\r\n3\r\ndummy\r\n\r\n500\r\nsix\r\n", true},
        {"an empty file", "", false},
        {"a short file", "00100\r\n3\r\n", true},
    };
    for (const auto& c : cases) {
        ProgramFixture fixture;
        fixture.PrepareDataFolder({"alice", "bob"}, 400, 200);
        WriteFile(fixture.dataFolder / "prefs.mvd", c.text);
        TForm1& form = fixture.Start();
        EXPECT_TRUE(form.Started()) << c.what;
        EXPECT_EQ(form.ListBox1.Items(), (std::vector<std::string>{"alice", "bob"})) << c.what;
        EXPECT_EQ(form.GetBounds(), (forms::Bounds{321, 131, 162, 294})) << c.what;
        EXPECT_EQ(form.SpeedButton10.Down(), c.plusButtonDown) << c.what;
        // A second activation, after which the count of reports must still be one.
        form.Hide();
        form.Show();
        ASSERT_EQ(fixture.toolkit.ErrorReports().size(), 1u) << c.what;
        EXPECT_NE(fixture.toolkit.ErrorReports()[0].find("prefs.mvd is damaged"), std::string::npos) << c.what;
    }
}

TEST(MainWindowTest, APlaceOffEveryMonitorComesBackOntoTheNearestOne) {
    // The window is 162 by 294, so on the primary monitor its left may be at most 1280 - 162 =
    // 1118 and its top at most 984 - 294 = 690. With the second monitor the right edge is 2304,
    // which gives 2142. A top of 300 fits there and is kept, and 1500, 100 lies wholly on the
    // second monitor and does not move.
    const forms::Bounds primary{0, 0, 1280, 984};
    const forms::Bounds right{1280, 0, 1024, 768};
    const struct {
        std::vector<forms::Bounds> monitors;
        int left, top;
        forms::Point placed;
    } cases[] = {
        {{primary}, -5000, -5000, {0, 0}},
        {{primary}, 1270, 975, {1118, 690}},  // a corner of 10 by 9 pixels in sight
        {{primary, right}, 5000, 300, {2142, 300}},
        {{primary, right}, 1500, 100, {1500, 100}},
    };
    for (const auto& c : cases) {
        ProgramFixture fixture;
        // The monitors have to be set before the program starts, because the saved place is
        // corrected during start-up.
        fixture.toolkit.monitorWorkAreas = c.monitors;
        TForm1& form = fixture.StartWith({"alice"}, c.left, c.top);
        EXPECT_EQ((forms::Point{form.Left(), form.Top()}), c.placed) << c.left << ", " << c.top;
        EXPECT_TRUE(fixture.toolkit.ErrorReports().empty());
    }
}

// A store of a thousand identifications starts as fast as one of two: the
// list and the setup grid each take the whole store in one change, which a
// window redraws once, not once per row.
TEST(MainWindowTest, TheStoreIsShownInAsManyStepsWhateverItsSize) {
    // Starts a whole program with a store of the given size and returns how often the contents of
    // the main list and of the setup grid changed.
    const auto changesAtStart = [](std::size_t storeSize) {
        std::vector<std::string> identifications;
        for (std::size_t i = 0; i < storeSize; ++i) identifications.push_back("correspondent " + std::to_string(i));
        ProgramFixture fixture;
        TForm1& form = fixture.StartWith(identifications);
        EXPECT_EQ(form.ListBox1.Items().size(), storeSize);
        return std::pair{fixture.toolkit.ContentChanges(form.ListBox1),
                         fixture.toolkit.ContentChanges(fixture.program->Passphrase().StringGrid1)};
    };
    // The two counts are compared with each other and not with a fixed number, so start-up may
    // gain a step. Filling row by row would make them differ by hundreds.
    EXPECT_EQ(changesAtStart(300), changesAtStart(2));
}

TEST(MainWindowTest, MissingStoreIsReportedAndTriedAgainAtTheNextActivation) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice"});
    // The store is renamed, not deleted, so that the same file can be put back for the second
    // attempt.
    std::filesystem::rename(fixture.dataFolder / "sgnypt.mvd", fixture.dataFolder / "kept.mvd");
    TForm1& form = fixture.Start();
    // Started stays false after a failed load, and the next activation tries again. Were it set
    // here, the store put back below would not be read.
    EXPECT_FALSE(form.Started());
    ASSERT_EQ(fixture.toolkit.ErrorReports().size(), 1u);
    EXPECT_NE(fixture.toolkit.ErrorReports()[0].find("sgnypt.mvd"), std::string::npos);

    std::filesystem::rename(fixture.dataFolder / "kept.mvd", fixture.dataFolder / "sgnypt.mvd");
    form.Hide();
    form.Show();
    EXPECT_TRUE(form.Started());
    EXPECT_EQ(form.ListBox1.Items(), std::vector<std::string>{"alice"});
}

TEST(MainWindowTest, SecondInstanceShowsTheMessageAndEnds) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice"});
    // The test takes the instance name itself before Start, so the program finds it in use.
    ASSERT_TRUE(fixture.desktop.AcquireSingleInstance("marrowvane"));  // the first instance runs
    WriteFile(fixture.dataFolder / "source.mvd", "the first instance's operation");
    // The answer is queued first because the message appears within Start, before the test gets
    // control back.
    fixture.toolkit.AnswerNextMessage(forms::kModalOk);
    TForm1& form = fixture.Start();
    // Start-up normally scrubs this file. Its text surviving shows that a second instance gives up
    // before the scrubbing, which would otherwise destroy the running operation's data.
    EXPECT_EQ(ReadFile(fixture.dataFolder / "source.mvd"), "the first instance's operation") << "left alone";
    ASSERT_EQ(fixture.toolkit.Messages().size(), 1u);
    EXPECT_EQ(fixture.toolkit.Messages()[0].request.text,
              "You can only have one instance of [MARROWVANE] running at one time.");
    EXPECT_TRUE(fixture.toolkit.Terminated());
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.Started());
}

// Quit, and the system's close request (Alt+F4) which acts as Quit.
TEST(MainWindowTest, QuitSavesPositionAndPlusButton) {
    const std::function<void(TForm1&)> quits[] = {
        [](TForm1& form) { form.SpeedButton3.Click(); },
        [](TForm1& form) { form.RequestClose(); },
    };
    for (const auto& quit : quits) {
        ProgramFixture fixture;
        TForm1& form = fixture.StartWith({"alice"}, 400, 200);
        form.SpeedButton10.Click();  // the plus button saves at once
        EXPECT_TRUE(form.SpeedButton10.Down());
        Settings saved;
        EXPECT_FALSE(saved.ApplyPreferencesText(fixture.PreferencesText(), "prefs.mvd").Found());
        EXPECT_TRUE(saved.plusButtonDown);

        form.Panel1.MouseDown(forms::MouseButton::Right);
        EXPECT_EQ(fixture.toolkit.MoveRequests(), 1);
        form.BoundsChangedByUser({612, 48, 162, 294});  // where the drag ended
        quit(form);
        EXPECT_TRUE(fixture.toolkit.Terminated());
        EXPECT_FALSE(form.Visible());
        EXPECT_TRUE(form.captureList.empty());
        EXPECT_FALSE(saved.ApplyPreferencesText(fixture.PreferencesText(), "prefs.mvd").Found());
        EXPECT_EQ(saved.windowLeft, 612);
        EXPECT_EQ(saved.windowTop, 48);
        EXPECT_TRUE(saved.plusButtonDown);
    }
}

TEST(MainWindowTest, TrayQuitEndsWithoutSaving) {
    ProgramFixture fixture;
    TForm1& form = fixture.StartWith({"alice"}, 400, 200);
    const std::string before = fixture.PreferencesText();
    form.SetPosition(10, 10);
    form.SpeedButton1.Click();  // even while an operation is armed
    form.RxTrayIcon1.menu.ChooseItem(1);  // Quit
    EXPECT_TRUE(fixture.toolkit.Terminated());
    EXPECT_EQ(fixture.PreferencesText(), before);
}

TEST(MainWindowTest, OwnButtonsDoNothingWhileArmed) {
    ProgramFixture fixture;
    TForm1& form = fixture.StartWith({"alice"});
    const std::string before = fixture.PreferencesText();
    form.ListBox1.ClickItem(0);
    // No modal form is scripted: opening one would fail the test.
    for (forms::SpeedButton* button :
         {&form.SpeedButton4, &form.SpeedButton5, &form.SpeedButton8, &form.SpeedButton3, &form.SpeedButton7})
        button->Click();
    form.RequestClose();  // Alt+F4
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(fixture.toolkit.Terminated());
    EXPECT_TRUE(fixture.toolkit.ModalShowings().empty());
    EXPECT_EQ(fixture.PreferencesText(), before);
}

TEST(MainWindowTest, ControlHelpAndHideOpenTheirWindows) {
    ProgramFixture fixture;
    TForm1& form = fixture.StartWith({"alice"});

    // Has to be recorded inside the script: by the time the click returns, the dialog has closed
    // and the main window is visible again.
    bool mainHiddenMeanwhile = false;
    fixture.toolkit.ScriptModal("Parameters", [&](forms::Form& dialog) {
        mainHiddenMeanwhile = !form.Visible();
        static_cast<ui::TParameters&>(dialog).BitBtn1.Click();
    });
    form.SpeedButton4.Click();
    EXPECT_TRUE(mainHiddenMeanwhile);
    EXPECT_TRUE(form.Visible());  // the dialog shows it again as it closes

    // Puts the help window on another tab first, so that topic 0 can only come from the button.
    fixture.program->Help().TabControl1.SetTabIndex(3);
    EXPECT_EQ(fixture.HelpTopicOpenedBy([&] { form.SpeedButton5.Click(); }), ui::THelp::kMainWindowTopic);
    EXPECT_EQ(fixture.toolkit.ModalShowings(), (std::vector<std::string>{"Parameters", "Help"}));

    // Hiding keeps the program running, and a click on the tray icon brings the window back with
    // its list intact.
    form.SpeedButton8.Click();
    EXPECT_FALSE(form.Visible());
    form.RxTrayIcon1.Click();
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.ListBox1.Items(), std::vector<std::string>{"alice"});
}

// Without a notification area the hidden window could not be had back: the
// hide button says so, once, and leaves it in view.
TEST(MainWindowTest, WithoutANotificationAreaHideLeavesTheWindowInView) {
    ProgramFixture fixture;
    fixture.toolkit.notificationAreaRuns = false;
    TForm1& form = fixture.StartWith({"alice"});
    fixture.toolkit.AnswerNextMessage(forms::kModalOk);
    for (int press = 0; press < 2; ++press) {
        form.SpeedButton8.Click();
        EXPECT_TRUE(form.Visible());
    }
    ASSERT_EQ(fixture.toolkit.Messages().size(), 1u) << "said once";
    EXPECT_NE(fixture.toolkit.Messages()[0].request.text.find("No notification area shows"), std::string::npos)
        << fixture.toolkit.Messages()[0].request.text;
}

TEST(MainWindowTest, RepeatedQuitRequestsEndOnce) {
    ProgramFixture fixture;
    TForm1& form = fixture.StartWith({"alice"});
    int closings = 0;
    form.OnClose = [&] { ++closings; };
    form.SpeedButton3Click();
    // The first request has already saved. With the file gone, a second save would create it
    // again, which the last check on the file would notice.
    std::filesystem::remove(fixture.dataFolder / "prefs.mvd");
    form.SpeedButton7Click();  // the display's OK may ask again
    form.SpeedButton3Click();
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(fixture.toolkit.Terminated());
    EXPECT_FALSE(std::filesystem::exists(fixture.dataFolder / "prefs.mvd"));  // saved once, not again
    fixture.program.reset();  // the forms are destroyed once, without the lists
}

TEST(MainWindowTest, DestructionRemovesTheHook) {
    ProgramFixture fixture;
    TForm1& form = fixture.StartWith({"alice"});
    form.SpeedButton1.Click();
    form.RxTrayIcon1.menu.ChooseItem(1);  // Quit
    ASSERT_TRUE(fixture.hook.IsHookSet());
    fixture.program.reset();
    EXPECT_FALSE(fixture.hook.IsHookSet());
}

std::vector<std::string> TabOrderNames(const TForm1& form) {
    // Names instead of pointers make a failed comparison readable.
    std::vector<std::string> names;
    for (const forms::Control* stop : form.TabOrder()) names.push_back(stop->Name());
    return names;
}

// Tab reaches the list and the buttons in sight, from the title panel down,
// never a control kept outside the visible area; while the password panel
// covers the window, only the panel's field and button and the title panel's
// buttons.
TEST(MainWindowTest, TabReachesTheListAndTheButtonsInSightOnly) {
    // The comparison includes the order: the title panel's three buttons come first, then the rest
    // from the top down.
    const std::vector<std::string> inSight = {"SpeedButton10", "SpeedButton8", "SpeedButton7",
                                              "SpeedButton1",  "SpeedButton2", "ListBox1",
                                              "SpeedButton4",  "SpeedButton5", "SpeedButton3"};
    ProgramFixture fixture;
    TForm1& form = fixture.StartWith({"alice"});
    EXPECT_EQ(TabOrderNames(form), inSight);

    ProgramFixture locked;
    TForm1& covered = locked.StartWith({"alice"}, 400, 200, /*locked=*/true);
    EXPECT_EQ(TabOrderNames(covered),
              (std::vector<std::string>{"umEdit2", "SpeedButton6", "SpeedButton10", "SpeedButton8", "SpeedButton7"}));
    covered.umEdit2.Type("open sesame");
    // The right password must restore the full order, not just uncover the window.
    covered.umEdit2.PressEnter();
    EXPECT_EQ(TabOrderNames(covered), inSight);
}

// Screen readers read a name for every button, a glyph alone included.
TEST(MainWindowTest, EveryPaintedButtonHasAnAccessibleName) {
    ProgramFixture fixture;
    TForm1& form = fixture.StartWith({"alice"});
    // The list serves as the queue of a walk through the whole control tree: each control appends
    // its children and is never visited twice. The loop uses an index because insert may move the
    // elements, while the reference to the control stays valid, since it refers to the control and
    // not to the list's element.
    std::vector<const forms::Control*> controls = {&form};
    int buttons = 0;
    for (std::size_t next = 0; next < controls.size(); ++next) {
        const forms::Control& control = *controls[next];
        controls.insert(controls.end(), control.Children().begin(), control.Children().end());
        if (const auto* button = dynamic_cast<const forms::SpeedButton*>(&control)) {
            ++buttons;
            EXPECT_NE(button->AccessibleName(), "") << button->Name();
        }
    }
    // Guards against a walk that misses buttons and so passes without checking them. Nine are the
    // eight in sight and SpeedButton6 on the password panel.
    EXPECT_EQ(buttons, 9);
}

TEST(MainWindowTest, PasswordPanelCoversTheWindowUntilThePasswordIsRight) {
    ProgramFixture fixture;
    TForm1& form = fixture.StartWith({"alice"}, 400, 200, /*locked=*/true);
    EXPECT_TRUE(form.Panel3.Visible());
    EXPECT_EQ(form.Panel3.Left(), 4);
    EXPECT_EQ(form.Panel3.Top(), 21);
    EXPECT_TRUE(form.umEdit2.Focused());

    // One character more than the password, so a comparison that looked only at the beginning
    // would wrongly let it through.
    form.umEdit2.Type("open sesame!");
    fixture.toolkit.AnswerNextMessage(forms::kModalOk);
    form.SpeedButton6.Click();
    EXPECT_EQ(fixture.toolkit.Messages().back().request.text, "Incorrect password!");
    EXPECT_TRUE(form.Panel3.Visible());
    // A refused password stays in the field for correction. The next Type has to replace it, or
    // the field would not hold the right password alone.
    EXPECT_EQ(form.umEdit2.Text(), "open sesame!");

    form.umEdit2.Type("open sesame");
    form.umEdit2.PressEnter();  // Enter compares as the button does
    EXPECT_FALSE(form.Panel3.Visible());
    // The window is 162 wide, so a left of 180 puts the panel beyond its right edge, out of sight
    // as well as hidden.
    EXPECT_EQ(form.Panel3.Left(), 180);
}

}  // namespace
}  // namespace mv::test
