// The parameters dialog: its controls are the live settings, OK writes them,
// Cancel reads them back, and its buttons lead on to the other dialogs.

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "program_fixture.h"
#include "ui/help_window.h"
#include "ui/parameters_dialog.h"

namespace mv::test {
namespace {

using ui::TParameters;

// Opens the dialog from the main window's Control button and runs `use` in it.
void WithParametersDialog(ProgramFixture& fixture, const std::function<void(TParameters&)>& use) {
    // The script is registered before the click because the dialog is modal: its code runs inside
    // Click(), so whatever follows a call to this helper sees the dialog already closed. The cast
    // is unchecked, so the form shown under this name has to be a TParameters.
    fixture.toolkit.ScriptModal("Parameters", [&](forms::Form& dialog) { use(static_cast<TParameters&>(dialog)); });
    fixture.program->Form1().SpeedButton4.Click();
}

TEST(ParametersDialogTest, ShowsTheFileAndOkWritesTheChanges) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice"});
    // Written before Start() so that the program reads these values as it comes up.
    WriteFile(fixture.dataFolder / "prefs.mvd",
              "00011000000000000000000000000099\r\n4\r\ndummy\r\n\r\n400\r\n200\r\n");
    ui::TForm1& form = fixture.Start();
    TParameters& parameters = fixture.program->Parameters();
    EXPECT_TRUE(parameters.CheckBox3.Checked());
    EXPECT_TRUE(parameters.CheckBox2.Checked());
    EXPECT_EQ(parameters.DelayEdit1.Text(), "4");

    WithParametersDialog(fixture, [&](TParameters& dialog) {
        EXPECT_EQ(dialog.Caption(), "Parameters");
        // The box starts checked, so one click clears it, and the setting follows before OK is
        // pressed.
        dialog.CheckBox2.Click();
        EXPECT_FALSE(fixture.program->Model().settings.browserOption) << "in effect at once";
        dialog.DelayEdit1.Type("2");
        EXPECT_EQ(fixture.program->Model().settings.DelaySeconds(), 2);
        dialog.BitBtn1.Click();
    });
    EXPECT_TRUE(form.Visible());
    // Only two things differ from the file above: the fifth flag went from 1 to 0 with CheckBox2,
    // and the second line from 4 to 2. The remaining lines must survive the rewrite as they were.
    EXPECT_EQ(fixture.PreferencesText(), "00010000000000000000000000000099\r\n2\r\ndummy\r\n\r\n400\r\n200\r\n");
}

TEST(ParametersDialogTest, CancelPutsBackTheFileWithTheWindowsPosition) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice"}, 400, 200);
    ui::TForm1& form = fixture.Start();
    // Taken before the drag and the edits, so the last check catches either of them reaching the
    // file.
    const std::string before = fixture.PreferencesText();
    form.BoundsChangedByUser({10, 20, 162, 294});  // dragged away

    WithParametersDialog(fixture, [&](TParameters& dialog) {
        dialog.CheckBox3.Click();
        dialog.DelayEdit1.Type("5");
        dialog.BitBtn2.Click();
    });
    // The dialog had switched the box on and set the delay to 5, so these values show both being
    // undone in the controls as well as in the settings.
    TParameters& parameters = fixture.program->Parameters();
    EXPECT_FALSE(parameters.CheckBox3.Checked());
    EXPECT_FALSE(fixture.program->Model().settings.identificationOption);
    EXPECT_EQ(parameters.DelayEdit1.Text(), "1");
    EXPECT_EQ(fixture.program->Model().settings.DelaySeconds(), 1);
    EXPECT_EQ(form.GetBounds(), (forms::Bounds{400, 200, 162, 294}));
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(fixture.PreferencesText(), before) << "Cancel writes nothing";
}

TEST(ParametersDialogTest, DelayFieldTakesOneDigitUpToFive) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice"});
    fixture.Start();
    forms::NumberEdit& delay = fixture.program->Parameters().DelayEdit1;
    // A reference, so each pass of the loop reads the live value.
    const Settings& settings = fixture.program->Model().settings;
    // The text shown and the delay in force can differ: an empty field and "0" both stay on screen
    // but count as 1 second. Refused input leaves the old text, so "6" after "3" still shows 3,
    // and "45" keeps just its first digit, 4.
    struct Case {
        const char* typed;
        const char* shown;
        int seconds;
    };
    // Each case types over the text the previous one left.
    for (const Case& typing : {Case{"3", "3", 3}, Case{"6", "3", 3}, Case{"a", "3", 3}, Case{"-", "3", 3},
                               Case{"", "", 1}, Case{"0", "0", 1}, Case{"45", "4", 4}, Case{"5", "5", 5}}) {
        delay.Type(typing.typed);
        EXPECT_EQ(delay.Text(), typing.shown) << "typed " << typing.typed;
        EXPECT_EQ(settings.DelaySeconds(), typing.seconds) << "typed " << typing.typed;
    }
}

TEST(ParametersDialogTest, HelpOpensTheControlTopicUnlessAnOperationIsArmed) {
    ProgramFixture fixture;
    fixture.PrepareDataFolder({"alice"});
    fixture.Start();
    TParameters& parameters = fixture.program->Parameters();
    EXPECT_EQ(fixture.HelpTopicOpenedBy([&] { parameters.BitBtn3.Click(); }), ui::THelp::kControlWindowTopic);

    fixture.program->Model().operation.operationArmed = true;
    parameters.BitBtn3.Click();  // nothing scripted: a second opening would fail the test
    // The list covers the whole test, so its single entry is the first click's window.
    EXPECT_EQ(fixture.toolkit.ModalShowings(), std::vector<std::string>{"Help"});
}

}  // namespace
}  // namespace mv::test
