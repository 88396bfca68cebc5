#pragma once
// Other programs' text widgets on the X11 desktop, through the accessibility
// bus (AT-SPI). A widget's handle comes from this object's own table
// (atspi_handles.h); a handle it did not give, or whose object is gone, is a
// window that does not exist. Every call to another program waits at most
// kWindowAnswerTimeout and throws WindowNotResponding after that; ClassName,
// TextControlStyle and WidgetAt never throw. Our own process is never asked.
//
// The edits return true when the text read back shows them: Firefox, Chromium
// and Thunderbird accept an edit and change nothing.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/linux/atspi_handles.h"
#include "platform/linux/atspi_text.h"
#include "platform/linux/x11_connection.h"
#include "platform/linux/x11_top_levels.h"
#include "platform/platform.h"

namespace mv {

class AtspiWindows {
public:
    // The smallest showing text object whose extents hold the point of the
    // desktop (the X screen's pixels, as the accessibility bus gives extents:
    // the forms' own at GTK's scale 1), 0 when none does. Where the program
    // under the point does not answer, or has nothing on the bus, its
    // top-level X window.
    WindowHandle WidgetAt(ScreenPoint point);

    // "toolkit:role" ("GTK:text", "Qt:text", "Gecko:entry"), or the X
    // window's WM_CLASS; "" for a window that does not exist.
    std::string ClassName(WindowHandle window);
    // From the object's states and role: read-only without the editable
    // state, password for the password-text role, single line by its state.
    ControlStyle TextControlStyle(WindowHandle window);
    std::optional<std::string> GetText(WindowHandle window);
    bool SetText(WindowHandle window, std::string_view text);
    bool Clear(WindowHandle window);
    std::optional<TextAroundSelection> Selection(WindowHandle window);
    bool ReplaceSelection(WindowHandle window, std::string_view text);
    WindowHandle FocusedControl();
    // True when the object, or an object inside it, has the focus in its
    // program's active window.
    bool HasKeyboardFocus(WindowHandle window);
    // Through the window manager (_NET_ACTIVE_WINDOW) for the program's X
    // window, then the focus to the object itself where it takes it.
    void ActivateWindow(WindowHandle window);
    // A top-level X window whose WM_CLASS instance or class is `className`.
    WindowHandle FindTopLevelWindow(std::string_view className);

private:
    // The object's text as its toolkit counts it, once its program answers.
    atspi::ObjectText TextOf(AtspiAccessible* object);
    std::string ToolkitName(AtspiAccessible* object);
    // The process of the top-level X window with the keyboard focus.
    std::optional<pid_t> FocusedProcess();
    std::string ClassNameOf(AtspiAccessible* object);
    WindowHandle Remember(const atspi::Accessible& object);

    atspi::HandleTable handles_;
    // Each object's class name as it was when the handle was given, for a
    // program that stops answering.
    std::map<WindowHandle, std::string> classNames_;
    X11Connection display_;
};

}  // namespace mv
