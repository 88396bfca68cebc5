// The Linux platform's clipboard when the program's own field holds it: GTK
// serves that copy on the thread that asks, which must not wait for it.
#include "platform/linux/linux_platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace mv {
namespace {

using Clock = std::chrono::steady_clock;

TEST(LinuxPlatformClipboardTest, ACopyOfOurOwnFieldIsReadAndSavedWithoutWaitingForItsOwner) {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    LinuxPlatform platform;
    const std::string copied = "copied from the display window: Grüße";
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), copied.c_str(), -1);

    const auto start = Clock::now();
    EXPECT_EQ(platform.ClipboardText(), copied);
    const auto utf8String = static_cast<std::uint32_t>(gdk_x11_get_xatom_by_name("UTF8_STRING"));
    EXPECT_EQ(platform.SaveClipboard(), (ClipboardContents{{utf8String, copied, utf8String, 8}}));
    EXPECT_LT(Clock::now() - start, kClipboardFormatTimeout);
}

}  // namespace
}  // namespace mv
