// The run of a captured operation: every delivery route of an encrypted
// block, the decryption, and the warnings, on the simulated desktop with the
// working files in a temporary folder.
#include "capture/operation_run.h"

#include <gtest/gtest.h>

#include <functional>

#include "capture/write_back.h"
#include "platform/simulated_desktop.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

const IdentificationLists kLists = {{"alice", "bob"}, {"passphrase of alice", "passphrase of bob"}};
const std::vector<SecretText> kTable = {"passphrase of alice", "", "passphrase of bob"};
const LineList kMail = {"Dear Bob,", "", "the meeting is at noon."};

class OperationRunTest : public testing::Test {
protected:
    // Encrypts `capture` for bob as the capture of `method` from the mail window left it.
    RunOutcome Encrypt(CaptureMethod method, const LineList& capture, bool browserOption = false) {
        return RunOperation(desktop, operations,
                            {.pending = PendingOperation::Encrypt,
                             .captureList = capture,
                             .method = method,
                             .capturedByGetText = method == CaptureMethod::GetText || method == CaptureMethod::SetTextAlways,
                             .target = mail,
                             .selectedPosition = 1,
                             .browserOption = browserOption,
                             .lists = kLists,
                             .tablePassphrases = kTable});
    }
    RunOutcome Decrypt(const LineList& capture, std::span<const SecretText> table = kTable) {
        return RunOperation(desktop, operations,
                            {.pending = PendingOperation::Decrypt,
                             .captureList = capture,
                             .method = CaptureMethod::GetText,
                             .target = mail,
                             .lists = kLists,
                             .tablePassphrases = table});
    }
    std::string Block() { return JoinLines(operations.ResultList()); }
    // The block as the capture of the mail window that holds it gives it.
    LineList CapturedBlock() { return SplitLines(Block()); }

    test::TempDir folder;
    Operations operations{WorkingFiles::In(folder.path())};
    SimulatedDesktop desktop;
    // The mail window after a keystroke capture: focused, all of it selected.
    WindowHandle mail = desktop.AddWindow({.className = "Edit", .text = JoinLines(kMail), .selectionEnd = JoinLines(kMail).size()});
    RunOutcome outcome;
};

TEST_F(OperationRunTest, GetTextCapturesAreSetBackWithoutBlanksAtTheEnds) {
    desktop.Focus(mail);
    desktop.ConfineCursor(ScreenRect{0, 0, 10, 10});
    for (CaptureMethod method : {CaptureMethod::GetText, CaptureMethod::SetTextAlways}) {
        desktop.Window(mail).text = JoinLines(kMail);
        const std::size_t keysBefore = desktop.SentKeys().size();
        outcome = Encrypt(method, kMail);
        // A space typed and erased: the program sees a keyboard edit of the block.
        const auto& keys = desktop.SentKeys();
        EXPECT_EQ(std::vector(keys.begin() + static_cast<std::ptrdiff_t>(keysBefore), keys.end()),
                  (std::vector<std::pair<Key, KeyMotion>>{{Key::Space, KeyMotion::Down},
                                                          {Key::Space, KeyMotion::Up},
                                                          {Key::Backspace, KeyMotion::Down},
                                                          {Key::Backspace, KeyMotion::Up}}));
        EXPECT_FALSE(outcome.warning);
        EXPECT_FALSE(outcome.displayText);
        EXPECT_TRUE(outcome.closingSteps);
        EXPECT_EQ(desktop.Window(mail).text, TrimControlsAndBlanks(Block()));
        EXPECT_EQ(desktop.Window(mail).text.substr(0, 3), "***");
        EXPECT_EQ(desktop.LastSetTextParameter(), 19500u);
        EXPECT_FALSE(desktop.Confinement());
    }
}

TEST_F(OperationRunTest, WindowThatRefusesTheTextGetsNothingAndTheBlockIsShown) {
    desktop.Window(mail).refusesSetText = true;
    outcome = Encrypt(CaptureMethod::GetText, kMail);
    EXPECT_EQ(outcome.displayText, Block());
    EXPECT_EQ(desktop.Window(mail).text, JoinLines(kMail));
}

