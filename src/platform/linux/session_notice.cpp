#include "platform/linux/session_notice.h"

#include <gdk/gdkx.h>

namespace mv {

std::optional<std::string> SessionNotice(const char* waylandDisplay, bool onX11) {
    if (onX11) return std::nullopt;
    const bool wayland = waylandDisplay != nullptr && *waylandDisplay != '\0';
    return std::string(wayland ? "Marrowvane runs on Wayland here" : "Marrowvane runs without an X display here") +
           ", where it cannot see a click on another program's window. Encrypting and decrypting by a "
           "click, and the hotkeys, need an X11 session, or Xwayland for Marrowvane (started as "
           "GDK_BACKEND=x11 marrowvane-desktop) and for the program that holds the text. Here the display "
           "window and the clipboard work: copy a message's block to the clipboard and click Decrypt.";
}

bool DisplayIsX11() {
    GdkDisplay* display = gdk_display_get_default();
    return display != nullptr && GDK_IS_X11_DISPLAY(display);
}

}  // namespace mv
