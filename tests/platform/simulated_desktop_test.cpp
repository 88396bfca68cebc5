// The simulated desktop must answer the program's capture and write-back
// sequences as real edit controls do, or the tests of the program built on it
// would prove nothing.
#include "platform/simulated_desktop.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

// Checks the simulated desktop by feeding it the input that the capture and write-back send, then
// comparing its clipboard, window texts and pointer with what real controls would give. The
// helpers build key chords from single key motions. Each test gets a fresh fixture, so windows,
// clipboard and claimed names don't carry over between tests, but within a test they build up and
// the order of steps matters.
class SimulatedDesktopTest : public ::testing::Test {
protected:
    void Press(Key key) {
        desktop.SendKey(key, KeyMotion::Down);
        desktop.SendKey(key, KeyMotion::Up);
    }
    // Control goes down before the key and up after it, so the key arrives as a chord and later
    // presses arrive plain.
    void WithControl(Key key) {
        desktop.SendKey(Key::Control, KeyMotion::Down);
        Press(key);
        desktop.SendKey(Key::Control, KeyMotion::Up);
    }
    // The capture's keystrokes: release the button, select all, copy.
    void SelectAllAndCopy() {
        desktop.SendMouseButton(ButtonMotion::LeftUp);
        desktop.SendKey(Key::Control, KeyMotion::Down);
        Press(Key::A);
        Press(Key::C);
        desktop.SendKey(Key::Control, KeyMotion::Up);
    }

    SimulatedDesktop desktop;
};

TEST_F(SimulatedDesktopTest, KeystrokeCaptureCopiesTheWholeTextUnlessKeysAreIgnored) {
    const WindowHandle mail = desktop.AddWindow({.className = "Edit", .text = "line one\r\nline two"});
    const WindowHandle deaf = desktop.AddWindow({.className = "Deaf", .text = "kept", .ignoresKeys = true});

    desktop.Focus(mail);
    desktop.SetClipboardText("");
    SelectAllAndCopy();
    EXPECT_EQ(desktop.ClipboardText(), "line one\r\nline two");

    desktop.Focus(deaf);
    // Without this reset the clipboard would still hold the first window's text, and the check
    // below could not tell an ignored copy from a working one.
    desktop.SetClipboardText("");
    SelectAllAndCopy();
    EXPECT_EQ(desktop.ClipboardText(), "") << "nothing copied";
}

TEST_F(SimulatedDesktopTest, WriteBacksReplaceTheText) {
    const WindowHandle mail = desktop.AddWindow({.className = "Edit", .text = "plain text"});
    desktop.Focus(mail);

    // Paste over the capture's selection.
    SelectAllAndCopy();
    desktop.SetClipboardText("BLOCK");
    // The selection made by the capture is still in place, so the paste replaces all of "plain
    // text" instead of inserting into it.
    WithControl(Key::V);
    EXPECT_EQ(desktop.Window(mail).text, "BLOCK");

    // Set-text, then a space typed and erased at the caret.
    desktop.SetText(mail, "NEW BLOCK", 19500);
    // The two keys cancel out only if set-text left nothing selected: over a selection the space
    // would replace the text and the backspace would leave it empty.
    Press(Key::Space);
    Press(Key::Backspace);
    EXPECT_EQ(desktop.Window(mail).text, "NEW BLOCK");
    EXPECT_EQ(desktop.LastSetTextParameter(), 19500u);

    // Home and a click drop the selection, so a later paste lands at the caret.
    SelectAllAndCopy();
    Press(Key::Home);
    desktop.SetClipboardText(">");
    WithControl(Key::V);
    // A surviving selection would give ">" alone, and a caret at the end "NEW BLOCK>".
    EXPECT_EQ(desktop.Window(mail).text, ">NEW BLOCK");
}

TEST_F(SimulatedDesktopTest, GetTextAnswersLikeTheMessage) {
    const WindowHandle plain = desktop.AddWindow({.className = "Edit", .text = std::string("abc\0def", 7)});
    const WindowHandle silent = desktop.AddWindow({.className = "Silent", .text = "hidden", .answersNoText = true});

    const WindowHandle growing = desktop.AddWindow({.className = "Edit", .text = "x", .cannotBeReadWhole = true});

    EXPECT_EQ(desktop.GetText(plain), "abc") << "up to the first NUL";
    EXPECT_EQ(desktop.GetText(silent), "");
    EXPECT_EQ(desktop.GetText(0x9999), "");
    EXPECT_EQ(desktop.GetText(growing), std::nullopt);
    EXPECT_EQ(desktop.ClassName(0x9999), "");
}

TEST_F(SimulatedDesktopTest, FindsTopLevelWindowsByClass) {
    // The child is added first, so the lookup has only a non-matching window of that class to find
    // and must return 0.
    desktop.AddWindow({.className = "AOL Frame25", .topLevel = false});
    EXPECT_EQ(desktop.FindTopLevelWindow("AOL Frame25"), 0u) << "a child window does not count";
    const WindowHandle frame = desktop.AddWindow({.className = "AOL Frame25"});
    EXPECT_EQ(desktop.FindTopLevelWindow("AOL Frame25"), frame);
}

TEST_F(SimulatedDesktopTest, ConfinementHoldsThePointerUntilReleased) {
    desktop.SetCursorPosition({500, 500});
    // Right and bottom are exclusive: 164 and 38 allow at most 163 and 37, while left and top are
    // themselves allowed.
    desktop.ConfineCursor(ScreenRect{10, 20, 164, 38});
    EXPECT_EQ(desktop.CursorPosition(), (ScreenPoint{163, 37})) << "pulled into the area";
    desktop.SetCursorPosition({0, 0});
    EXPECT_EQ(desktop.CursorPosition(), (ScreenPoint{10, 20}));
    desktop.ConfineCursor(std::nullopt);
    // The same move that was held at 10, 20 now goes through.
    desktop.SetCursorPosition({0, 0});
    EXPECT_EQ(desktop.CursorPosition(), (ScreenPoint{0, 0}));
}

TEST_F(SimulatedDesktopTest, OneInstancePerName) {
    EXPECT_TRUE(desktop.AcquireSingleInstance("Marrowvane"));
    // A claimed name is refused even to the desktop that already holds it.
    EXPECT_FALSE(desktop.AcquireSingleInstance("Marrowvane"));
    EXPECT_TRUE(desktop.AcquireSingleInstance("Other"));
}

}  // namespace
}  // namespace mv
