// The write-back into a widget whose program takes an edit and changes
// nothing, as Firefox, Chromium and Thunderbird take one over the
// accessibility bus: the platform pastes instead, and the write-back's read
// back finds the block. The simulated window that refuses the set-text and
// replace-selection messages plays that program; the edit says whether the
// widget took it by reading it back, as the accessibility edit does.
#include "capture/refused_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "capture/write_back.h"
#include "platform/simulated_desktop.h"

namespace mv {
namespace {

// The Linux platform's edits, on the simulated desktop; a program that
// shows a paste late shows it once time has passed.
class DesktopRefusingEdits : public SimulatedDesktop {
public:
    void SetText(WindowHandle window, std::string_view text, std::size_t firstParameter) override {
        EditOrPaste(*this, window, text, PasteScope::WholeText, [&] {
            SimulatedDesktop::SetText(window, text, firstParameter);
            return GetText(window) == text;
        });
    }
    void ReplaceSelection(WindowHandle window, std::string_view text) override {
        EditOrPaste(*this, window, text, PasteScope::Selection, [&] {
            const std::optional<std::string> before = GetText(window);
            SimulatedDesktop::ReplaceSelection(window, text);
            return GetText(window) != before;
        });
    }
    void SendKey(Key key, KeyMotion motion) override {
        if (key == Key::Control) controlDown_ = motion == KeyMotion::Down;
        if (showsPasteLate && key == Key::V && controlDown_) {
            if (motion == KeyMotion::Down) latePaste_ = {FocusedControl(), ClipboardText().value_or("")};
            return;
        }
        SimulatedDesktop::SendKey(key, motion);
    }
    void Sleep(std::chrono::milliseconds duration) override {
        SimulatedDesktop::Sleep(duration);
        if (!latePaste_) return;
        SimulatedWindow& window = Window(latePaste_->first);
        window.text.replace(window.selectionStart, window.selectionEnd - window.selectionStart, latePaste_->second);
        window.selectionStart = window.selectionEnd = window.selectionStart + latePaste_->second.size();
        latePaste_.reset();
    }

    // Once the clipboard is saved, the focus moves to `focusGoesLateTo`, once:
    // the window manager handing it on late to one of our windows, after one
    // of our dialogs closed.
    std::optional<ClipboardContents> SaveClipboard() override {
        std::optional<ClipboardContents> saved = SimulatedDesktop::SaveClipboard();
        if (focusGoesLateTo != 0) Focus(std::exchange(focusGoesLateTo, 0));
        return saved;
    }

