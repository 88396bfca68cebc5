// The operation flow from the user's clicks: capture, the run, write-back,
// the display window and the warnings, on the simulated desktop.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_io.h"
#include "common/windows1252.h"
#include "ops/operations.h"
#include "operation_flow_fixture.h"
#include "ui/display_window.h"
#include "ui/parameters_dialog.h"
#include "ui/setup_dialog.h"
#include "ui/register_dialog.h"
#include "ui/warning_dialog.h"

namespace mv::test {
namespace {

using ui::IndicatorMode;
using ui::TForm1;
using ui::TMVDisplay;
using ui::TParameters;
using ui::TWarnMessages;

// Every capture method, encrypting and then decrypting what it wrote, with
// the plus button up (the program ends after each run) and down (it stays).
struct RouteCase {
    const char* what;
    // A registered class name, of which Mail is enough to match the class MailWindow. A trailing
    // sign picks the route when the window gives no text: ~ pastes the block back, superscript two
    // sets it as text, and no sign leaves it to the display window.
    std::string entry;
    bool answersNoText;
    CaptureMethod method;
    bool blockGoesBack;  // else it is shown in the display window
};
// By its name: printed as raw bytes, the case's pointers can hold a bracket that
// breaks CTest's reading of the test list.
void PrintTo(const RouteCase& c, std::ostream* out) { *out << c.what; }

// The four cases run with the plus button up and down, eight tests in all; the bool of the
// parameter is the button.
class RouteTest : public OperationFlowTest, public testing::WithParamInterface<std::tuple<RouteCase, bool>> {};

TEST_P(RouteTest, EncryptsAndDecryptsByTheRouteOfTheCaptureMethod) {
    const auto& [c, plusDown] = GetParam();
    SetEntries({c.entry});
    SetPlusButton(plusDown);
    const WindowHandle mail = AddMailWindow("MailWindow", kMail, c.answersNoText);
    // Scripted before the run, since the display window opens while the clock advances inside
    // EncryptFor. A route that writes back gets no script, as no display is expected.
    if (!c.blockGoesBack) ExpectDisplay();

    EncryptFor(mail);
    EXPECT_EQ(form->LastCaptureMethod(), c.method);
    const std::string block = c.blockGoesBack ? Text(mail) : displayed.at(0);
    EXPECT_EQ(block.substr(0, 32), "*** Begin Marrowvane Message ***");
    if (!c.blockGoesBack) {
        EXPECT_EQ(Text(mail), kMail);
    }
    EXPECT_EQ(fixture.toolkit.Terminated(), !plusDown);
    EXPECT_TRUE(WorkingFilesEmpty());
    EXPECT_FALSE(fixture.desktop.Confinement());
    EXPECT_FALSE(fixture.program->Model().operation.encryptPending);
    // With the button up the program has ended by now, so there is nothing left to decrypt with.
    if (!plusDown) return;

    // On the Keystrokes route the window still holds the plain text, so the block is put in by
    // hand; on the others this changes nothing.
    fixture.desktop.Window(mail).text = block;
    ExpectDisplay();
    DecryptFrom(mail);
    // displayed keeps growing: the Keystrokes route has already shown its block there, so the
    // decrypted text is its second entry.
    ASSERT_EQ(displayed.size(), c.blockGoesBack ? 1u : 2u);
    // The displayed text ends in a line end even though kMail does not.
    EXPECT_EQ(displayed.back(), kMail + "\r\n");
    EXPECT_FALSE(fixture.toolkit.Terminated());
    EXPECT_TRUE(WorkingFilesEmpty());
    EXPECT_TRUE(form->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Routes, RouteTest,
    testing::Combine(testing::Values(RouteCase{"GetText", "Mail", false, CaptureMethod::GetText, true},
                                     RouteCase{"Keystrokes", "Mail", true, CaptureMethod::Keystrokes, false},
                                     RouteCase{"Paste", "Mail~", true, CaptureMethod::KeystrokesPaste, true},
                                     RouteCase{"SetTextAlways", "Mail\u00B2", true, CaptureMethod::SetTextAlways, true}),
                     testing::Bool()),
    [](const auto& param) {
        return std::string(std::get<0>(param.param).what) + (std::get<1>(param.param) ? "PlusDown" : "PlusUp");
    });

// "Add 'Identification' to message." names, in the block's begin line, the
// identification the encryption was armed with.
TEST_F(OperationFlowTest, IdentificationOptionNamesTheArmedIdentification) {
    SetPlusButton(true);
    TParameters& parameters = fixture.program->Parameters();
    for (const bool named : {true, false}) {
        if (parameters.CheckBox3.Checked() != named) parameters.CheckBox3.Click();
        const WindowHandle mail = AddMailWindow("Edit", kMail);
        EncryptFor(mail);
        EXPECT_EQ(SplitLines(Text(mail)).at(0),
                  named ? "*** Begin Marrowvane Message ***    bob" : "*** Begin Marrowvane Message ***");
    }
}

// The run comes one operation delay after a get-text capture, two after a
// keystroke capture, whose copy the window makes in its own time.
TEST_F(OperationFlowTest, RunComesOneDelayAfterGetTextAndTwoAfterKeystrokes) {
    SetPlusButton(true);
    fixture.program->Model().settings.delayText = "2";
    const struct {
        const char* entry;
        bool answersNoText;
        int runAfter;
    } cases[] = {{"Mail", false, 2000}, {"Mail\u00B2", false, 2000}, {"Mail", true, 4000}, {"Mail~", true, 4000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + (c.answersNoText ? " by keystrokes" : " by get-text"));
        SetEntries({c.entry});
        const WindowHandle mail = AddMailWindow("MailWindow", kMail, c.answersNoText);
        if (std::string(c.entry) == "Mail" && c.answersNoText) ExpectDisplay();
        form->ListBox1.ClickItem(1);
        fixture.hook.Click(mail);
        fixture.toolkit.Advance(c.runAfter - 1);
        EXPECT_TRUE(fixture.program->Model().operation.encryptPending) << "the run came early";
        fixture.toolkit.Advance(1);
        EXPECT_FALSE(fixture.program->Model().operation.encryptPending) << "the run did not come";
        fixture.toolkit.Advance(10000);
    }
}

TEST_F(OperationFlowTest, AolFrameSendsPastedBlocksToTheDisplay) {
    SetEntries({"Mail\u00B9"});
    // This window is neither clicked nor focused, just present on the desktop. The captured text
    // is still encrypted, but the block goes to the display and the mail window keeps its plain
    // text.
    fixture.desktop.AddWindow({.className = "AOL Frame25"});
    const WindowHandle mail = AddMailWindow("MailWindow", kMail, true);
    ExpectDisplay();
    EncryptFor(mail);
    EXPECT_EQ(Text(mail), kMail);
    ASSERT_EQ(displayed.size(), 1u);
}

TEST_F(OperationFlowTest, WindowThatRefusesTheBlockHasItShownInstead) {
    const WindowHandle mail = AddMailWindow("Edit", kMail);
    // The window can be read but not written. The block must then reach the user through the
    // display, while the plain text stays in place.
    fixture.desktop.Window(mail).refusesSetText = true;
    ExpectDisplay();
    EncryptFor(mail);
    EXPECT_EQ(Text(mail), kMail);
    ASSERT_EQ(displayed.size(), 1u);
    EXPECT_EQ(displayed[0].substr(0, 32), "*** Begin Marrowvane Message ***");
}

TEST_F(OperationFlowTest, WarningsSayWhatWentWrongAndWhetherTheProgramEnds) {
    const WindowHandle unknown = AddMailWindow("Notepad", kMail);
    const WindowHandle silent = fixture.desktop.AddWindow({.className = "Edit", .text = "x", .ignoresKeys = true, .answersNoText = true});
    const WindowHandle plain = fixture.desktop.AddWindow({.className = "Edit", .text = kMail});
    const WindowHandle huge = fixture.desktop.AddWindow({.className = "Edit", .text = std::string(19501, 'x')});
    const WindowHandle unreadable =
        fixture.desktop.AddWindow({.className = "Edit", .text = kMail, .cannotBeReadWhole = true});

    struct Case {
        WindowHandle window;
        bool encrypt;
        const char* text;
    };
    const Case cases[] = {
        {unknown, true,
         "Text in the clicked object is not accessible, or the window type is not known.\r\n"
         "If a valid text window was clicked, go to the 'Control' and 'Parameters' area\r\n"
         "and click 'Register A Non-Standard Window'."},
        {silent, false, "No data was captured. Please try again."},
        {huge, true, "Message text can not exceed aproximately 19500 characters!"},
        {plain, false,
         "The data in the clicked window is not recognized as being Marrowvane encrypted\r\n"
         "data or the header, version, and/or trailer records are not correct."},
        {unreadable, true, "The text in the clicked window could not be read whole.\r\nNothing was changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        warnings.clear();
        fixture.desktop.Focus(c.window);
        ExpectWarning();
        if (c.encrypt) {
            EncryptFor(c.window);
        } else {
            DecryptFrom(c.window);
        }
        EXPECT_EQ(warnings, std::vector<std::string>{c.text});
        EXPECT_FALSE(fixture.toolkit.Terminated()) << "these warnings never end the program";
        EXPECT_FALSE(fixture.program->Model().operation.encryptPending || fixture.program->Model().operation.decryptPending);
        EXPECT_TRUE(form->Visible());
        EXPECT_FALSE(fixture.desktop.Confinement());
    }
    EXPECT_EQ(Text(unreadable), kMail);
}

// Far longer than the message limit counts, since line breaks do not count:
// the whole text is encrypted, its block (longer still) goes back whole, and
// Decrypt reads all of it.
TEST_F(OperationFlowTest, LongTextIsEncryptedWholeAndItsBlockDecrypts) {
    SetPlusButton(true);
    std::string text;
    for (int line = 0; line < 17000; ++line) text += "x\r\n";
    text += "the last line";
    const WindowHandle mail = AddMailWindow("Edit", text);
    EncryptFor(mail);
    ASSERT_GT(Text(mail).size(), 65536u);
    EXPECT_EQ(Text(mail).substr(0, 32), "*** Begin Marrowvane Message ***");

    ExpectDisplay();
    DecryptFrom(mail);
    ASSERT_EQ(displayed.size(), 1u);
    EXPECT_EQ(displayed[0], text + "\r\n");
}

// A text outside Windows-1252 is encrypted only after the user agrees to the
// Unicode form: No leaves the window and the program as after any warning,
// Yes gives a block that decrypts to exactly the text. A text that fits is
// never asked about.
TEST_F(OperationFlowTest, TextOutsideWindows1252AsksBeforeTheUnicodeForm) {
    const std::string kWorld =
        "\u041F\u0440\u0438\u0432\u0435\u0442, \u0411\u043E\u0431! \u00DCn\u00EFc\u00F8d\u00E9 \u20AC100 "
        "\u2014 \u65E5\u672C\u8A9E \U0001F600\r\n\u0393\u03B5\u03B9\u03AC";
    const std::string kQuestion =
        "The text holds characters outside Windows-1252. Encrypt it as Unicode? Older versions of Marrowvane show "
        "such characters garbled.";
    SetPlusButton(true);
    const WindowHandle mail = AddMailWindow("Edit", kWorld);
    for (const bool yes : {false, true}) {
        fixture.toolkit.ScriptModal("WarnMessages", [&](forms::Form& f) {
            auto& dialog = static_cast<TWarnMessages&>(f);
            EXPECT_TRUE(dialog.Label10.Visible());
            EXPECT_EQ(dialog.Label10.Caption(), kQuestion);
            EXPECT_EQ(dialog.BitBtn1.Caption(), "Yes");
            EXPECT_TRUE(dialog.BitBtn2.Visible());
            (yes ? dialog.BitBtn1 : dialog.BitBtn2).Click();
        });
        EncryptFor(mail);
        if (!yes) {
            EXPECT_EQ(Text(mail), kWorld);
        }
        EXPECT_TRUE(WorkingFilesEmpty());
        EXPECT_FALSE(fixture.toolkit.Terminated());
        EXPECT_TRUE(form->Visible());
    }
    const std::string block = Text(mail);
    ASSERT_EQ(block.substr(0, 32), "*** Begin Marrowvane Message ***");
    Operations reader(WorkingMemory());
    ASSERT_EQ(reader.Decrypt(SplitLines(block), std::vector<SecretText>{"passphrase of bob"}), DecryptOutcome::PlainText);
    EXPECT_EQ(reader.ResultList().front().substr(0, 3), kUtf8ByteOrderMark) << "the Unicode form";

    ExpectDisplay();
    DecryptFrom(mail);
    EXPECT_EQ(displayed, std::vector<std::string>{kWorld + "\r\n"});

    // A text that fits is encrypted as it always was, without a question.
    const WindowHandle fitting = AddMailWindow("Edit", "caf\u00E9 \u20AC5");
    EncryptFor(fitting);
    ASSERT_EQ(reader.Decrypt(SplitLines(Text(fitting)), std::vector<SecretText>{"passphrase of bob"}),
              DecryptOutcome::PlainText);
    EXPECT_EQ(reader.ResultList(), LineList{"caf\xE9 \x80" "5"});
}

// The question takes the focus from the clicked window; a Yes gives it back,
// so that the paste lands in that window and not in whatever has the focus.
TEST_F(OperationFlowTest, TheQuestionGivesTheFocusBackForThePaste) {
    // This route pastes into whichever window has the focus, which is why a lost focus matters.
    SetEntries({"Mail~"});
    const WindowHandle pane = AddMailWindow("MailWindow", "\u0393\u03B5\u03B9\u03AC", true);
    fixture.toolkit.ScriptModal("WarnMessages", [&](forms::Form& f) {
        fixture.desktop.Focus(0);  // the question has it
        static_cast<TWarnMessages&>(f).BitBtn1.Click();
    });
    EncryptFor(pane);
    EXPECT_EQ(Text(pane).substr(0, 32), "*** Begin Marrowvane Message ***");
    EXPECT_TRUE(fixture.toolkit.Terminated());
}

TEST_F(OperationFlowTest, NoFittingPassphraseEndsTheProgramUnlessPlusIsDown) {
    const WindowHandle mail = AddMailWindow("Edit", kMail);
    SetPlusButton(true);
    EncryptFor(mail);
    // Bob's row no longer holds the passphrase the block was written under.
    form->ListBox2 = SecretList{"another", "another"};
    fixture.program->Model().table.SetCell(2, kPassphraseColumn, "a passphrase bob never had");
    ExpectWarning();
    DecryptFrom(mail);
    EXPECT_EQ(warnings, std::vector<std::string>{"The pass phrase to decrypt this Marrowvane encrypted data was not found."});
    EXPECT_TRUE(WorkingFilesEmpty());
    EXPECT_FALSE(fixture.toolkit.Terminated());

    SetPlusButton(false);
    ExpectWarning();
    DecryptFrom(mail);
    EXPECT_TRUE(fixture.toolkit.Terminated());
}

// The passphrase fits a block that changed on its way: its text is never shown.
TEST_F(OperationFlowTest, ADamagedMessageIsAWarningAndNothingIsDisplayed) {
    const WindowHandle mail = AddMailWindow("Edit", kMail);
    SetPlusButton(true);
    EncryptFor(mail);
    std::string damaged = Text(mail);
    // An armour character past the check block's 43: the envelope's start goes.
    const std::size_t armour = damaged.find("V 003.007.000") + 15;
    damaged[armour + 60] = damaged[armour + 60] == 'A' ? 'B' : 'A';
    fixture.desktop.Window(mail).text = damaged;

    ExpectWarning();
    DecryptFrom(mail);
    EXPECT_EQ(warnings, std::vector<std::string>{
                            "This Marrowvane message was damaged on its way: its text is not whole.\r\n"
                            "Nothing of it is shown. Please ask the sender to send it again."});
    EXPECT_TRUE(displayed.empty());
    EXPECT_TRUE(WorkingFilesEmpty());
    EXPECT_EQ(Text(mail), damaged);
}

// Where no click on another program's window can be seen, Decrypt takes the
// block that the user copied; nothing can be returned, as after any clipboard
// capture, and a clipboard without a block gets the usual warnings.
TEST_F(OperationFlowTest, WhereNoClickCanBeSeenDecryptTakesTheCopiedBlock) {
    const WindowHandle mail = AddMailWindow("Edit", kMail);
    SetPlusButton(true);
    EncryptFor(mail);
    const std::string block = Text(mail);
    fixture.hook.decryptsFromClipboard = true;
    const int installs = fixture.hook.installCount;

    fixture.desktop.SetClipboardText(block);
    ExpectDisplay([](TMVDisplay& d) {
        d.BitBtn4.Click();
        EXPECT_TRUE(d.Panel1.Visible()) << "Return has no window to go to";
        d.BitBtn1.Click();
    });
    form->SpeedButton1.Click();
    fixture.toolkit.Advance(10000);
    EXPECT_EQ(displayed, std::vector<std::string>{kMail + "\r\n"});
    EXPECT_EQ(fixture.hook.installCount, installs) << "no click is waited for";
    EXPECT_FALSE(fixture.program->Model().operation.operationArmed);
    EXPECT_EQ(Text(mail), block);
    EXPECT_TRUE(WorkingFilesEmpty());

    TWarnMessages& warning = fixture.program->WarnMessages();
    for (const auto& [clipboard, expected] :
         {std::pair{"", &warning.Label1}, std::pair{"Dear Bob, no block here.", &warning.Label5}}) {
        SCOPED_TRACE(clipboard);
        fixture.desktop.SetClipboardText(clipboard);
        warnings.clear();
        ExpectWarning();
        form->SpeedButton1.Click();
        fixture.toolkit.Advance(10000);
        EXPECT_EQ(warnings, std::vector<std::string>{expected->Caption()});
        EXPECT_EQ(displayed.size(), 1u);
        EXPECT_FALSE(fixture.toolkit.Terminated());
    }
}

TEST_F(OperationFlowTest, CancelAfterTheClickLeavesNothingPendingForTheRun) {
    const WindowHandle mail = AddMailWindow("Edit", kMail, true);  // keystrokes: the pointer is confined
    form->ListBox1.ClickItem(1);
    fixture.hook.Click(mail);
    EXPECT_TRUE(fixture.desktop.Confinement());
    form->SpeedButton2.Click();
    // The delay started by the click is not called off: the run still comes, finds nothing pending
    // and, with the plus button up, ends the program. By then the pointer must be free again.
    fixture.toolkit.Advance(10000);
    EXPECT_EQ(Text(mail), kMail);
    EXPECT_FALSE(fixture.desktop.Confinement());
    EXPECT_TRUE(WorkingFilesEmpty());
    EXPECT_TRUE(fixture.toolkit.Terminated());
}

// The name that the keys chose for the hotkeys shows again after each run,
// until the identifications are listed anew, which may change them.
TEST_F(OperationFlowTest, AfterARunTheListShowsTheHotkeysNameUntilItIsListedAnew) {
    SetPlusButton(true);
    const WindowHandle mail = AddMailWindow("Edit", kMail);
    // Position 0 is alice, while EncryptFor arms bob at 1; after the run the list must go back to
    // 0, not stay on bob or lose its selection.
    form->ListBox1.SelectItemByKey(0);
    EncryptFor(mail);
    EXPECT_EQ(Text(mail).substr(0, 32), "*** Begin Marrowvane Message ***");
    EXPECT_EQ(form->ListBox1.ItemIndex(), 0);
    EXPECT_EQ(fixture.program->Model().operation.hotkeyPosition, 0);

    // Positions name entries by their order, so a kept 0 could mean someone else once the list is
    // rebuilt.
    fixture.program->Passphrase().LoadListBoxs();  // as after the setup dialog's OK
    EXPECT_EQ(fixture.program->Model().operation.hotkeyPosition, -1);
    fixture.desktop.Window(mail).text = kMail;
    EncryptFor(mail);
    EXPECT_EQ(Text(mail).substr(0, 32), "*** Begin Marrowvane Message ***");
    EXPECT_EQ(form->ListBox1.ItemIndex(), -1);
}

TEST_F(OperationFlowTest, SuperscriptTwoByKeystrokesRunsOnTheCopiedText) {
    SetEntries({"RICHCNTL\u00B2"});
    const WindowHandle mail = AddMailWindow("RICHCNTL", kMail, true);
    // Clicked by hand instead of through EncryptFor, whose Advance would let the clock decide
    // which timer comes first.
    form->ListBox1.ClickItem(1);
    fixture.hook.Click(mail);
    // Both timers are due together; the operation timer fires first here.
    form->Timer3Timer();
    EXPECT_EQ(Text(mail).substr(0, 32), "*** Begin Marrowvane Message ***");
    // Timer2 must not be left to fire on a run that is already over.
    EXPECT_FALSE(form->Timer2.Running());
}

// The run works in memory: working files that cannot be written (a full or
// read-only disk) cannot touch it, and no plain text is left in the folder.
TEST_F(OperationFlowTest, RunWritesNoWorkingFile) {
    std::filesystem::create_directory(fixture.dataFolder / "encrypted.mvd");  // cannot be written
    const WindowHandle mail = AddMailWindow("Edit", kMail);
    SetPlusButton(true);
    EncryptFor(mail);
    EXPECT_EQ(Text(mail).substr(0, 32), "*** Begin Marrowvane Message ***");
    EXPECT_TRUE(fixture.toolkit.ErrorReports().empty());
    // WorkingFilesEmpty would not do here: it accepts an empty source.mvd and would ask for the
    // size of a directory.
    EXPECT_FALSE(std::filesystem::exists(fixture.dataFolder / "source.mvd"));

    // This check runs while the display window is open: a file that exists just for that time
    // would escape a check after the run.
    ExpectDisplay([this](TMVDisplay& display) {
        EXPECT_FALSE(std::filesystem::exists(fixture.dataFolder / "source.mvd")) << "not while the message shows";
        display.BitBtn1.Click();
    });
    DecryptFrom(mail);
    EXPECT_EQ(displayed.at(0), kMail + "\r\n");
}

TEST_F(OperationFlowTest, TextTypedOrWindowClosedDuringTheDelayIsNeverLost) {
    SetPlusButton(true);
    const WindowHandle typedInto = AddMailWindow("Edit", kMail);
    ExpectDisplay();
    form->ListBox1.ClickItem(1);
    fixture.hook.Click(typedInto);
    // The text was captured at the click, so the window now differs from it. Writing the block
    // back would wipe out the addition, so the block is displayed and the window left alone.
    fixture.desktop.Window(typedInto).text += " TYPED DURING DELAY";
    fixture.toolkit.Advance(10000);
    EXPECT_EQ(Text(typedInto), kMail + " TYPED DURING DELAY");
    ASSERT_EQ(displayed.size(), 1u);
    EXPECT_EQ(displayed[0].substr(0, 32), "*** Begin Marrowvane Message ***");

    const WindowHandle closed = AddMailWindow("Edit", kMail);
    ExpectDisplay();
    form->ListBox1.ClickItem(1);
    fixture.hook.Click(closed);
    // Closed between the capture and the write-back: no window is left to write to, so the block
    // would be lost if it were not displayed.
    fixture.desktop.CloseWindow(closed);
    fixture.toolkit.Advance(10000);
    ASSERT_EQ(displayed.size(), 2u) << "the block of a closed window is shown";
    EXPECT_EQ(displayed[1].substr(0, 32), "*** Begin Marrowvane Message ***");
}

// A window that hangs at the capture or at the write-back ends the run as any
// warning does.
TEST_F(OperationFlowTest, WindowThatStopsAnsweringGetsTheWarningAndNothingChanges) {
    SetPlusButton(true);
    const WindowHandle hung = AddMailWindow("Edit", kMail);
    // Hangs already at the click, so the capture fails; the pending flag, the hook and the
    // pointer's confinement must be cleared even so.
    fixture.desktop.Window(hung).hangs = true;
    fixture.desktop.SetClipboardText("the user's clipboard");
    ExpectWarning();
    form->ListBox1.ClickItem(1);
    fixture.hook.Click(hung);
    fixture.toolkit.Advance(10000);
    EXPECT_EQ(warnings, (std::vector<std::string>{"The clicked window is not responding. Nothing was changed."}));
    EXPECT_FALSE(fixture.hook.IsHookSet());
    EXPECT_FALSE(fixture.program->Model().operation.encryptPending);
    EXPECT_FALSE(fixture.desktop.Confinement());
    EXPECT_EQ(fixture.desktop.ClipboardText(), "the user's clipboard");

    fixture.desktop.Window(hung).hangs = false;
    ExpectWarning();
    form->ListBox1.ClickItem(1);
    fixture.hook.Click(hung);
    // This time the capture has its text and the write-back fails. The run ends with a warning
    // again, and the window still has its plain text.
    fixture.desktop.Window(hung).hangs = true;  // answers the capture, then no more
    fixture.toolkit.Advance(10000);
    EXPECT_EQ(warnings.size(), 2u);
    fixture.desktop.Window(hung).hangs = false;
    EXPECT_EQ(Text(hung), kMail);
    EXPECT_FALSE(fixture.program->Model().operation.encryptPending);
    EXPECT_FALSE(fixture.toolkit.Terminated());
}

// A window that takes the block but answers the write only after the
// timeout (wordpad replacing 17,000 short lines was busy for 11 seconds):
// whether the block went in is not known, so it is shown too, and no warning
// says that nothing was changed.
TEST_F(OperationFlowTest, WindowTooBusyToAnswerTheWriteHasTheBlockShown) {
    SetPlusButton(true);
    const WindowHandle slow = AddMailWindow("Edit", kMail);
    fixture.desktop.Window(slow).slowToWrite = true;
    ExpectDisplay();
    EncryptFor(slow);
    EXPECT_TRUE(warnings.empty());
    ASSERT_EQ(displayed.size(), 1u);
    EXPECT_TRUE(displayed[0].starts_with("*** Begin Marrowvane Message ***"));
    EXPECT_TRUE(Text(slow).starts_with("*** Begin Marrowvane Message ***"));
    EXPECT_FALSE(fixture.program->Model().operation.encryptPending);
}

// The hook's report of a click that the user made while the program waited
// for a window arrives only afterwards: it is not a new target.
TEST_F(OperationFlowTest, ReportArrivingAfterTheCountedClickIsNoNewTarget) {
    SetPlusButton(true);
    const WindowHandle mail = AddMailWindow("Edit", kMail);
    const WindowHandle other = AddMailWindow("Edit", "another text");
    form->ListBox1.ClickItem(1);
    fixture.hook.Click(mail);
    // The first click removed the hook, so the fake hook would report nothing more; calling the
    // handler directly plays a report that was already under way. Taking it would send bob's block
    // to the wrong window.
    form->ClickHandler(other);  // the late report
    fixture.toolkit.Advance(10000);
    EXPECT_EQ(Text(other), "another text");
    EXPECT_EQ(Text(mail).substr(0, 32), "*** Begin Marrowvane Message ***");
}

// What another program left on the clipboard: text beside its HTML and rich
// text forms, a picture, a file list with its drop effect, a private format.
// The literals' own lengths count their NUL bytes.
using namespace std::string_literals;
const ClipboardContents kUsersClipboard = {{kClipboardTextFormat, "the user's clipboard"},
                                           {0xC001, "Version:0.9\r\n<b>the user's</b>"},
                                           {0xC002, "{\\rtf1 the user's}"},
                                           {8, "\x28\0\0\0\x01\0\0\0"s},
                                           {15, "\x14\0\0\0C:\\a.txt\0\0"s},
                                           {0xC003, "\x01\0\0\0"s},
                                           {0xC0FF, "\0private\xFF"s}};

TEST_F(OperationFlowTest, ClipboardIsTheUsers) {
    SetEntries({"MailWindow~"});  // keystrokes, pasted back
    SetPlusButton(true);
    const WindowHandle mail = AddMailWindow("MailWindow", kMail, true);
    fixture.desktop.SetClipboardFormats(kUsersClipboard);
    EncryptFor(mail);
    EXPECT_EQ(Text(mail).substr(0, 32), "*** Begin Marrowvane Message ***");
    EXPECT_EQ(fixture.desktop.ClipboardFormats(), kUsersClipboard) << "every format back, neither the plain text left";
}

// A clipboard that cannot be saved whole is never emptied: another program
// holds it open at the click (and lets it go at once after), or its owner
// hangs when asked for a format it promised. Nothing goes on, and it is said.
TEST_F(OperationFlowTest, ClipboardThatCannotBeSavedStopsTheOperation) {
    SetEntries({"MailWindow~"});
    SetPlusButton(true);
    const WindowHandle mail = AddMailWindow("MailWindow", kMail, true);
    const std::vector<std::function<void()>> failures = {
        [&] { fixture.desktop.HoldClipboard(true, 1); },
        [&] { fixture.desktop.HoldClipboard(true); },
        [&] { fixture.desktop.HangOnFormat(0xC0FF); },
    };
    for (std::size_t failure = 0; failure < failures.size(); ++failure) {
        SCOPED_TRACE(failure);
        warnings.clear();
        fixture.desktop.HoldClipboard(false);
        fixture.desktop.SetClipboardFormats(kUsersClipboard);
        failures[failure]();
        ExpectWarning();
        EncryptFor(mail);
        EXPECT_EQ(warnings, (std::vector<std::string>{"The clipboard is held by another program, or its owner is not "
                                                      "responding.\r\nNothing was changed."}));
        EXPECT_EQ(Text(mail), kMail);
        EXPECT_TRUE(fixture.desktop.SentKeys().empty()) << "no keystrokes either";
        EXPECT_EQ(fixture.desktop.ClipboardFormats(), kUsersClipboard);
        EXPECT_FALSE(fixture.program->Model().operation.encryptPending);
        EXPECT_FALSE(fixture.desktop.Confinement());
    }
}

// The run waits while a dialog is open, and encrypts for the name it was
// armed with even when the list changed meanwhile.
TEST_F(OperationFlowTest, RunWaitsForAnOpenDialogAndKeepsItsIdentification) {
    SetPlusButton(true);
    const WindowHandle mail = AddMailWindow("Edit", kMail);
    form->ListBox1.ClickItem(1);
    fixture.hook.Click(mail);
    fixture.program->Parameters().Show();
    fixture.toolkit.Advance(10000);
    EXPECT_EQ(Text(mail), kMail) << "not under the open dialog";
    EXPECT_FALSE(fixture.toolkit.Terminated());

    form->ListBox1.SetItems({"carol"});
    form->ListBox2 = SecretList{"passphrase of carol"};
    fixture.program->Parameters().Hide();
    fixture.toolkit.Advance(1000);
    EXPECT_EQ(Text(mail).substr(0, 32), "*** Begin Marrowvane Message ***");

    // Only bob's passphrase of the store's (carol has none) decrypts it.
    ExpectDisplay();
    DecryptFrom(mail);
    EXPECT_EQ(displayed.at(0), kMail + "\r\n");
}

TEST_F(OperationFlowTest, RegisterStepAsksAboutStandardControls) {
    struct Case {
        const char* className;
        bool asked;
        bool yes;
        bool appended;
    };
    // The comparison heeds case: TDBMemo is asked about, TdbMemo is registered at once. A No keeps
    // the name out of the list, as with RichEdit20A, and a Yes lets it in, as with TListBox.
    const Case cases[] = {{"RichEdit20A", true, false, false}, {"TListBox", true, true, true},
                          {"TDBMemo", true, false, false},     {"TMemo", false, false, true},
                          {"TdbMemo", false, false, true}};
    ui::TRegisterWindow& dialog = fixture.program->RegisterWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        warnings.clear();
        const WindowHandle window = fixture.desktop.AddWindow({.className = c.className});
        fixture.desktop.SetClipboardText("old");
        const std::size_t before = dialog.ListBox1.Items().size();
        form->ArmRegisterMode();
        // The question comes up inside the click itself, with no clock to advance, so its answer
        // must be ready before.
        if (c.asked) ExpectWarning(c.yes);
        fixture.hook.Click(window);
        EXPECT_EQ(warnings.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(dialog.ListBox1.Items().size(), before + (c.appended ? 1 : 0));
        if (c.appended) {
            EXPECT_EQ(dialog.ListBox1.Items().back(), c.className);
        }
        EXPECT_FALSE(fixture.program->Model().operation.registerMode);
        EXPECT_FALSE(fixture.hook.IsHookSet());
        EXPECT_EQ(fixture.desktop.ClipboardText(), "old") << "the user's clipboard is put back";
        EXPECT_EQ(dialog.BitBtn3.Caption(), "Find and Register Window...");
    }
}

TEST_F(OperationFlowTest, WarningDialogResetsItsLayoutAtEachShowing) {
    TWarnMessages& dialog = fixture.program->WarnMessages();
    fixture.toolkit.ScriptModal("WarnMessages", [&](forms::Form&) {
        EXPECT_EQ(dialog.BitBtn1.Caption(), "Yes");
        EXPECT_EQ(dialog.BitBtn1.Left(), 140);
        EXPECT_TRUE(dialog.BitBtn2.Visible());
        EXPECT_FALSE(dialog.warningReply);
        EXPECT_EQ(fixture.program->Model().operation.indicatorMode, IndicatorMode::Warning);
        EXPECT_EQ(fixture.desktop.CursorPosition(), (ScreenPoint{dialog.Left() + 220, dialog.Top() + 94}));
        dialog.BitBtn2.Click();
    });
    EXPECT_FALSE(dialog.Raise(Warning::NotATextWindow));
    // The second warning offers no choice: Yes becomes OK, moves from 140 to 179 and stands alone.
    // Nothing of the first layout may carry over.
    fixture.toolkit.ScriptModal("WarnMessages", [&](forms::Form&) {
        EXPECT_EQ(dialog.BitBtn1.Caption(), "OK");
        EXPECT_EQ(dialog.BitBtn1.Left(), 179);
        EXPECT_FALSE(dialog.BitBtn2.Visible());
        EXPECT_FALSE(dialog.Label3.Visible());
        dialog.BitBtn1.Click();
    });
    form->Hide();
    EXPECT_TRUE(dialog.Raise(Warning::NoBlock)) << "OK counts as Yes";
    EXPECT_TRUE(form->Visible()) << "shown again after a warning, though hidden before";
}

TEST_F(OperationFlowTest, DisplayReturnsOnlyGetTextCaptures) {
    SetPlusButton(true);
    TMVDisplay& display = fixture.program->MVDisplay();
    for (const auto& [entry, returnable, cleared] :
         {std::tuple{"Edit", true, false}, std::tuple{"Edit\u00B2", true, true}, std::tuple{"Edit~", false, false}}) {
        SCOPED_TRACE(entry);
        SetEntries({entry});
        const WindowHandle mail = AddMailWindow("Edit", "block", !returnable);
        // A capture whose run finds nothing pending: only its method and window count here.
        form->SpeedButton1.Click();
        fixture.hook.Click(mail);
        form->SpeedButton2.Click();
        fixture.toolkit.ScriptModal("MVDisplay", [&](forms::Form&) {
            display.BitBtn6.Click();  // wrap on
            display.Memo1.Edit("\r\n  the edited message\r\n\r\n");
            display.BitBtn4.Click();
            EXPECT_EQ(display.Panel1.Visible(), !returnable);
            if (!returnable) display.Close();  // by the close box
        });
        const std::size_t sentBefore = fixture.desktop.SentMessages().size();
        display.ShowResult("decrypted");
        EXPECT_FALSE(display.Panel1.Visible()) << "closing hides the notice";
        EXPECT_EQ(display.Memo1.WordWrap(), !returnable) << "Return turns wrapping off";
        std::vector<std::pair<WindowHandle, WindowMessage>> expected;
        if (returnable) expected.emplace_back(mail, WindowMessage::SetText);
        if (cleared) expected.emplace_back(mail, WindowMessage::Clear);
        const auto& sent = fixture.desktop.SentMessages();
        EXPECT_EQ(decltype(expected)(sent.begin() + static_cast<std::ptrdiff_t>(sentBefore), sent.end()), expected);
        if (returnable) {
            // The clear message deletes the window's selection, which the set-text left empty.
            EXPECT_EQ(Text(mail), "\r\n  the edited message\r\n");
        } else {
            EXPECT_EQ(Text(mail), "block");
            display.BitBtn6.Click();
        }
        EXPECT_FALSE(fixture.toolkit.Terminated());
        fixture.toolkit.Advance(10000);
    }
}

// Return checks that the window took the message, as the write-back does:
// otherwise the display window stays open, says so, and the program goes on.
TEST_F(OperationFlowTest, ReturnThatDidNotArriveKeepsTheMessage) {
    SetPlusButton(true);
    TMVDisplay& display = fixture.program->MVDisplay();
    const std::function<void(WindowHandle)> faults[] = {
        [this](WindowHandle w) { fixture.desktop.CloseWindow(w); },
        [this](WindowHandle w) { fixture.desktop.Window(w).refusesSetText = true; },
        [this](WindowHandle w) { fixture.desktop.Window(w).hangs = true; },
    };
    for (const auto& fault : faults) {
        const WindowHandle mail = AddMailWindow("Edit", "block");
        form->SpeedButton1.Click();
        fixture.hook.Click(mail);
        form->SpeedButton2.Click();
        // The fault must come after the click: a closed or hung window could not have been
        // captured at all.
        fault(mail);
        const std::size_t messagesBefore = fixture.toolkit.Messages().size();
        fixture.toolkit.ScriptModal("MVDisplay", [&](forms::Form&) {
            fixture.toolkit.AnswerNextMessage(forms::kModalOk);
            display.BitBtn4.Click();
            EXPECT_EQ(fixture.toolkit.Messages().size(), messagesBefore + 1) << "the user is told";
            EXPECT_EQ(display.Memo1.Text(), "the message");
            EXPECT_FALSE(fixture.toolkit.Terminated());
            display.Close();
        });
        display.ShowResult("the message");
        fixture.toolkit.Advance(10000);
    }
    EXPECT_EQ(fixture.toolkit.Messages().back().request.text.substr(0, 28), "The message was not returned");
}

// Blanks at either end of a message are the user's: Return gives back every
// line as it was decrypted.
TEST_F(OperationFlowTest, ReturnPutsTheMessageBackExactlyAsDecrypted) {
    SetPlusButton(true);
    const std::string message = "   Dear Bob,\r\n\r\n  the meeting is at noon.\r\n\r\n\r\n  ";
    const WindowHandle mail = AddMailWindow("Edit", message);
    EncryptFor(mail);
    ASSERT_EQ(Text(mail).substr(0, 32), "*** Begin Marrowvane Message ***");
    ExpectDisplay([](TMVDisplay& display) { display.BitBtn4.Click(); });
    DecryptFrom(mail);
    ASSERT_EQ(displayed.size(), 1u);
    EXPECT_EQ(Text(mail), message);
}

// Return writes only into the window as Decrypt read it: a draft typed there
// since stays, the user is told, and the message stays in the display window.
TEST_F(OperationFlowTest, ReturnLeavesAWindowChangedSinceDecryptAsItIs) {
    SetPlusButton(true);
    const WindowHandle mail = AddMailWindow("Edit", kMail);
    EncryptFor(mail);
    const std::string block = Text(mail);
    TMVDisplay& display = fixture.program->MVDisplay();
    fixture.toolkit.ScriptModal("MVDisplay", [&](forms::Form&) {
        fixture.desktop.Window(mail).text += " MY REPLY DRAFT";
        fixture.toolkit.AnswerNextMessage(forms::kModalOk);
        display.BitBtn4.Click();
        ASSERT_EQ(fixture.toolkit.Messages().size(), 1u);
        EXPECT_EQ(fixture.toolkit.Messages()[0].request.text,
                  "The message was not returned: the window's text has changed since Decrypt read it, and "
                  "returning would overwrite what is there now. It is still here to copy, save or print.");
        EXPECT_EQ(display.Memo1.Text(), kMail + "\r\n");
        EXPECT_TRUE(display.Visible());
        display.Close();
    });
    const std::size_t sentBefore = fixture.desktop.SentMessages().size();
    DecryptFrom(mail);
    EXPECT_EQ(Text(mail), block + " MY REPLY DRAFT");
    EXPECT_EQ(fixture.desktop.SentMessages().size(), sentBefore) << "nothing sent to change the window";
}

// The text view has no undo: an edit stays what Clipboard, Save and Return use.
TEST_F(OperationFlowTest, DisplayViewKeepsTheUsersEdits) {
    TMVDisplay& display = fixture.program->MVDisplay();
    fixture.toolkit.ScriptModal("MVDisplay", [&](forms::Form&) {
        display.Memo1.Edit("the message, edited");
        // Undo must do nothing. If it took back the edit, BitBtn2 would copy the original message
        // and the last check would fail.
        display.Memo1.Undo();
        EXPECT_FALSE(display.Memo1.wordSelection);
        display.BitBtn2.Click();
        display.Close();
    });
    display.ShowResult("the message");
    EXPECT_EQ(fixture.desktop.ClipboardText(), "the message, edited");
}

TEST_F(OperationFlowTest, DisplayFocusStepCopyAndClosing) {
    TMVDisplay& display = fixture.program->MVDisplay();
    fixture.toolkit.ScriptModal("MVDisplay", [&](forms::Form&) {
        // At the first paint: a click, then Ctrl+Home, and the pointer on Return.
        EXPECT_EQ(fixture.desktop.SentInputs(),
                  (std::vector<SimulatedDesktop::SentInput>{ButtonMotion::LeftDown, ButtonMotion::LeftUp,
                                                            std::pair{Key::Control, KeyMotion::Down},
                                                            std::pair{Key::Home, KeyMotion::Down},
                                                            std::pair{Key::Control, KeyMotion::Up},
                                                            std::pair{Key::Home, KeyMotion::Up}}));
        EXPECT_EQ(fixture.desktop.CursorPosition(), (ScreenPoint{display.Left() + 215 + 38, display.Top() + 337 + 12}));
        EXPECT_TRUE(display.Topmost());
        EXPECT_FALSE(form->Visible());
        display.BitBtn2.Click();
        display.Close();  // the close box never ends the program
    });
    display.ShowResult("the message\r\n");
    EXPECT_EQ(fixture.desktop.ClipboardText(), "the message\r\n");
    EXPECT_FALSE(fixture.toolkit.Terminated());
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(form->Topmost());
    EXPECT_FALSE(display.Topmost());
}

}  // namespace
}  // namespace mv::test