// The set-text route writes only over the text it captured, and counts a
// window that cannot show the block as a refusal: the block is never lost.
TEST_F(OperationRunTest, SetTextRouteShowsTheBlockInsteadOfLosingATextOrTheBlock) {
    struct Case {
        const char* what;
        std::function<void(SimulatedWindow&)> meanwhile;  // between the capture and the run
        std::string textAfter;
    };
    const std::string typed = JoinLines(kMail) + " TYPED DURING THE DELAY";
    const Case cases[] = {
        {"the user typed into the window", [&](SimulatedWindow& w) { w.text = typed; }, typed},
        {"it refuses the block", [](SimulatedWindow& w) { w.refusesSetText = true; }, JoinLines(kMail)},
        {"it now answers no text", [](SimulatedWindow& w) { w.answersNoText = true; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowHandle window = desktop.AddWindow({.className = "Edit", .text = JoinLines(kMail)});
        desktop.Focus(window);
        c.meanwhile(desktop.Window(window));
        outcome = RunOperation(desktop, operations,
                               {.pending = PendingOperation::Encrypt, .captureList = kMail, .method = CaptureMethod::GetText,
                                .capturedByGetText = true, .target = window, .selectedPosition = 1,
                                .lists = kLists, .tablePassphrases = kTable});
        EXPECT_EQ(outcome.displayText, Block());
        if (!c.textAfter.empty()) {
            EXPECT_EQ(desktop.Window(window).text, c.textAfter);
        }
        EXPECT_TRUE(desktop.SentKeys().empty()) << "no keys typed into a window that did not take the block";
    }

    // A window closed meanwhile, whether it had answered the get-text message or not.
    desktop.CloseWindow(mail);
    for (bool byGetText : {true, false}) {
        outcome = RunOperation(desktop, operations,
                               {.pending = PendingOperation::Encrypt, .captureList = kMail, .method = CaptureMethod::SetTextAlways,
                                .capturedByGetText = byGetText, .target = mail, .selectedPosition = 1,
                                .lists = kLists, .tablePassphrases = kTable});
        EXPECT_EQ(outcome.displayText, Block()) << byGetText;
    }
}

// A hotkey's selection: only it is replaced, the block on lines of its own,
// and the rest of the text is checked before and after.
TEST_F(OperationRunTest, SelectionIsReplacedAloneAndTheRestChecked) {
    const std::string block = [this] {
        Encrypt(CaptureMethod::GetText, {"my reply"});
        return TrimControlsAndBlanks(Block());
    }();
    struct Case {
        const char* what;
        std::string text;
        std::size_t start, end;
        std::function<void(SimulatedWindow&)> meanwhile;  // between the capture and the run
        std::optional<std::string> textAfter;             // nullopt: as it was, and the block shown
    };
    const auto nothing = [](SimulatedWindow&) {};
    const Case cases[] = {
        {"whole lines between quoted ones", "> old\r\nmy reply\r\n> older", 7, 15, nothing,
         "> old\r\n" + block + "\r\n> older"},
        {"whole lines with their line break", "> old\r\nmy reply\r\n> older", 7, 17, nothing,
         "> old\r\n" + block + "\r\n> older"},
        {"a part of a line", "> old my reply here", 6, 14, nothing, "> old \r\n" + block + "\r\n here"},
        {"the user typed meanwhile", "> old\r\nmy reply", 7, 15,
         [](SimulatedWindow& w) { w.text += "!"; }, std::nullopt},
        {"the user selected another part meanwhile", "> old\r\nmy reply", 7, 15,
         [](SimulatedWindow& w) { w.selectionStart = 0; }, std::nullopt},
        {"the window refuses the replacement", "> old\r\nmy reply", 7, 15,
         [](SimulatedWindow& w) { w.refusesSetText = true; }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowHandle window =
            desktop.AddWindow({.className = "Edit", .text = c.text, .selectionStart = c.start, .selectionEnd = c.end});
        const std::optional<TextAroundSelection> selection = desktop.Selection(window);
        ASSERT_TRUE(selection);
        const LineList captured = SplitLines(selection->selected);
        c.meanwhile(desktop.Window(window));
        const std::string before = desktop.Window(window).text;
        outcome = RunOperation(desktop, operations,
                               {.pending = PendingOperation::Encrypt, .captureList = captured,
                                .method = CaptureMethod::GetText, .capturedByGetText = true, .selection = selection,
                                .target = window, .selectedPosition = 1, .lists = kLists, .tablePassphrases = kTable});
        EXPECT_EQ(desktop.Window(window).text, c.textAfter.value_or(before));
        EXPECT_EQ(outcome.displayText.has_value(), !c.textAfter.has_value());
        if (c.textAfter) {
            EXPECT_EQ(Decrypt(SplitLines(desktop.Window(window).text)).displayText, JoinLines({"my reply"}));
        }
    }

    // A selection that keystrokes copied, from a window that answers no
    // get-text message, is never set back by the set-text message, which
    // would replace the whole text.
    const WindowHandle silent = desktop.AddWindow({.className = "RICHCNTL", .text = "> old\r\nmy reply",
                                                   .answersNoText = true, .selectionStart = 7, .selectionEnd = 15});
    desktop.Focus(silent);
    outcome = RunOperation(desktop, operations,
                           {.pending = PendingOperation::Encrypt, .captureList = LineList{"my reply"},
                            .method = CaptureMethod::SetTextAlways, .copiedSelection = true, .target = silent,
                            .selectedPosition = 1, .lists = kLists, .tablePassphrases = kTable});
    EXPECT_EQ(outcome.displayText, Block());
    EXPECT_EQ(desktop.Window(silent).text, "> old\r\nmy reply");
}

TEST_F(OperationRunTest, WindowThatStopsAnsweringEndsTheRunWithNothingWritten) {
    desktop.Window(mail).hangs = true;
    EXPECT_THROW(Encrypt(CaptureMethod::GetText, kMail), WindowNotResponding);
    desktop.Window(mail).hangs = false;
    EXPECT_EQ(desktop.Window(mail).text, JoinLines(kMail));
}

TEST_F(OperationRunTest, KeystrokeCapturesGoToTheDisplayOrArePastedOverTheSelection) {
    desktop.Focus(mail);
    outcome = Encrypt(CaptureMethod::Keystrokes, kMail);
    EXPECT_EQ(outcome.displayText, Block());
    EXPECT_EQ(desktop.Window(mail).text, JoinLines(kMail));

    outcome = Encrypt(CaptureMethod::KeystrokesPaste, kMail);
    EXPECT_FALSE(outcome.displayText);
    EXPECT_EQ(desktop.Window(mail).text, Block());
    EXPECT_EQ(desktop.ClipboardText(), Block());

    // A clipboard that cannot be written would paste the user's own clipboard.
    desktop.Window(mail).text = JoinLines(kMail);
    desktop.Window(mail).selectionEnd = JoinLines(kMail).size();
    desktop.HoldClipboard(true);
    outcome = Encrypt(CaptureMethod::KeystrokesPaste, kMail);
    EXPECT_EQ(outcome.displayText, Block());
    EXPECT_EQ(desktop.Window(mail).text, JoinLines(kMail));
    desktop.HoldClipboard(false);

    // The focus went elsewhere meanwhile: a paste would land in that window.
    const WindowHandle other = desktop.AddWindow({.className = "Edit", .text = "another program"});
    desktop.Focus(other);
    outcome = Encrypt(CaptureMethod::KeystrokesPaste, kMail);
    EXPECT_EQ(outcome.displayText, Block());
    EXPECT_EQ(desktop.Window(mail).text, JoinLines(kMail));
    EXPECT_EQ(desktop.Window(other).text, "another program");
}

// The question of the Unicode form comes before anything is encrypted; its
// Yes gives the Unicode form, and a decryption gives back the text and its form.
TEST_F(OperationRunTest, TextOutsideWindows1252NeedsTheUnicodeForm) {
    desktop.Focus(mail);
    const LineList world = {"\u0393\u03B5\u03B9\u03AC \u65E5\u672C \U0001F600", "caf\u00E9"};
    const RunRequest request{.pending = PendingOperation::Encrypt, .captureList = world, .method = CaptureMethod::GetText,
                             .capturedByGetText = true, .target = mail, .selectedPosition = 1,
                             .lists = kLists, .tablePassphrases = kTable};
    outcome = RunOperation(desktop, operations, request);
    EXPECT_EQ(outcome.warning, Warning::NeedsUnicode);
    EXPECT_FALSE(outcome.closingSteps);
    EXPECT_EQ(desktop.Window(mail).text, JoinLines(kMail));

    RunRequest agreed = request;
    agreed.allowUnicodeForm = true;
    desktop.Window(mail).text = JoinLines(world);
    outcome = RunOperation(desktop, operations, agreed);
    EXPECT_FALSE(outcome.warning);
    EXPECT_EQ(desktop.Window(mail).text.substr(0, 3), "***");

    outcome = Decrypt(CapturedBlock());
    EXPECT_EQ(outcome.displayText, JoinLines(world));
    EXPECT_EQ(outcome.displayForm, TextForm::Unicode);
    Encrypt(CaptureMethod::GetText, kMail);
    EXPECT_EQ(Decrypt(CapturedBlock()).displayForm, TextForm::Windows1252);

    const LineList broken = {"caf\xE9"};  // Windows-1252 bytes, not UTF-8
    EXPECT_THROW(Encrypt(CaptureMethod::GetText, broken), TextNotUtf8);
}

TEST_F(OperationRunTest, PasteRouteShowsTheBlockWhenTheBrowserTakesNoPaste) {
    outcome = Encrypt(CaptureMethod::KeystrokesPaste, kMail, true);
    EXPECT_EQ(outcome.displayText, Block());

    desktop.AddWindow({.className = "AOL Frame25", .text = "any caption"});
    outcome = Encrypt(CaptureMethod::KeystrokesPaste, kMail, false);
    EXPECT_EQ(outcome.displayText, Block());
    EXPECT_EQ(desktop.Window(mail).text, JoinLines(kMail));
}

TEST_F(OperationRunTest, DecryptionGoesToTheDisplayWhateverTheCaptureMethod) {
    Encrypt(CaptureMethod::Keystrokes, kMail);
    LineList quoted = CapturedBlock();
    quoted.insert(quoted.begin(), "Bob wrote:");
    outcome = Decrypt(quoted);
    EXPECT_FALSE(outcome.warning);
    EXPECT_EQ(outcome.displayText, JoinLines(kMail));
    EXPECT_TRUE(outcome.closingSteps);
}

TEST_F(OperationRunTest, WarningsAndWhetherTheClosingStepsFollow) {
    Encrypt(CaptureMethod::Keystrokes, kMail);
    const LineList block = CapturedBlock();
    const std::vector<SecretText> strangers = {"passphrase of carol"};
    const LineList tooLong = {std::string(19500, 'x'), "y"};
    // An armour character past the check block changed: the envelope's start goes.
    LineList damaged = block;
    damaged[2][60] = damaged[2][60] == 'A' ? 'B' : 'A';

    struct Case {
        const char* what;
        RunOutcome outcome;
        Warning warning;
        bool closingSteps;
    };
    const Case cases[] = {
        {"empty capture, encrypting", Encrypt(CaptureMethod::GetText, {}), Warning::NothingCaptured, false},
        {"empty capture, decrypting", Decrypt({}), Warning::NothingCaptured, false},
        {"above the message limit", Encrypt(CaptureMethod::GetText, tooLong), Warning::TooLong, false},
        {"no block", Decrypt(kMail), Warning::NoBlock, false},
        {"no passphrase fits", Decrypt(block, strangers), Warning::NoPassphraseFits, true},
        {"a damaged message", Decrypt(damaged), Warning::DamagedMessage, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.outcome.warning, c.warning);
        EXPECT_FALSE(c.outcome.displayText);
        EXPECT_EQ(c.outcome.closingSteps, c.closingSteps);
    }
    EXPECT_EQ(desktop.Window(mail).text, JoinLines(kMail)) << "no warning writes back";
}

TEST_F(OperationRunTest, ASealedRowGetsASealedBlockWhichTheTableOpensByItsFirstFittingRow) {
    const IdentificationLists sealedBob = {kLists.identifications, {"passphrase of alice", "passphrase of bob"},
                                           {MessageForm::Classic, MessageForm::Sealed}};
    const LineList greek = {"\xCE\xB3\xCE\xB5\xCE\xB9\xCE\xB1", "no question of form is asked"};
    desktop.Window(mail).text = JoinLines(greek);
    outcome = RunOperation(desktop, operations,
                           {.pending = PendingOperation::Encrypt, .captureList = greek, .method = CaptureMethod::GetText,
                            .capturedByGetText = true, .target = mail, .selectedPosition = 1,
                            .identificationOption = true, .lists = sealedBob, .tablePassphrases = kTable});
    ASSERT_FALSE(outcome.warning);
    const LineList block = SplitLines(desktop.Window(mail).text);
    ASSERT_GE(block.size(), 4u);
    EXPECT_EQ(block[0], "*** Begin Marrowvane Message ***    bob");
    EXPECT_EQ(block[1], "        V 004.000.000");

    LineList quoted = block;
    quoted.insert(quoted.begin(), "> classic rows above, the sealed block below");
    outcome = Decrypt(quoted, std::vector<SecretText>{"passphrase of alice", "passphrase of bob", "passphrase of bob"});
    EXPECT_FALSE(outcome.warning);
    EXPECT_EQ(outcome.displayText, JoinLines(greek));
    EXPECT_EQ(outcome.displayForm, TextForm::Unicode);
    EXPECT_EQ(outcome.sealedPosition, 1u);

    outcome = Decrypt(block, std::vector<SecretText>{"passphrase of carol"});
    EXPECT_EQ(outcome.warning, Warning::SealedNotOpened);
    EXPECT_FALSE(outcome.displayText);
    EXPECT_FALSE(outcome.sealedPosition);
    EXPECT_TRUE(outcome.closingSteps);
}

TEST_F(OperationRunTest, AClassicBlockBesideASealedOneStillDecryptsAndHostileCostsAreRefused) {
    Encrypt(CaptureMethod::Keystrokes, kMail);
    const LineList classic = CapturedBlock();
    // Header 04, 2 GiB, 3 passes, one content key; nothing after it can matter.
    const LineList hostile = {"*** Begin Marrowvane Message ***", "        V 004.000.000",
                              "BAAgAAAAAAADAQ" + std::string(150, 'A'), "*** End Marrowvane Message ***"};
    LineList both = hostile;
    both.insert(both.end(), classic.begin(), classic.end());
    outcome = Decrypt(both);
    EXPECT_FALSE(outcome.warning);
    EXPECT_EQ(outcome.displayText, JoinLines(kMail));
    EXPECT_FALSE(outcome.sealedPosition);

    outcome = Decrypt(hostile);
    EXPECT_EQ(outcome.warning, Warning::SealedCostRefused);
    EXPECT_FALSE(outcome.displayText);
}

TEST_F(OperationRunTest, NothingPendingDoesNothingButTheClosingSteps) {
    outcome = RunOperation(desktop, operations, {.captureList = kMail, .lists = kLists, .tablePassphrases = kTable});
    EXPECT_FALSE(outcome.warning);
    EXPECT_FALSE(outcome.displayText);
    EXPECT_TRUE(outcome.closingSteps);
}

}  // namespace
}  // namespace mv
