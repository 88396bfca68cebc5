// The help window: each topic shows exactly its own group, every caller opens
// its topic, the version line shows the project's version, OK closes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "program_fixture.h"
#include "ui/help_texts.h"
#include "ui/help_window.h"

namespace mv::test {
namespace {

using ui::THelp;

// What each tab shows: one row per tab, in tab order.
std::vector<std::vector<forms::Control*>> ExpectedGroups(THelp& help) {
    // Tabs 4 and 5 both list picturePanel and versionPanel. A row therefore tells what its own tab
    // shows, but not what every other tab hides.
    return {
        {&help.mainWindowPicture, &help.decryptingText, &help.encryptingText, &help.hotkeysText, &help.returnFootnote},
        {&help.controlWindowText},
        {&help.identificationsHeader, &help.passphraseHeader, &help.gridPicture, &help.identificationsText,
         &help.gridText, &help.passwordText},
        {&help.registeringText, &help.changingEntriesText},
        {&help.picturePanel, &help.versionPanel, &help.warrantyText, &help.licenceText},
        {&help.picturePanel, &help.versionPanel, &help.aboutText},
    };
}

// The tab whose group, and only that, is visible; the OK button always is.
void ExpectOnlyGroupOf(THelp& help, int tab) {
    // Walks the rows of all tabs, not just the wanted one, so a control left over from another tab
    // is caught. An index outside the six rows makes at() throw.
    const auto groups = ExpectedGroups(help);
    const std::vector<forms::Control*>& wanted = groups.at(tab);
    for (const auto& group : groups)
        for (forms::Control* control : group) {
            // Membership in the wanted row decides, not the row being walked. On tab 4 the loop
            // meets picturePanel again in the row of tab 5, and it must still count as visible
            // there.
            const bool shouldShow = std::find(wanted.begin(), wanted.end(), control) != wanted.end();
            EXPECT_EQ(control->Visible(), shouldShow) << control->Name() << " on tab " << tab;
        }
    EXPECT_TRUE(help.contentPanel.Visible());
    EXPECT_TRUE(help.BitBtn2.Visible());
}

// A control's place in the window's client area.
forms::Bounds InWindow(const forms::Control& control) {
    forms::Bounds bounds = control.GetBounds();
    // Adds the offsets of the enclosing controls and stops before the topmost one, the window
    // itself, whose own place must not count. A control at 10 in a panel at 5 gives 15, wherever
    // the window stands.
    for (const forms::Control* parent = control.Parent(); parent && parent->Parent(); parent = parent->Parent()) {
        bounds.left += parent->Left();
        bounds.top += parent->Top();
    }
    return bounds;
}

bool Overlap(const forms::Bounds& a, const forms::Bounds& b) {
    // The comparisons are strict, so controls that merely touch do not overlap: with a from 0 to
    // 10 and b starting at 10, b.left < a.left + a.width is 10 < 10, which is false.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

bool Inside(const forms::Bounds& inner, const forms::Bounds& outer) {
    // Shared edges count as inside, so a control may fill the outer one completely.
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

class HelpWindowTest : public ::testing::Test {
protected:
    HelpWindowTest() {
        // The data folder has to be filled before Start, which reads it.
        fixture.PrepareDataFolder({"alice"});
        fixture.Start();
    }
    THelp& Help() { return fixture.program->Help(); }

    ProgramFixture fixture;
};

TEST_F(HelpWindowTest, EachTabShowsExactlyItsGroupWithNothingOverlapping) {
    THelp& help = Help();
    // Each step jumps at least two tabs, and the tabs that share panels, 4 and 5, are never
    // visited one after the other. Their panels have to be hidden and shown again in between.
    for (int tab : {5, 0, 3, 1, 4, 2}) {
        SCOPED_TRACE(tab);
        help.TabControl1.SelectTab(tab);
        ExpectOnlyGroupOf(help, tab);
        // What the tab shows lies on the content panel, clear of the OK button and of each other.
        std::vector<forms::Control*> shown = ExpectedGroups(help).at(tab);
        // The button is in no group, so it is added here to be measured against the content panel
        // and every shown control.
        shown.push_back(&help.BitBtn2);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(Inside(InWindow(*shown[i]), InWindow(help.contentPanel))) << shown[i]->Name();
            // Starting at i + 1 compares each pair once and keeps a control from being compared
            // with itself, which would count as an overlap.
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(Overlap(InWindow(*shown[i]), InWindow(*shown[j])))
                    << shown[i]->Name() << " and " << shown[j]->Name();
        }
    }
}

TEST_F(HelpWindowTest, EveryCallerOpensItsOwnTopicAfterAboutWasLookedAt) {
    THelp& help = Help();
    std::map<int, int> openedAt;  // caller's tab -> tab shown
    auto lookAndClose = [&](int caller) {
        // The caller is captured by value because the script runs after lookAndClose has returned
        // and its parameter is gone. The other captures live in the test body and outlast the
        // script.
        fixture.toolkit.ScriptModal("Help", [&, caller](forms::Form&) {
            openedAt[caller] = help.TabControl1.TabIndex();
            ExpectOnlyGroupOf(help, caller);
            help.BitBtn2.Click();
        });
    };

    // Leaves the window on a tab that no caller asks for. An opening that kept the last tab would
    // then record 5 instead of the caller's number.
    help.TabControl1.SelectTab(THelp::kAboutTopic);
    lookAndClose(THelp::kMainWindowTopic);
    fixture.program->Form1().SpeedButton5.Click();  // the main window's Help
    for (THelp::Topic caller : {THelp::kControlWindowTopic, THelp::kNamesPassphrasesTopic, THelp::kRegisterWindowTopic}) {
        SCOPED_TRACE(caller);
        help.TabControl1.SelectTab(THelp::kAboutTopic);
        lookAndClose(caller);
        help.ShowTopic(caller);
    }
    // A script that never ran leaves its key out of the map, so this also proves that all four
    // openings took place.
    EXPECT_EQ(openedAt, (std::map<int, int>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(fixture.toolkit.ModalShowings(), std::vector<std::string>(4, "Help"));
}

TEST_F(HelpWindowTest, TheMakersNameDoesNothingAndOkIsTheOnlyWayOut) {
    THelp& help = Help();
    EXPECT_EQ(help.titleBarButtons, forms::TitleBarButtons::None);
    EXPECT_TRUE(help.Topmost());
    EXPECT_EQ(help.Width(), 519);
    EXPECT_EQ(help.Height(), 425);
    EXPECT_EQ(help.GetColor(), forms::SystemButtonFaceColor());
    EXPECT_FALSE(help.BitBtn2.tabStop);
    EXPECT_FALSE(help.TabControl1.tabStop);

    int result = -1;
    // The script runs while ShowTopic holds the window open, so the modal result can be read
    // before and after OK.
    fixture.toolkit.ScriptModal("Help", [&](forms::Form&) {
        help.Label5.Click();
        help.Label5.MouseDown(forms::MouseButton::Left);
        help.Label5.MouseDown(forms::MouseButton::Right);
        EXPECT_EQ(help.GetModalResult(), forms::kModalNone);
        EXPECT_EQ(help.TabControl1.TabIndex(), THelp::kAboutTopic);
        ExpectOnlyGroupOf(help, THelp::kAboutTopic);
        help.BitBtn2.Click();
        result = help.GetModalResult();
    });
    help.ShowTopic(THelp::kAboutTopic);
    EXPECT_EQ(result, forms::kModalOk);
}

TEST_F(HelpWindowTest, TheVersionPanelShowsTheProgramsVersionAndNoOtherMaker) {
    THelp& help = Help();
    char expected[32];
    // Pads each number to three digits: 3, 7 and 0 give "Marrowvane V003.007.000". That is 23
    // characters and the terminator, well within the 32 bytes.
    std::snprintf(expected, sizeof expected, "Marrowvane V%03d.%03d.%03d", MV_VERSION_MAJOR, MV_VERSION_MINOR,
                  MV_VERSION_PATCH);
    EXPECT_EQ(help.versionLine.Caption(), expected);
    EXPECT_NE(help.Label5.Caption().find("Marrowvane"), std::string::npos);
}

TEST(HelpTextsTest, VersionMarkHasThreeNumbersOfThreeDigits) {
    using ui::help_texts::VersionMark;
    EXPECT_EQ(VersionMark("3.7.0"), "V003.007.000");
    EXPECT_EQ(VersionMark("10.20.255"), "V010.020.255");
    EXPECT_EQ(VersionMark("999.0.1"), "V999.000.001");
    // Covers a wrong number of parts, an empty part, a letter, a trailing space, a fourth digit
    // and a sign. 999 is accepted above and 1000 refused here, which fixes the upper limit.
    for (const char* bad : {"", "3.7", "3.7.0.1", "3..0", "3.x.0", "3.7.0 ", "1000.0.0", "-1.0.0", "3.7."}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(VersionMark(bad), std::invalid_argument);
    }
}

}  // namespace
}  // namespace mv::test
