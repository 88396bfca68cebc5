#pragma once
// The capture and write-back sequences that the program runs against an edit
// window, written once and run against the simulated desktop and, under
// Wine, against Wine's notepad: a test that passes on the simulation then
// says something about real windows.

#include <gtest/gtest.h>

#include <functional>

#include "capture/click_capture.h"
#include "capture/synthetic_input.h"
#include "capture/write_back.h"

namespace mv::test {

struct EditWindowUnderTest {
    Platform& platform;
    WindowHandle edit;  // focused, as after the user's click
    // Waits until `done` holds: a real window handles input in its own time.
    std::function<bool(const std::function<bool()>& done)> eventually;
    // Runs `copy` and waits until the clipboard has changed.
    std::function<bool(const std::function<void()>& copy)> copies;
};

// Texts in and out of windows are UTF-8, whatever the characters: Latin,
// Cyrillic, CJK, and an emoji beyond the 16-bit range.
inline constexpr const char* kWorldLine = "the caf\u00E9 at ten, \u041F\u0440\u0438\u0432\u0435\u0442 \u65E5\u672C\u8A9E \U0001F600";

// Capture by the get-text message, then the block set back in its place.
inline void ExpectGetTextCaptureAndSetTextWriteBack(const EditWindowUnderTest& target) {
    Platform& platform = target.platform;
    platform.SetText(target.edit, std::string("Dear Bob,\r\n") + kWorldLine + "\r\n", 0);
    platform.SetClipboardText("the user's clipboard");
    std::optional<ClipboardContents> userClipboard;
    const ClickCapture capture =
        CaptureWindowText(platform, target.edit, "Edit", {"Memo", "Edit"}, 1, CaptureScope::WholeText, userClipboard);
    EXPECT_EQ(capture.method, CaptureMethod::GetText);
    EXPECT_EQ(capture.captureList, (LineList{"Dear Bob,", kWorldLine}));
    EXPECT_EQ(platform.ClipboardText(), "the user's clipboard") << "the get-text route leaves the clipboard alone";
    EXPECT_FALSE(userClipboard);

    const std::string block = "*** Begin Marrowvane Message ***\r\nAbCd\r\n*** End Marrowvane Message ***";
    EXPECT_TRUE(SetTextWriteBack(platform, {target.edit, capture.captureList, true}, block));
    // The space typed and erased leaves the block as it was set.
    EXPECT_TRUE(target.eventually([&] { return platform.GetText(target.edit).value_or("") == block; }))
        << platform.GetText(target.edit).value_or("");
}

// The keystrokes of a capture copy the whole text; the block is then pasted
// over the selection they left.
inline void ExpectKeystrokeCaptureAndPasteWriteBack(const EditWindowUnderTest& target) {
    Platform& platform = target.platform;
    platform.SetText(target.edit, std::string("captured by keystrokes: ") + kWorldLine, 0);
    platform.SetClipboardText("");
    EXPECT_TRUE(target.copies([&] { SendWithControl(platform, {Key::A, Key::C}); }));
    EXPECT_EQ(platform.ClipboardText(), std::string("captured by keystrokes: ") + kWorldLine);

    EXPECT_TRUE(PasteWriteBack(platform, target.edit, "*** the block ***"));
    EXPECT_TRUE(target.eventually([&] { return platform.GetText(target.edit).value_or("") == "*** the block ***"; }))
        << platform.GetText(target.edit).value_or("");
}

}  // namespace mv::test
