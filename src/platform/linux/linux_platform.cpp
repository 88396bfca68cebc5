#include "platform/linux/linux_platform.h"

#include <gtk/gtk.h>
#include <unistd.h>

#include <thread>

namespace mv {
namespace {

GtkClipboard* TheClipboard() { return gtk_clipboard_get(GDK_SELECTION_CLIPBOARD); }

// The one format that SaveClipboard keeps: UTF-8 text.
constexpr std::uint32_t kTextFormat = 1;

}  // namespace

bool LinuxPlatform::EmptyClipboard() {
    gtk_clipboard_clear(TheClipboard());
    return true;
}

bool LinuxPlatform::SetClipboardText(std::string_view text) {
    gtk_clipboard_set_text(TheClipboard(), text.data(), static_cast<gint>(text.size()));
    // The clipboard lives in its owner: hand a copy to the desktop's clipboard
    // manager, where one runs, so that the text outlives the program.
    gtk_clipboard_store(TheClipboard());
    return true;
}

std::optional<std::string> LinuxPlatform::ClipboardText() {
    gchar* text = gtk_clipboard_wait_for_text(TheClipboard());
    if (text == nullptr) return std::nullopt;
    std::string result(text);
    g_free(text);
    return result;
}

std::optional<ClipboardContents> LinuxPlatform::SaveClipboard() {
    const std::optional<std::string> text = ClipboardText();
    if (!text) return ClipboardContents{};
    return ClipboardContents{{kTextFormat, *text}};
}

bool LinuxPlatform::RestoreClipboard(const ClipboardContents& contents) {
    for (const ClipboardFormat& format : contents)
        if (format.format == kTextFormat) return SetClipboardText(format.bytes);
    return EmptyClipboard();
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
