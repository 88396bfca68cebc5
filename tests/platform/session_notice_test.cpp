#include "platform/linux/session_notice.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

// Only a program whose display is not an X display is told; on Wayland the
// notice says so, and both ways name the way out and what still works.
TEST(SessionNoticeTest, OnlyAProgramOffX11IsToldWhatNeedsX11AndWhatWorks) {
    const struct {
        const char* waylandDisplay;
        bool onX11;
        const char* opening;  // nullptr: no notice
    } cases[] = {
        {nullptr, true, nullptr},
        {"wayland-0", true, nullptr},  // under Xwayland
        {"wayland-0", false, "Marrowvane runs on Wayland here, "},
        {"", false, "Marrowvane runs without an X display here, "},
        {nullptr, false, "Marrowvane runs without an X display here, "},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> notice = SessionNotice(c.waylandDisplay, c.onX11);
        const std::string label = std::string(c.waylandDisplay ? c.waylandDisplay : "unset") + (c.onX11 ? " x11" : "");
        if (c.opening == nullptr) {
            EXPECT_EQ(notice, std::nullopt) << label;
            continue;
        }
        ASSERT_TRUE(notice) << label;
        EXPECT_EQ(notice->rfind(c.opening, 0), 0u) << *notice;
        for (const char* words : {"need an X11 session", "GDK_BACKEND=x11 marrowvane-desktop",
                                  "the display window and the clipboard work"})
            EXPECT_NE(notice->find(words), std::string::npos) << words << " in " << *notice;
    }
}

}  // namespace
}  // namespace mv