    bool showsPasteLate = false;
    WindowHandle focusGoesLateTo = 0;

private:
    bool controlDown_ = false;
    std::optional<std::pair<WindowHandle, std::string>> latePaste_;
};

constexpr std::string_view kBlock = "*** Begin Marrowvane Message ***\r\nkP0d4Jx\r\n*** End Marrowvane Message ***";
// The user's clipboard: text and two formats of another kind.
const ClipboardContents kUserClipboard = {
    {kClipboardTextFormat, "the user's copy"}, {49161, "<b>the user's copy</b>"}, {49170, std::string("\0\1\2", 3)}};

class RefusedEditTest : public testing::Test {
protected:
    RefusedEditTest() {
        desktop.SetClipboardFormats(kUserClipboard);
        desktop.Focus(reply);
    }
    WindowHandle AddReply(bool refusesEdits) {
        const WindowHandle window = desktop.AddWindow({.className = "Gecko:entry", .text = "Dear Alice,\r\nnoon"});
        desktop.Window(window).refusesSetText = refusesEdits;
        return window;
    }
    DesktopRefusingEdits desktop;
    WindowHandle reply = AddReply(true);
    const LineList captured = SplitLines("Dear Alice,\r\nnoon");
};

// A program that shows the paste late is given the time before the read-back.
TEST_F(RefusedEditTest, ARefusedSetTextIsPastedOverTheWholeTextAndReadBackWithTheUsersClipboardPutBack) {
    for (const bool late : {false, true}) {
        desktop.showsPasteLate = late;
        desktop.Window(reply).text = "Dear Alice,\r\nnoon";
        EXPECT_TRUE(SetTextWriteBack(desktop, {reply, captured, true}, kBlock)) << late;
        EXPECT_EQ(desktop.Window(reply).text, kBlock) << late;
        EXPECT_EQ(desktop.ClipboardFormats(), kUserClipboard) << late;
    }
}

TEST_F(RefusedEditTest, ARefusedSelectionEditIsPastedOverTheSelectionAlone) {
    for (const bool late : {false, true}) {
        desktop.showsPasteLate = late;
        desktop.Window(reply).text = "Dear Alice,\r\nnoon\r\n> quoted";
        desktop.Window(reply).selectionStart = 0;
        desktop.Window(reply).selectionEnd = 17;  // "Dear Alice,\r\nnoon"
        const TextAroundSelection around{"", "Dear Alice,\r\nnoon", "\r\n> quoted"};
        EXPECT_TRUE(ReplaceSelectionWriteBack(desktop, reply, around, kBlock)) << late;
        EXPECT_EQ(desktop.Window(reply).text, std::string(kBlock) + "\r\n> quoted") << late;
        EXPECT_EQ(desktop.ClipboardFormats(), kUserClipboard) << late;
    }
}

// The display window's Return comes from one of our windows: the widget gets
// the focus back for the paste, and the window that had it is left alone.
TEST_F(RefusedEditTest, AWidgetWithoutTheFocusGetsItBackForThePaste) {
    const WindowHandle ours = AddReply(false);
    desktop.Focus(ours);
    EXPECT_TRUE(SetTextWriteBack(desktop, {reply, captured, true}, kBlock));
    EXPECT_EQ(desktop.Window(reply).text, kBlock);
    EXPECT_EQ(desktop.Window(ours).text, "Dear Alice,\r\nnoon");
}

TEST_F(RefusedEditTest, AFocusHandedOnLateIsTakenBackBeforeTheKeys) {
    const WindowHandle ours = AddReply(false);
    desktop.focusGoesLateTo = ours;
    EXPECT_TRUE(SetTextWriteBack(desktop, {reply, captured, true}, kBlock));
    EXPECT_EQ(desktop.Window(reply).text, kBlock);
    EXPECT_EQ(desktop.Window(ours).text, "Dear Alice,\r\nnoon") << "the keys went into our window";
}

// Where the edit takes, or the keys would reach another window, or the
// user's clipboard could not be put back, nothing is pasted.
TEST_F(RefusedEditTest, NothingIsPastedWhereTheEditTookOrThePasteWouldGoAstray) {
    const WindowHandle taking = AddReply(false);
    desktop.Focus(taking);
    EXPECT_TRUE(SetTextWriteBack(desktop, {taking, captured, true}, kBlock));
    EXPECT_EQ(desktop.Window(taking).text, kBlock);
    EXPECT_EQ(std::ranges::count(desktop.SentKeys(), std::pair{Key::V, KeyMotion::Down}), 0)
        << "no paste after an edit that took";

    // A window that lets the edit through and is closed before the paste.
    const WindowHandle other = AddReply(false);
    desktop.Focus(other);
    EditOrPaste(desktop, reply, kBlock, PasteScope::WholeText, [&] {
        desktop.CloseWindow(reply);
        return false;
    });
    EXPECT_EQ(desktop.Window(other).text, "Dear Alice,\r\nnoon") << "the keys went into another window";
    EXPECT_EQ(std::ranges::count(desktop.SentKeys(), std::pair{Key::V, KeyMotion::Down}), 0);

    const WindowHandle held = AddReply(true);
    desktop.Focus(held);
    desktop.HoldClipboard(true);
    EXPECT_FALSE(SetTextWriteBack(desktop, {held, captured, true}, kBlock)) << "the clipboard is held";
    EXPECT_EQ(desktop.Window(held).text, "Dear Alice,\r\nnoon");
    desktop.HoldClipboard(false);
    EXPECT_EQ(desktop.ClipboardFormats(), kUserClipboard);
}

}  // namespace
}  // namespace mv
