// The hotkeys: off by default, registered from the parameters dialog, a key
// that another program holds reported once, and what a press does with the
// focused control's selection or whole text, on every route.

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "operation_flow_fixture.h"
#include "store/settings.h"
#include "ui/parameters_dialog.h"

namespace mv::test {
namespace {

using ui::TParameters;

const std::string kQuoted = "> Can we meet?\r\n";
const std::string kReply = "Yes, at noon.";
const std::string kSignature = "\r\n-- \r\nBob";
const std::string kReplyMail = kQuoted + kReply + kSignature;

class HotkeyTest : public OperationFlowTest {
protected:
    HotkeyTest() {
        fixture.program->Model().settings.hotkeysOn = true;
        form->ApplyHotkeySetting();
    }
    // A mail window with the keyboard focus, the reply selected or nothing.
    WindowHandle AddReplyWindow(const std::string& className, bool answersNoText, bool replySelected) {
        const std::size_t start = replySelected ? kQuoted.size() : 0;
        const std::size_t end = replySelected ? kQuoted.size() + kReply.size() : 0;
        const WindowHandle window = fixture.desktop.AddWindow({.className = className, .text = kReplyMail,
                                                               .answersNoText = answersNoText,
                                                               .selectionStart = start, .selectionEnd = end});
        fixture.desktop.Focus(window);
        return window;
    }
    void Press(Hotkey hotkey) {
        fixture.hotkeys.Press(hotkey);
        fixture.toolkit.Advance(20000);
    }
    // Selects the block in the window, as the user would before Ctrl+Alt+D.
    void SelectBlock(WindowHandle window) {
        SimulatedWindow& w = fixture.desktop.Window(window);
        w.selectionStart = w.text.find("*** Begin");
        const std::string endLine = "*** End Marrowvane Message ***";
        w.selectionEnd = w.text.find(endLine) + endLine.size();
    }
    ui::OperationState& Operation() { return fixture.program->Model().operation; }
};

struct HotkeyRouteCase {
    const char* what;
    std::string entry;
    bool answersNoText;
    bool replySelected;
    std::string encrypted;    // what was encrypted
    bool blockInWindow;       // else shown in the display window
    bool onlyReplyReplaced;   // the quoted text and the signature stay
};
// By its name: printed as raw bytes, the case's pointers can hold a bracket that
// breaks CTest's reading of the test list.
void PrintTo(const HotkeyRouteCase& c, std::ostream* out) { *out << c.what; }

class HotkeyRouteTest : public HotkeyTest, public testing::WithParamInterface<HotkeyRouteCase> {};

// Encrypt by Ctrl+Alt+E, then decrypt the block by Ctrl+Alt+D with it selected.
TEST_P(HotkeyRouteTest, EncryptsTheSelectionOrTheWholeTextAndDecryptsItBack) {
    const HotkeyRouteCase& c = GetParam();
    SetEntries({c.entry});
    Operation().hotkeyPosition = 1;
    const WindowHandle mail = AddReplyWindow("MailWindow", c.answersNoText, c.replySelected);
    if (!c.blockInWindow) ExpectDisplay();

    Press(Hotkey::Encrypt);
    ASSERT_TRUE(c.blockInWindow || displayed.size() == 1);
    const std::string block = c.blockInWindow ? Text(mail) : displayed.at(0);
    ASSERT_NE(block.find("*** Begin Marrowvane Message ***"), std::string::npos) << block;
    if (c.blockInWindow) {
        EXPECT_EQ(Text(mail).starts_with(kQuoted) && Text(mail).ends_with(kSignature), c.onlyReplyReplaced);
    } else {
        EXPECT_EQ(Text(mail), kReplyMail);
    }
    EXPECT_FALSE(fixture.toolkit.Terminated()) << "the hotkeys keep the program running";
    EXPECT_FALSE(Operation().encryptPending);
    EXPECT_FALSE(fixture.desktop.Confinement());
    // Only the display window's click into its own text: no pointer steps at
    // a pointer that may be anywhere.
    EXPECT_EQ(fixture.desktop.SentButtons().size(), 2 * displayed.size());

    const WindowHandle received = fixture.desktop.AddWindow({.className = "MailWindow", .text = block});
    fixture.desktop.Focus(received);
    SelectBlock(received);
    ExpectDisplay();
    Press(Hotkey::Decrypt);
    ASSERT_FALSE(displayed.empty());
    EXPECT_EQ(displayed.back(), c.encrypted + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Routes, HotkeyRouteTest,
    testing::Values(
        HotkeyRouteCase{"GetTextSelection", "Mail", false, true, kReply, true, true},
        HotkeyRouteCase{"GetTextWhole", "Mail", false, false, kReplyMail, true, false},
        HotkeyRouteCase{"SetTextAlwaysSelection", "Mail\u00B2", false, true, kReply, true, true},
        HotkeyRouteCase{"KeystrokesSelection", "Mail", true, true, kReply, false, false},
        HotkeyRouteCase{"KeystrokesWhole", "Mail", true, false, kReplyMail, false, false},
        HotkeyRouteCase{"PasteSelection", "Mail~", true, true, kReply, true, true},
        HotkeyRouteCase{"PasteWhole", "Mail~", true, false, kReplyMail, true, false},
        HotkeyRouteCase{"SetTextAlwaysCopiedSelection", "Mail\u00B2", true, true, kReply, false, false}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(HotkeyTest, ADecryptedSelectionReturnsInPlaceOfTheBlockAlone) {
    SetEntries({"Mail"});
    SetPlusButton(true);
    Operation().hotkeyPosition = 1;
    const WindowHandle mail = AddReplyWindow("MailWindow", false, true);
    Press(Hotkey::Encrypt);
    SelectBlock(mail);
    // The display window takes the keyboard when it shows: its keys never reach the mail window.
    fixture.desktop.Window(mail).ignoresKeys = true;
    ExpectDisplay([](ui::TMVDisplay& display) { display.BitBtn4.Click(); });
    Press(Hotkey::Decrypt);
    EXPECT_EQ(Text(mail), kQuoted + kReply + kSignature);
}

// Return replaces the block only where Decrypt found it selected.
TEST_F(HotkeyTest, ReturnLeavesASelectionOrTextChangedSinceDecryptAsItIs) {
    SetEntries({"Mail"});
    SetPlusButton(true);
    Operation().hotkeyPosition = 1;
    const std::function<void(SimulatedWindow&)> changes[] = {
        [](SimulatedWindow& w) { w.selectionEnd = w.selectionStart; },
        [](SimulatedWindow& w) { w.text += " MY REPLY DRAFT"; },
    };
    for (const auto& change : changes) {
        const WindowHandle mail = AddReplyWindow("MailWindow", false, true);
        Press(Hotkey::Encrypt);
        SelectBlock(mail);
        std::string changed;
        ExpectDisplay([&](ui::TMVDisplay& display) {
            change(fixture.desktop.Window(mail));
            changed = Text(mail);
            fixture.toolkit.AnswerNextMessage(forms::kModalOk);
            display.BitBtn4.Click();
            EXPECT_TRUE(display.Visible());
            display.Close();
        });
        Press(Hotkey::Decrypt);
        ASSERT_FALSE(fixture.toolkit.Messages().empty());
        EXPECT_TRUE(fixture.toolkit.Messages().back().request.text.starts_with(
            "The message was not returned: the window's text has changed since Decrypt read it"));
        EXPECT_EQ(Text(mail), changed);
    }
}

TEST_F(HotkeyTest, TextChangedDuringTheDelayKeepsItsTextAndTheBlockIsShown) {
    SetEntries({"Mail"});
    Operation().hotkeyPosition = 0;
    const WindowHandle mail = AddReplyWindow("MailWindow", false, true);
    ExpectDisplay();
    fixture.hotkeys.Press(Hotkey::Encrypt);
    fixture.toolkit.Advance(1000);  // the hotkey's delay: the capture is made
    fixture.desktop.Window(mail).text += " typed meanwhile";
    fixture.toolkit.Advance(20000);
    EXPECT_EQ(Text(mail), kReplyMail + " typed meanwhile");
    ASSERT_EQ(displayed.size(), 1u);
    EXPECT_NE(displayed[0].find("*** Begin Marrowvane Message ***"), std::string::npos);
}

// Far beyond 65,535 characters of quoted history after it, the selection is
// replaced in place, the rest kept, and the block not also shown.
TEST_F(HotkeyTest, SelectionInALongTextIsReplacedInPlaceAndNotShown) {
    SetEntries({"Mail"});
    SetPlusButton(true);
    Operation().hotkeyPosition = 1;
    std::string history;
    while (history.size() < 70000) history += "\r\n> an older message, quoted";
    const WindowHandle mail = AddReplyWindow("MailWindow", false, true);
    fixture.desktop.Window(mail).text += history;
    ExpectDisplay();
    Press(Hotkey::Encrypt);
    EXPECT_TRUE(displayed.empty());
    const std::string text = Text(mail);
    EXPECT_TRUE(text.starts_with(kQuoted + "*** Begin Marrowvane Message ***"));
    EXPECT_TRUE(text.ends_with("*** End Marrowvane Message ***" + kSignature + history));
}

// Controls that must not take a block, by a hotkey or a click: a password
// field is never read; a read-only field is not encrypted, though a block it
// shows is decrypted; a single-line field gets its block in the display
// window, since its lines would run together.
TEST_F(HotkeyTest, FieldsThatTakeNoBlockAreLeftAlone) {
    enum class Outcome { Refused, BlockShown, Decrypted };
    struct Case {
        const char* what;
        ControlStyle style;
        std::string entry;
        bool answersNoText;
        bool byHotkey;
        bool encrypt;
        Outcome outcome;
    };
    const Case cases[] = {
        {"password, encrypt hotkey", {.password = true}, "Mail", false, true, true, Outcome::Refused},
        {"password, decrypt hotkey", {.password = true}, "Mail", false, true, false, Outcome::Refused},
        {"password, encrypt click", {.password = true}, "Mail", false, false, true, Outcome::Refused},
        {"read-only, encrypt hotkey", {.readOnly = true}, "Mail", false, true, true, Outcome::Refused},
        {"read-only, encrypt click", {.readOnly = true}, "Mail", false, false, true, Outcome::Refused},
        {"read-only, decrypt click", {.readOnly = true}, "Mail", false, false, false, Outcome::Decrypted},
        {"single line, encrypt hotkey", {.singleLine = true}, "Mail", false, true, true, Outcome::BlockShown},
        {"single line, pasted by keystrokes", {.singleLine = true}, "Mail~", true, false, true, Outcome::BlockShown},
    };
    SetPlusButton(true);
    Operation().hotkeyPosition = 1;
    SetEntries({"Mail"});
    const WindowHandle plain = AddReplyWindow("MailWindow", false, false);
    Press(Hotkey::Encrypt);
    const std::string block = Text(plain);
    ASSERT_TRUE(block.starts_with("*** Begin Marrowvane Message ***"));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        warnings.clear();
        displayed.clear();
        SetEntries({c.entry});
        const std::string text = c.encrypt ? kReplyMail : block;
        const WindowHandle field = fixture.desktop.AddWindow(
            {.className = "MailWindow", .text = text, .answersNoText = c.answersNoText, .style = c.style});
        fixture.desktop.Focus(field);
        const std::size_t readsBefore = fixture.desktop.TextReads();
        if (c.outcome == Outcome::Refused) {
            ExpectWarning();
        } else {
            ExpectDisplay();
        }
        if (c.byHotkey) {
            Press(c.encrypt ? Hotkey::Encrypt : Hotkey::Decrypt);
        } else if (c.encrypt) {
            EncryptFor(field);
        } else {
            DecryptFrom(field);
        }
        EXPECT_EQ(Text(field), text);
        switch (c.outcome) {
            case Outcome::Refused:
                EXPECT_EQ(warnings, (std::vector<std::string>{"The field is read-only or holds a password: Marrowvane "
                                                              "leaves it alone.\r\nNothing was read or changed."}));
                EXPECT_EQ(fixture.desktop.TextReads(), readsBefore) << "nothing read";
                EXPECT_TRUE(displayed.empty());
                break;
            case Outcome::BlockShown:
                EXPECT_TRUE(warnings.empty());
                ASSERT_EQ(displayed.size(), 1u);
                EXPECT_TRUE(displayed[0].starts_with("*** Begin Marrowvane Message ***"));
                break;
            case Outcome::Decrypted:
                ASSERT_EQ(displayed.size(), 1u);
                EXPECT_EQ(displayed[0], kReplyMail + "\r\n");
                break;
        }
        EXPECT_FALSE(Operation().encryptPending || Operation().decryptPending);
        EXPECT_FALSE(fixture.hook.IsHookSet());
        EXPECT_FALSE(fixture.desktop.Confinement());
    }
}

// A press does nothing while another operation, the password lock or one of
// the program's windows holds the program; no name chosen, or no focused
// control of another program, is a warning.
TEST_F(HotkeyTest, APressWaitsItsTurnAndSaysWhatIsMissing) {
    SetEntries({"Mail"});
    const WindowHandle mail = AddReplyWindow("MailWindow", false, true);

    ExpectWarning();
    Press(Hotkey::Encrypt);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "No name is selected for the hotkey Ctrl+Alt+E.\r\n"
              "Choose the name in Marrowvane's list with the arrow keys, then press\r\n"
              "Ctrl+Alt+E again in the window whose text is to be encrypted.");
    EXPECT_FALSE(Operation().encryptPending);

    Operation().hotkeyPosition = 1;
    form->ListBox1.ClickItem(0);  // a click arms an encryption for alice
    fixture.hotkeys.Press(Hotkey::Decrypt);
    EXPECT_FALSE(Operation().decryptPending);
    form->SpeedButton2.Click();

    form->Panel3.Show();  // the password lock
    Press(Hotkey::Encrypt);
    EXPECT_EQ(Text(mail), kReplyMail);
    form->Panel3.Hide();

    fixture.desktop.Focus(0);
    ExpectWarning();
    Press(Hotkey::Decrypt);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(warnings[1].starts_with("Text in the clicked object is not accessible"));
    EXPECT_EQ(fixture.toolkit.ModalShowings().size(), 2u);
}

// A press waits one delay before its capture, like a click's run: nothing is
// armed meanwhile, and the run does what the key asked.
TEST_F(HotkeyTest, NothingArmsDuringAHotkeysDelay) {
    SetEntries({"Mail"});
    SetPlusButton(true);
    fixture.program->Model().settings.identificationOption = true;  // the begin line names whom it is for
    Operation().hotkeyPosition = 0;
    for (const Hotkey hotkey : {Hotkey::Decrypt, Hotkey::Encrypt}) {
        SCOPED_TRACE(std::string(HotkeyName(hotkey)));
        const WindowHandle mail = AddReplyWindow("MailWindow", false, false);
        fixture.hotkeys.Press(hotkey);
        ASSERT_TRUE(form->Timer4.Running());
        form->ListBox1.ClickItem(1);
        form->SpeedButton1.Click();
        EXPECT_FALSE(Operation().operationArmed);
        EXPECT_FALSE(fixture.hook.IsHookSet());
        EXPECT_EQ(Operation().encryptPending, hotkey == Hotkey::Encrypt);
        EXPECT_EQ(Operation().decryptPending, hotkey == Hotkey::Decrypt);
        if (hotkey == Hotkey::Decrypt) ExpectWarning();
        fixture.toolkit.Advance(20000);
        if (hotkey == Hotkey::Decrypt) {
            EXPECT_EQ(Text(mail), kReplyMail) << "a decryption never writes";
            EXPECT_EQ(warnings, std::vector<std::string>{"The data in the clicked window is not recognized as being "
                                                         "Marrowvane encrypted\r\ndata or the header, version, "
                                                         "and/or trailer records are not correct."});
        } else {
            const std::string beginLine = SplitLines(Text(mail)).at(0);
            EXPECT_TRUE(beginLine.starts_with("*** Begin Marrowvane Message ***")) << beginLine;
            EXPECT_TRUE(beginLine.ends_with("alice")) << beginLine;
        }
    }
}

// A data folder with "alice" whose preferences have the hotkeys on; the
// program is not started yet.
void PrepareWithHotkeysOn(ProgramFixture& fixture) {
    fixture.PrepareDataFolder({"alice"});
    Settings settings;
    static_cast<void>(settings.PgmStart(fixture.dataFolder.path()));
    settings.hotkeysOn = true;
    settings.ParmUpdate(fixture.dataFolder.path());
}

TEST(HotkeySetting, OffByDefaultAndRegisteredByTheCheckBox) {
    ProgramFixture fixture;
    fixture.StartWith({"alice"});
    EXPECT_FALSE(fixture.hotkeys.Registered());
    EXPECT_FALSE(fixture.program->Parameters().CheckBox1.Checked());

    fixture.toolkit.ScriptModal("Parameters", [](forms::Form& dialog) {
        auto& parameters = static_cast<TParameters&>(dialog);
        parameters.CheckBox1.Click();
        parameters.BitBtn1.Click();
    });
    fixture.program->Form1().SpeedButton4.Click();
    EXPECT_TRUE(fixture.hotkeys.Registered());
    EXPECT_EQ(fixture.PreferencesText().substr(0, 6), "000001");

    fixture.toolkit.ScriptModal("Parameters", [](forms::Form& dialog) {
        auto& parameters = static_cast<TParameters&>(dialog);
        parameters.CheckBox1.Click();
        parameters.BitBtn2.Click();  // Cancel: as the file has it
    });
    fixture.program->Form1().SpeedButton4.Click();
    EXPECT_TRUE(fixture.hotkeys.Registered());
    EXPECT_TRUE(fixture.program->Parameters().CheckBox1.Checked());
}

TEST(HotkeySetting, AKeyHeldByAnotherProgramIsReportedOnceAndTheBoxCleared) {
    ProgramFixture fixture;
    PrepareWithHotkeysOn(fixture);
    fixture.hotkeys.heldElsewhere = {Hotkey::Decrypt};

    fixture.toolkit.AnswerNextMessage(forms::kModalOk);
    fixture.Start();
    ASSERT_EQ(fixture.toolkit.Messages().size(), 1u);
    EXPECT_EQ(fixture.toolkit.Messages()[0].request.text,
              "Ctrl+Alt+D is already in use by another program, so Marrowvane's hotkeys are off. "
              "To use them, free that key in the other program, then check the hotkeys box under Control again.");
    EXPECT_FALSE(fixture.hotkeys.Registered());
    EXPECT_FALSE(fixture.program->Parameters().CheckBox1.Checked());
    EXPECT_EQ(fixture.PreferencesText().substr(5, 1), "0");

    ProgramFixture restarted;
    for (const auto& file : std::filesystem::directory_iterator(fixture.dataFolder.path()))
        std::filesystem::copy_file(file.path(), restarted.dataFolder.path() / file.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    restarted.hotkeys.heldElsewhere = {Hotkey::Decrypt};
    restarted.Start();
    EXPECT_TRUE(restarted.toolkit.Messages().empty()) << "said once";
    EXPECT_EQ(restarted.hotkeys.registerCount, 0);
}

// A system without hotkeys says so in the box, which cannot be checked, and
// a setting stored as on registers nothing there.
TEST(HotkeySetting, WhereTheSystemGivesNoneTheBoxSaysSo) {
    ProgramFixture fixture;
    PrepareWithHotkeysOn(fixture);
    fixture.hotkeys.unavailable = "Hotkeys come later here.";

    fixture.Start();
    const TParameters& parameters = fixture.program->Parameters();
    EXPECT_EQ(parameters.CheckBox1.Caption(), "Hotkeys come later here.");
    EXPECT_FALSE(parameters.CheckBox1.Enabled());
    EXPECT_FALSE(parameters.CheckBox1.Checked());
    EXPECT_EQ(fixture.hotkeys.registerCount, 0);
    EXPECT_TRUE(fixture.toolkit.Messages().empty());
}

}  // namespace
}  // namespace mv::test
