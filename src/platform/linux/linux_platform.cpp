#include "platform/linux/linux_platform.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <thread>

#include "capture/refused_edit.h"

namespace mv {
namespace {

// CR LF and a lone CR as LF: the Windows side's line breaks, which a widget
// here would keep as they are, and its program write into the user's file.
std::string WithLineFeeds(std::string_view text) {
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            converted += text[i];
        } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
            converted += '\n';
        }
    }
    return converted;
}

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

void LinuxPlatform::SetText(WindowHandle window, std::string_view text, std::size_t) {
    const std::string lines = WithLineFeeds(text);
    EditOrPaste(*this, window, lines, PasteScope::WholeText, [&] { return windows_.SetText(window, lines); });
}

void LinuxPlatform::ReplaceSelection(WindowHandle window, std::string_view text) {
    const std::string lines = WithLineFeeds(text);
    EditOrPaste(*this, window, lines, PasteScope::Selection, [&] { return windows_.ReplaceSelection(window, lines); });
}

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
