#include "platform/linux/linux_platform.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <thread>

namespace mv {
namespace {

// GDK knows the windows of this process only: a copy of one of our fields.
bool OurFieldHoldsTheClipboard() { return gdk_selection_owner_get(GDK_SELECTION_CLIPBOARD) != nullptr; }

// GTK answers its own clipboard without waiting for anyone.
std::optional<std::string> TextOfOurField() {
    gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    if (text == nullptr) return std::nullopt;
    std::string result(text);
    g_free(text);
    return result;
}

}  // namespace

std::optional<std::string> LinuxPlatform::ClipboardText() {
    return OurFieldHoldsTheClipboard() ? TextOfOurField() : clipboard_.ClipboardText();
}

std::optional<ClipboardContents> LinuxPlatform::SaveClipboard() {
    if (!OurFieldHoldsTheClipboard()) return clipboard_.SaveClipboard();
    const std::optional<std::string> text = TextOfOurField();
    if (!text) return ClipboardContents{};
    const auto utf8String = static_cast<std::uint32_t>(gdk_x11_get_xatom_by_name("UTF8_STRING"));
    return ClipboardContents{{utf8String, *text, utf8String, 8}};
}

bool LinuxPlatform::AcquireSingleInstance(std::string_view name) {
    GdkDisplay* display = gdk_display_get_default();
    return instance_.Acquire(name, display != nullptr ? gdk_display_get_name(display) : "");
}

std::uint32_t LinuxPlatform::CurrentThreadId() { return static_cast<std::uint32_t>(::gettid()); }

std::chrono::sys_time<std::chrono::milliseconds> LinuxPlatform::NowUtc() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void LinuxPlatform::Sleep(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

}  // namespace mv
