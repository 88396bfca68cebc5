// Arming, blinking, disarming and cancelling operations from the main window.

#include <gtest/gtest.h>

#include "started_program_test.h"
#include "ui/warning_dialog.h"

namespace mv::test {
namespace {

using forms::kNavy;
using forms::kRed;
using forms::kYellow;
using ui::kTitlePanelColor;
using ui::IndicatorMode;
using ui::OperationState;

// Drives the main window on a simulated toolkit, hook and desktop, and checks what an operation
// does to the model, the controls and the mouse hook. A list click or Decrypt arms an operation
// and asks for the hook; the virtual clock then makes the prompt blink, and a reported click, a
// cancel or the removal of the hook brings back the idle look. Comparing the whole OperationState
// also covers the fields that an expectation leaves out, since these take their default values.
class OperationControllerTest : public StartedProgramTest {
protected:
    // The names stand at positions 0, 1 and 2 of the list, so a test can tell the armed name, the
    // hotkeys' name and no selection (-1) apart.
    OperationControllerTest() : StartedProgramTest({"alice", "bob", "carol"}) {}
    // The idle look: list and Decrypt enabled, plain colours, no prompt; the
    // list shows `selected`, the name for the hotkeys, if any.
    void ExpectIdleLook(int selected = -1) {
        EXPECT_TRUE(form->ListBox1.Enabled());
        EXPECT_EQ(form->ListBox1.ItemIndex(), selected);
        EXPECT_EQ(form->ListBox1.GetColor(), forms::SystemWindowColor());
        EXPECT_TRUE(form->SpeedButton1.Enabled());
        EXPECT_FALSE(form->SpeedButton1.GetFont().bold);
        EXPECT_EQ(form->SpeedButton1.GetFont().color, kNavy);
        EXPECT_EQ(form->Panel1.GetColor(), kTitlePanelColor);
        EXPECT_FALSE(form->Image3.Visible());
        // The look alone is not enough: a timer left running would blink again, a hook left
        // installed would report the next click, and the RealTime priority set by arming must not
        // outlast the operation.
        EXPECT_FALSE(form->Timer1.Running());
        EXPECT_FALSE(fixture.hook.IsHookSet());
        EXPECT_EQ(fixture.desktop.CurrentPriority(), Priority::Normal);
    }
};

TEST_F(OperationControllerTest, ClickOnIdentificationArmsEncryption) {
    form->ListBox1.ClickItem(1);
    EXPECT_EQ(fixture.program->Model().operation, (OperationState{.encryptPending = true,
                                               .operationArmed = true,
                                               .decryptRefusal = true,
                                               .selectedPosition = 1,
                                               .indicatorMode = IndicatorMode::Encrypt,
                                               .firstBlinkPhase = true}));
    EXPECT_FALSE(form->ListBox1.Enabled());
    EXPECT_EQ(form->ListBox1.GetColor(), kYellow);
    EXPECT_FALSE(form->SpeedButton1.Enabled());
    EXPECT_TRUE(fixture.hook.IsHookSet());
    // The click to capture lands in another program's window, so the hook has to cover the whole
    // system and not one thread, as TaskHookBtn's does.
    EXPECT_TRUE(fixture.hook.lastSystemWide);
    EXPECT_EQ(fixture.desktop.CurrentPriority(), Priority::RealTime);
    EXPECT_FALSE(form->SysHookBtn.Enabled());
    EXPECT_TRUE(form->RemoveHookBtn.Enabled());

    // Decrypt and the list refuse while armed.
    form->SpeedButton1.Click();
    // Calling the handler directly goes past the disabled button, so the handler itself must
    // refuse a second operation.
    form->SpeedButton1Click();
    form->ListBox1.ClickItem(2);
    EXPECT_EQ(fixture.program->Model().operation.selectedPosition, 1);
    EXPECT_FALSE(fixture.program->Model().operation.decryptPending);
    EXPECT_EQ(fixture.hook.installCount, 1);
}

// A click below the last identification selects none, and a new operation
// waits until the run of a captured one is over: neither arms anything.
TEST_F(OperationControllerTest, NothingArmsFromTheListsEmptyAreaOrWhileARunWaits) {
    form->ListBox1.ClickItem(-1);
    EXPECT_EQ(fixture.program->Model().operation, OperationState{});
    ExpectIdleLook();

    const WindowHandle mail = fixture.desktop.AddWindow({.className = "Edit", .text = "hello"});
    form->ListBox1.ClickItem(0);
    fixture.hook.Click(mail);
    ASSERT_TRUE(form->Timer3.Running());
    // After the counted click the operation is no longer armed but still pending: operationArmed,
    // decryptRefusal and firstBlinkPhase are back at their defaults, while encryptPending and the
    // position wait for Timer3.
    const OperationState waiting{.encryptPending = true, .selectedPosition = 0, .indicatorMode = IndicatorMode::Encrypt};
    // The list and Decrypt are enabled again by now, so the refusal rests on the waiting run and
    // not on the state of the controls. Taking this click would swap alice for carol in a run
    // whose text is already captured.
    form->ListBox1.ClickItem(2);
    EXPECT_EQ(fixture.program->Model().operation, waiting);
    form->SpeedButton1.Click();
    EXPECT_EQ(fixture.program->Model().operation, waiting);
    EXPECT_FALSE(fixture.hook.IsHookSet());
    EXPECT_EQ(fixture.hook.installCount, 1);
    EXPECT_FALSE(form->Timer1.Running());
}

TEST_F(OperationControllerTest, DecryptArmsDecryptionOnce) {
    // Lowered first, so that the later check of Topmost proves that arming raises the window.
    form->SetTopmost(false);
    form->SpeedButton1.Click();
    const OperationState armed{.decryptPending = true,
                               .operationArmed = true,
                               .decryptRefusal = true,
                               .indicatorMode = IndicatorMode::Decrypt,
                               .firstBlinkPhase = true};
    EXPECT_EQ(fixture.program->Model().operation, armed);
    EXPECT_FALSE(form->ListBox1.Enabled());
    EXPECT_EQ(form->ListBox1.GetColor(), kNavy);
    EXPECT_TRUE(form->Topmost());
    EXPECT_TRUE(fixture.hook.IsHookSet());

    // One tick at 400 turns firstBlinkPhase from true to false. Arming anew would set it to true
    // again, so the false below shows that the second call did not restart the prompt.
    fixture.toolkit.Advance(400);
    form->SpeedButton1Click();  // a second Decrypt changes nothing
    EXPECT_EQ(fixture.hook.installCount, 1);
    EXPECT_EQ(fixture.program->Model().operation.firstBlinkPhase, false);
}

// What the prompt shows after each step of the virtual clock; before the
// first tick the encryption's list still shows the clicked identification.
struct PromptStep {
    // Counted from the previous step, not from the start of the prompt.
    int milliseconds;
    bool selected;  // encryption: the identification is selected
    bool bold;      // decryption: the Decrypt caption is bold and yellow
    bool alert;     // title panel red and Image3 shown
};

TEST_F(OperationControllerTest, PromptsBlinkWithAPeriodOf800Milliseconds) {
    // The steps add up to 399, 400, 800, 1200 and 1600 milliseconds. Nothing has changed at 399;
    // the tick at 400 gives the selected or bold half, the one at 800 the alert, and 1200 and 1600
    // repeat them, which makes the period 800. The step of 1 after 399 pins the first tick to
    // exactly 400.
    const std::vector<PromptStep> steps = {
        {399, true, false, false},  {1, true, true, false},  {400, false, false, true},
        {400, true, true, false},   {400, false, false, true},
    };
    for (bool encryption : {true, false}) {
        SCOPED_TRACE(encryption ? "encryption" : "decryption");
        if (encryption)
            form->ListBox1.ClickItem(2);
        else
            form->SpeedButton1.Click();
        for (const PromptStep& step : steps) {
            fixture.toolkit.Advance(step.milliseconds);
            SCOPED_TRACE(fixture.toolkit.Now());
            if (encryption) {
                // An encryption blinks by selecting its name and dropping the selection, 2 and -1
                // in turn; the Decrypt caption plays this part for a decryption.
                EXPECT_EQ(form->ListBox1.ItemIndex(), step.selected ? 2 : -1);
            } else {
                EXPECT_EQ(form->SpeedButton1.GetFont().bold, step.bold);
                EXPECT_EQ(form->SpeedButton1.GetFont().color, step.bold ? kYellow : kNavy);
            }
            EXPECT_EQ(form->Panel1.GetColor(), step.alert ? kRed : kTitlePanelColor);
            EXPECT_EQ(form->Image3.Visible(), step.alert);
        }
        form->SpeedButton2.Click();
    }
}

TEST_F(OperationControllerTest, CancelForgetsTheArmedOperation) {
    // The order matters: the decryption pass expects selectedPosition 0, which the encryption
    // before it left behind.
    for (bool encryption : {true, false}) {
        SCOPED_TRACE(encryption ? "encryption" : "decryption");
        if (encryption)
            form->ListBox1.ClickItem(0);
        else
            form->SpeedButton1.Click();
        fixture.toolkit.Advance(800 * 3 + 400);  // cancelled while the prompt shows its alert
        form->SpeedButton2.Click();
        // The position of the last encryption stays until the next one.
        EXPECT_EQ(fixture.program->Model().operation, (OperationState{.selectedPosition = 0,
                                                   .indicatorMode = encryption ? IndicatorMode::Encrypt : IndicatorMode::Decrypt,
                                                   .firstBlinkPhase = true}));
        ExpectIdleLook();
        fixture.toolkit.Advance(2000);  // and nothing blinks afterwards
        EXPECT_FALSE(form->Image3.Visible());
    }
}

TEST_F(OperationControllerTest, CancelWithNothingArmedLeavesIdle) {
    fixture.program->Model().operation.registerMode = true;
    form->SpeedButton2.Click();
    EXPECT_EQ(fixture.program->Model().operation, OperationState{});
    ExpectIdleLook();
}

TEST_F(OperationControllerTest, DisarmKeepsThePendingOperation) {
    form->ListBox1.ClickItem(2);
    // Removing the hook ends the arming but not the operation: encryptPending and position 2 stay
    // for the run, whereas Cancel clears the pending flag.
    form->RemoveHookBtnClick();
    EXPECT_EQ(fixture.program->Model().operation, (OperationState{.encryptPending = true, .selectedPosition = 2, .indicatorMode = IndicatorMode::Encrypt}));
    ExpectIdleLook();
    EXPECT_TRUE(form->SysHookBtn.Enabled());
    EXPECT_FALSE(form->RemoveHookBtn.Enabled());
    EXPECT_EQ(form->lblMousePos.Caption(), "Hook not set");
}

TEST_F(OperationControllerTest, CountedClickReadsTheClassNameAndDisarms) {
    const WindowHandle notepad = fixture.desktop.AddWindow({.className = "Edit", .text = "hello"});
    fixture.desktop.SetClipboardText("old clipboard");
    form->ListBox1.ClickItem(0);

    // Clicks on the program's own windows are not counted: the hook stays.
    for (forms::Control* own : std::initializer_list<forms::Control*>{form, &form->Panel1, &form->SpeedButton2})
        fixture.hook.Click(own->Handle());
    EXPECT_TRUE(fixture.hook.IsHookSet());
    EXPECT_EQ(form->Edit1.Text(), "");

    fixture.hook.Click(notepad);
    EXPECT_EQ(form->Edit1.Text(), "Edit");
    EXPECT_EQ(fixture.desktop.ClipboardText(), "old clipboard") << "the get-text route leaves the clipboard alone";
    EXPECT_FALSE(fixture.hook.IsHookSet());
    EXPECT_EQ(fixture.program->Model().operation, (OperationState{.encryptPending = true, .selectedPosition = 0, .indicatorMode = IndicatorMode::Encrypt}));
    ExpectIdleLook();

    // The hook is gone: a further click is not reported.
    const WindowHandle other = fixture.desktop.AddWindow({.className = "RichEdit20W"});
    fixture.hook.Click(other);
    EXPECT_EQ(form->Edit1.Text(), "Edit");
}

TEST_F(OperationControllerTest, RefusedHookIsReportedAndTheOperationStaysArmed) {
    fixture.hook.refuseInstall = true;
    // Queued before the click, because the message about the refused hook comes up while the click
    // is handled.
    fixture.toolkit.AnswerNextMessage(forms::kModalOk);
    form->SpeedButton1.Click();
    ASSERT_EQ(fixture.toolkit.Messages().size(), 1u);
    EXPECT_EQ(fixture.toolkit.Messages()[0].request.text, "Could not install mouse hook.  SetWindowsHookEx() failed.");
    // Arming goes on without a hook: no click can be counted, yet the prompt keeps blinking, and
    // Cancel leads back to idle.
    EXPECT_TRUE(fixture.program->Model().operation.operationArmed);
    fixture.toolkit.Advance(800);
    EXPECT_TRUE(form->Timer1.Running());
    form->SpeedButton2.Click();
    ExpectIdleLook();
}

TEST_F(OperationControllerTest, TaskHookWatchesTheProgramsThread) {
    form->TaskHookBtn.Click();
    EXPECT_TRUE(fixture.hook.IsHookSet());
    EXPECT_FALSE(fixture.hook.lastSystemWide);
    EXPECT_EQ(fixture.hook.lastThreadId, fixture.desktop.CurrentThreadId());
    EXPECT_FALSE(form->TaskHookBtn.Enabled());
    form->RemoveHookBtn.Click();
    EXPECT_FALSE(fixture.hook.IsHookSet());
}

// The keys choose the name for the hotkeys and arm nothing; a click still
// arms, and the list shows the hotkeys' name again once the operation is
// cancelled.
TEST_F(OperationControllerTest, ArrowKeysChooseTheHotkeysNameAndOnlyAClickArms) {
    form->ListBox1.SelectItemByKey(2);
    form->ListBox1.SelectItemByKey(1);
    EXPECT_EQ(fixture.program->Model().operation, (OperationState{.hotkeyPosition = 1}));
    ExpectIdleLook(1);
    EXPECT_EQ(fixture.hook.installCount, 0);

    form->ListBox1.ClickItem(2);
    // Two positions are kept side by side: selectedPosition 2 is the name to encrypt for,
    // hotkeyPosition 1 the one chosen by the keys, which the click leaves alone.
    EXPECT_EQ(fixture.program->Model().operation, (OperationState{.encryptPending = true,
                                                                  .operationArmed = true,
                                                                  .decryptRefusal = true,
                                                                  .selectedPosition = 2,
                                                                  .hotkeyPosition = 1,
                                                                  .indicatorMode = IndicatorMode::Encrypt,
                                                                  .firstBlinkPhase = true}));
    EXPECT_TRUE(fixture.hook.IsHookSet());
    fixture.toolkit.Advance(400);
    form->SpeedButton2.Click();
    // Cancel puts the list back to position 1, although the click had moved it to 2; Escape would
    // have made 2 the hotkeys' name.
    ExpectIdleLook(1);
}

// Escape cancels as Cancel does; the name of a cancelled encryption becomes
// the hotkeys' name, a cancelled decryption keeps the one chosen before.
TEST_F(OperationControllerTest, EscapeCancelsAndLeavesTheEncryptionsNameForTheHotkeys) {
    const struct {
        const char* what;
        int chosenByKeys;  // -1: the keys chose none
        int encryptFor;    // -1: a decryption
        // Expected after Escape, in the list and in the model: the encryption's name if there was
        // one, else the keys' choice.
        int hotkeyName;
    } cases[] = {
        {"encryption", -1, 2, 2},
        {"encryption after the keys chose another", 0, 1, 1},
        {"decryption", -1, -1, -1},
        {"decryption after the keys chose a name", 1, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.chosenByKeys != -1) form->ListBox1.SelectItemByKey(c.chosenByKeys);
        if (c.encryptFor != -1)
            form->ListBox1.ClickItem(c.encryptFor);
        else
            form->SpeedButton1.Click();
        fixture.toolkit.Advance(400);  // the prompt shows its alert
        // selectedPosition and indicatorMode are taken from the armed state because they outlive
        // the cancel, and in a decryption the position can come from an earlier case.
        const OperationState armed = fixture.program->Model().operation;
        form->PressEscape();
        EXPECT_EQ(fixture.program->Model().operation, (OperationState{.selectedPosition = armed.selectedPosition,
                                                                      .hotkeyPosition = c.hotkeyName,
                                                                      .indicatorMode = armed.indicatorMode,
                                                                      .firstBlinkPhase = true}));
        ExpectIdleLook(c.hotkeyName);
        fixture.toolkit.Advance(2000);
        ExpectIdleLook(c.hotkeyName);
        // The cases share one program. Without this reset the third case, which expects no name,
        // would find the 1 that the second left.
        fixture.program->Model().operation.hotkeyPosition = -1;
        form->SpeedButton2.Click();
    }
}

// With nothing armed, Escape changes nothing: neither the idle window, nor a
// run that waits for its delay after the counted click.
TEST_F(OperationControllerTest, EscapeWithNothingArmedChangesNothing) {
    form->ListBox1.SelectItemByKey(1);
    const OperationState idle = fixture.program->Model().operation;
    form->PressEscape();
    EXPECT_EQ(fixture.program->Model().operation, idle);
    ExpectIdleLook(1);

    form->ListBox1.ClickItem(0);
    fixture.hook.Click(fixture.desktop.AddWindow({.className = "Edit", .text = "hello"}));
    ASSERT_TRUE(form->Timer3.Running());
    const OperationState waiting = fixture.program->Model().operation;
    // The hook and the arming are gone here, so Escape finds nothing to cancel and must neither
    // drop the pending encryption nor stop Timer3.
    form->PressEscape();
    EXPECT_EQ(fixture.program->Model().operation, waiting);
    EXPECT_TRUE(form->Timer3.Running());
}

TEST_F(OperationControllerTest, WarningModeRestacksOnceAndStops) {
    form->SetTopmost(false);
    fixture.program->Model().operation.indicatorMode = IndicatorMode::Warning;
    form->Timer1.Start(ui::kIndicatorInterval);
    const std::size_t placedBefore = fixture.toolkit.TopmostPlacements().size();
    fixture.toolkit.Advance(400);
    EXPECT_TRUE(form->Topmost());
    EXPECT_TRUE(fixture.program->WarnMessages().Topmost());
    EXPECT_FALSE(form->Timer1.Running());
    // The warning ends on top of the other two: each placed in the topmost band after the one before.
    fixture.toolkit.Advance(2000);
    const std::vector<std::string>& placed = fixture.toolkit.TopmostPlacements();
    EXPECT_EQ(std::vector<std::string>(placed.begin() + static_cast<std::ptrdiff_t>(placedBefore), placed.end()),
              (std::vector<std::string>{"Form1", "RegisterWindow", "WarnMessages"}));
}

}  // namespace
}  // namespace mv::test
