#include "platform/linux/atspi_windows.h"

#include <unistd.h>

#include "platform/linux/atspi_text.h"
#include "platform/linux/atspi_widget_search.h"

namespace mv {
namespace {

using atspi::Accessible;
using x11::Display;
using x11::Window;
using atspi::Checked;
using atspi::ObjectGone;

// A window that does not exist answers as one that ignores what it is sent.
template <typename Result, typename Body>
Result UnlessGone(Result gone, Body&& body) {
    try {
        return body();
    } catch (const ObjectGone&) {
        return gone;
    }
}

std::string TakeString(gchar* owned) {
    if (owned == nullptr) return {};
    std::string result(owned);
    g_free(owned);
    return result;
}

// The applications on the bus but ours; only the process's where one is named.
std::vector<Accessible> ApplicationsOf(std::optional<pid_t> process) {
    std::vector<Accessible> applications = atspi::OtherApplications();
    if (process) std::erase_if(applications, [&](const Accessible& application) {
        return UnlessGone(true, [&] { return atspi::ProcessOf(application.get()) != *process; });
    });
    return applications;
}

}  // namespace

WindowHandle AtspiWindows::WidgetAt(ScreenPoint point) {
    // The window manager knows which window is on top at the point: only its
    // program's objects are searched, so that one beneath never answers.
    Display* display = display_.Get();
    const Window topmost = display != nullptr ? x11::TopLevelWindowAt(display, point) : 0;
    const std::optional<pid_t> process = topmost != 0 ? x11::ProcessOf(display, topmost) : std::nullopt;
    if (process == getpid()) return 0;
    try {
        const std::vector<Accessible> applications = ApplicationsOf(process);
        const Accessible found = atspi::TextObjectAt(applications, point);
        // A window of no program on the bus (plain X11, as xterm's, which
        // names no process either) is known by its top-level X window alone.
        if (!found && topmost != 0 && (!process || applications.empty())) return handles_.HandleOf(topmost);
        return Remember(found);
    } catch (const WindowNotResponding&) {
        return handles_.HandleOf(topmost);
    } catch (const ObjectGone&) {
        return 0;
    }
}

std::string AtspiWindows::ToolkitName(AtspiAccessible* object) {
    Accessible application(Checked([&](GError** error) { return atspi_accessible_get_application(object, error); }));
    if (!application) throw ObjectGone();
    return TakeString(Checked([&](GError** error) {
        return atspi_accessible_get_toolkit_name(application.get(), error);
    }));
}

atspi::ObjectText AtspiWindows::TextOf(AtspiAccessible* object) {
    atspi::EnsureAnswers(object);
    return atspi::ObjectText(object, atspi::QuirksOf(ToolkitName(object)));
}

std::string AtspiWindows::ClassNameOf(AtspiAccessible* object) {
    std::string toolkit = ToolkitName(object);
    // GTK's bridge names its toolkit in small letters.
    if (toolkit == "gtk") toolkit = "GTK";
    return toolkit + ":" + TakeString(Checked([&](GError** error) {
               return atspi_accessible_get_role_name(object, error);
           }));
}

WindowHandle AtspiWindows::Remember(const Accessible& object) {
    if (!object) return 0;
    const WindowHandle handle = handles_.HandleOf(object);
    if (!classNames_.contains(handle)) classNames_[handle] = ClassNameOf(object.get());
    return handle;
}

std::string AtspiWindows::ClassName(WindowHandle window) {
    if (const Window xWindow = handles_.XWindowOf(window); xWindow != 0) {
        const std::vector<std::string> wmClass = display_.Get() != nullptr ? x11::WmClassOf(display_.Get(), xWindow)
                                                                           : std::vector<std::string>{};
        return wmClass.empty() ? std::string() : wmClass.back();
    }
    AtspiAccessible* object = handles_.ObjectOf(window);
    if (object == nullptr) return {};
    try {
        return ClassNameOf(object);
    } catch (const WindowNotResponding&) {
        return classNames_[window];
    } catch (const ObjectGone&) {
        return {};
    }
}

ControlStyle AtspiWindows::TextControlStyle(WindowHandle window) {
    AtspiAccessible* object = handles_.ObjectOf(window);
    if (object == nullptr) return {};
    try {
        const AtspiRole role = Checked([&](GError** error) { return atspi_accessible_get_role(object, error); });
        atspi::Ref<AtspiText> text(atspi_accessible_get_text_iface(object));
        if (!text) return {};
        return ControlStyle{
            .readOnly = !atspi::HasState(object, ATSPI_STATE_EDITABLE) || atspi::HasState(object, ATSPI_STATE_READ_ONLY),
            .password = role == ATSPI_ROLE_PASSWORD_TEXT,
            .singleLine = atspi::HasState(object, ATSPI_STATE_SINGLE_LINE),
        };
    } catch (const std::exception&) {
        // Gone, or not answering: the capture that follows tells which.
        return {};
    }
}

std::optional<std::string> AtspiWindows::GetText(WindowHandle window) {
    AtspiAccessible* object = handles_.ObjectOf(window);
    if (object == nullptr) return std::string();
    return UnlessGone(std::optional<std::string>(std::string()),
                      [&] { return TextOf(object).Whole(); });
}

bool AtspiWindows::SetText(WindowHandle window, std::string_view text) {
    AtspiAccessible* object = handles_.ObjectOf(window);
    if (object == nullptr) return false;
    return UnlessGone(false, [&] { return TextOf(object).Replace(text); });
}

bool AtspiWindows::Clear(WindowHandle window) {
    AtspiAccessible* object = handles_.ObjectOf(window);
    if (object == nullptr) return false;
    return UnlessGone(false, [&] { return TextOf(object).DeleteSelection(); });
}

std::optional<TextAroundSelection> AtspiWindows::Selection(WindowHandle window) {
    AtspiAccessible* object = handles_.ObjectOf(window);
    if (object == nullptr) return std::nullopt;
    return UnlessGone(std::optional<TextAroundSelection>(),
                      [&] { return TextOf(object).AroundSelection(); });
}

bool AtspiWindows::ReplaceSelection(WindowHandle window, std::string_view text) {
    AtspiAccessible* object = handles_.ObjectOf(window);
    if (object == nullptr) return false;
    return UnlessGone(false, [&] { return TextOf(object).ReplaceSelection(text); });
}

std::optional<pid_t> AtspiWindows::FocusedProcess() {
    Display* display = display_.Get();
    const Window focused = display != nullptr ? x11::FocusedTopLevel(display) : 0;
    return focused != 0 ? x11::ProcessOf(display, focused) : std::nullopt;
}

// A program keeps its objects' focused states while another program's
// window is in front: only the program of the focused X window is asked.
WindowHandle AtspiWindows::FocusedControl() {
    const std::optional<pid_t> process = FocusedProcess();
    if (process == getpid()) return 0;
    return UnlessGone(WindowHandle{0}, [&] {
        return Remember(atspi::FocusedObject(ApplicationsOf(process)));
    });
}

bool AtspiWindows::HasKeyboardFocus(WindowHandle window) {
    if (const Window xWindow = handles_.XWindowOf(window); xWindow != 0)
        return display_.Get() != nullptr && x11::FocusedTopLevel(display_.Get()) == xWindow;
    AtspiAccessible* object = handles_.ObjectOf(window);
    if (object == nullptr) return false;
    return UnlessGone(false, [&] {
        const std::optional<pid_t> process = FocusedProcess();
        if (process && *process != atspi::ProcessOf(object)) return false;
        const Accessible held = Accessible::Share(object);
        Accessible application(Checked([&](GError** error) { return atspi_accessible_get_application(object, error); }));
        const Accessible focused = atspi::FocusedObject({application});
        return focused && atspi::IsAncestorOrSelf(held, focused);
    });
}

void AtspiWindows::ActivateWindow(WindowHandle window) {
    Display* display = display_.Get();
    if (const Window xWindow = handles_.XWindowOf(window); xWindow != 0) {
        if (display != nullptr) x11::ActivateTopLevel(display, xWindow);
        return;
    }
    AtspiAccessible* object = handles_.ObjectOf(window);
    if (object == nullptr) return;
    UnlessGone(0, [&] {
        const Accessible topLevel = atspi::TopLevelOf(Accessible::Share(object));
        const Window xWindow = display != nullptr ? x11::TopLevelWindowOf(display, atspi::ProcessOf(object),
                                                                          atspi::ExtentsOf(topLevel.get()))
                                                  : 0;
        if (xWindow != 0) x11::ActivateTopLevel(display, xWindow);
        if (atspi::Ref<AtspiComponent> component(atspi_accessible_get_component_iface(object)); component)
            Checked([&](GError** error) { return atspi_component_grab_focus(component.get(), error); });
        return 0;
    });
}

WindowHandle AtspiWindows::FindTopLevelWindow(std::string_view className) {
    Display* display = display_.Get();
    if (display == nullptr || className.empty()) return 0;
    for (Window window : x11::TopLevelWindows(display))
        for (const std::string& part : x11::WmClassOf(display, window))
            if (part == className) return handles_.HandleOf(window);
    return 0;
}

}  // namespace mv
