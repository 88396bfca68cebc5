#include "forms/gtk3/gtk3_toolkit.h"

#include <map>
#include <stdexcept>

#include "forms/gtk3/common_dialogs.h"
#include "forms/gtk3/peer_kinds.h"
#include "forms/gtk3/tray_items.h"
#include "forms/input_box.h"

namespace mv::forms {
namespace {

GtkWidget* WidgetOf(const Control& control) { return reinterpret_cast<GtkWidget*>(control.Handle()); }

GtkMessageType MessageType(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return GTK_MESSAGE_INFO;
        case MessageIcon::Question: return GTK_MESSAGE_QUESTION;
        case MessageIcon::Warning: return GTK_MESSAGE_WARNING;
        case MessageIcon::Error: return GTK_MESSAGE_ERROR;
        case MessageIcon::None: break;
    }
    return GTK_MESSAGE_OTHER;
}

struct TimerCall {
    Gtk3Toolkit* toolkit;
    Timer* timer;
};

gboolean TimerDue(gpointer data) {
    const auto* call = static_cast<TimerCall*>(data);
    try {
        call->timer->Tick();
    } catch (const std::exception& failure) {
        call->toolkit->ReportError(failure.what());
    }
    return G_SOURCE_CONTINUE;
}

}  // namespace

struct Gtk3Toolkit::State {
    std::string title;
    std::map<Timer*, guint> timerSources;
    PrinterChoice printer;
    std::unique_ptr<TrayItems> trayItems;
    bool terminated = false;
};

Gtk3Toolkit::Gtk3Toolkit(std::string title) : state_(std::make_unique<State>()) {
    if (!gtk_init_check(nullptr, nullptr)) throw std::runtime_error("cannot open the display");
    state_->title = std::move(title);
    state_->trayItems = std::make_unique<TrayItems>(*this, state_->title);
    static const bool named = (g_set_application_name(state_->title.c_str()), true);  // once a process
    (void)named;
}

Gtk3Toolkit::~Gtk3Toolkit() {
    state_->trayItems.reset();
    for (const auto& [timer, source] : state_->timerSources) g_source_remove(source);
}

void Gtk3Toolkit::Realize(Form& form) { RealizeForm(form, *this); }

void Gtk3Toolkit::StartTimer(Timer& timer) {
    StopTimer(timer);  // starting again restarts the interval
    auto* call = new TimerCall{this, &timer};
    state_->timerSources[&timer] =
        g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(std::max(timer.Interval(), 1)), TimerDue, call,
                           [](gpointer data) { delete static_cast<TimerCall*>(data); });
}

void Gtk3Toolkit::StopTimer(Timer& timer) {
    const auto found = state_->timerSources.find(&timer);
    if (found == state_->timerSources.end()) return;
    g_source_remove(found->second);
    state_->timerSources.erase(found);
}

void Gtk3Toolkit::ShowTrayIcon(TrayIcon& icon) { state_->trayItems->Show(icon); }
void Gtk3Toolkit::HideTrayIcon(TrayIcon& icon) { state_->trayItems->Hide(icon); }
bool Gtk3Toolkit::TrayIconReachable(const TrayIcon& icon) const { return state_->trayItems->Registered(icon); }

// GTK's modality: the other windows of the program take no input while the
// modal form is shown, and it stays above the form it was opened from.
void Gtk3Toolkit::RunModal(Form& form) {
    GtkWindow* window = GTK_WINDOW(WidgetOf(form));
    gtk_window_set_transient_for(window, ActiveFormWindow());
    gtk_window_set_modal(window, TRUE);
    form.Show();
    while (form.GetModalResult() == kModalNone && !state_->terminated) g_main_context_iteration(nullptr, TRUE);
    gtk_window_set_modal(window, FALSE);
    gtk_window_set_transient_for(window, nullptr);
}

int Gtk3Toolkit::ShowMessage(const MessageRequest& request) {
    GtkWidget* box = gtk_message_dialog_new(
        ActiveFormWindow(), GTK_DIALOG_MODAL, MessageType(request.icon),
        request.buttons == MessageButtons::YesNo ? GTK_BUTTONS_YES_NO : GTK_BUTTONS_OK, "%s", request.text.c_str());
    gtk_window_set_title(GTK_WINDOW(box), request.caption.c_str());
    gtk_window_set_keep_above(GTK_WINDOW(box), TRUE);
    const int response = RunDialog(box);
    switch (response) {
        case GTK_RESPONSE_YES: return kModalYes;
        // Closing a question without an answer answers No, as Windows does.
        case GTK_RESPONSE_NO: return kModalNo;
        default: return request.buttons == MessageButtons::YesNo ? kModalNo : kModalOk;
    }
}

std::optional<std::string> Gtk3Toolkit::InputBox(std::string_view caption, std::string_view prompt,
                                                 std::string_view initialText) {
    return RunInputBox(*this, caption, prompt, initialText);
}

std::optional<std::string> Gtk3Toolkit::AskSaveFileName(const SaveFileRequest& request) {
    return RunSaveDialog(ActiveFormWindow(), request);
}

bool Gtk3Toolkit::SetUpPrinter() { return state_->printer.RunPrintDialog(ActiveFormWindow()); }

bool Gtk3Toolkit::ChooseFont(FontChoice& font) { return RunFontDialog(ActiveFormWindow(), font); }

std::unique_ptr<PrintJob> Gtk3Toolkit::StartPrintJob(std::string_view title, int pointSize) {
    return state_->printer.StartJob(title, pointSize);
}

void Gtk3Toolkit::ReportError(std::string_view text) {
    GtkWidget* box = gtk_message_dialog_new(ActiveFormWindow(), GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK,
                                            "%s", std::string(text).c_str());
    gtk_window_set_title(GTK_WINDOW(box), state_->title.c_str());
    RunDialog(box);
}

void Gtk3Toolkit::BeginMove(Form& form) {
    GdkEvent* event = gtk_get_current_event();
    if (event == nullptr) return;
    guint button = GDK_BUTTON_PRIMARY;
    gdk_event_get_button(event, &button);
    double x = 0;
    double y = 0;
    gdk_event_get_root_coords(event, &x, &y);
    gtk_window_begin_move_drag(GTK_WINDOW(WidgetOf(form)), static_cast<gint>(button), static_cast<gint>(x),
                               static_cast<gint>(y), gdk_event_get_time(event));
    gdk_event_free(event);
}

void Gtk3Toolkit::ShowPopupMenu(PopupMenu& menu, int screenLeft, int screenTop) {
    GtkWidget* popup = gtk_menu_new();
    std::optional<std::size_t> chosen;
    struct Choice {
        std::optional<std::size_t>* chosen;
        std::size_t index;
    };
    std::vector<std::unique_ptr<Choice>> choices;
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        GtkWidget* item = gtk_menu_item_new_with_label(menu.items[i].caption.c_str());
        choices.push_back(std::make_unique<Choice>(Choice{&chosen, i}));
        g_signal_connect(item, "activate", G_CALLBACK(+[](GtkMenuItem*, Choice* choice) {
                             *choice->chosen = choice->index;
                         }),
                         choices.back().get());
        gtk_menu_shell_append(GTK_MENU_SHELL(popup), item);
    }
    gtk_widget_show_all(popup);
    // The menu at the screen point, whatever window is under it.
    bool closed = false;
    g_signal_connect(popup, "deactivate", G_CALLBACK(+[](GtkMenuShell*, bool* done) { *done = true; }), &closed);
    GdkWindow* root = gdk_get_default_root_window();
    const GdkRectangle at{screenLeft, screenTop, 1, 1};
    GdkEvent* event = gtk_get_current_event();
    gtk_menu_popup_at_rect(GTK_MENU(popup), root, &at, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST, event);
    if (event != nullptr) gdk_event_free(event);
    while (!closed && !state_->terminated) g_main_context_iteration(nullptr, TRUE);
    // An item's activation comes after the menu's deactivation.
    while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
    gtk_widget_destroy(popup);
    if (chosen) menu.ChooseItem(*chosen);
}

void Gtk3Toolkit::Run() {
    while (!state_->terminated) g_main_context_iteration(nullptr, TRUE);
}

void Gtk3Toolkit::Terminate() {
    if (state_->terminated) return;
    state_->terminated = true;
    g_main_context_wakeup(nullptr);
}

bool Gtk3Toolkit::Terminated() const { return state_->terminated; }

bool Gtk3Toolkit::OwnsWindow(WindowHandle window) const { return WidgetPeer::IsPeerWidget(window); }

void Gtk3Toolkit::PrintToFile(const std::string& path) { state_->printer.PrintToFile(path); }

Point Gtk3Toolkit::ClientOrigin(const Control& control) const {
    GtkWidget* widget = WidgetOf(control);
    GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
    GdkWindow* window = gtk_widget_get_window(toplevel);
    if (window == nullptr) return {control.Left(), control.Top()};
    int left = 0;
    int top = 0;
    gdk_window_get_origin(window, &left, &top);
    int x = 0;
    int y = 0;
    if (widget != toplevel) gtk_widget_translate_coordinates(widget, toplevel, 0, 0, &x, &y);
    return {left + x, top + y};
}

int Gtk3Toolkit::FrameHeight(const Form& form) const {
    if (form.borderless) return 0;
    GdkWindow* window = gtk_widget_get_window(WidgetOf(form));
    if (window == nullptr || !gdk_window_is_visible(window)) return 0;
    GdkRectangle frame{};
    gdk_window_get_frame_extents(window, &frame);
    return frame.height - gdk_window_get_height(window);
}

std::vector<Bounds> Gtk3Toolkit::MonitorWorkAreas() const {
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* primary = gdk_display_get_primary_monitor(display);
    std::vector<Bounds> areas;
    for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
        GdkMonitor* monitor = gdk_display_get_monitor(display, i);
        GdkRectangle work{};
        gdk_monitor_get_workarea(monitor, &work);
        const Bounds area{work.x, work.y, work.width, work.height};
        areas.insert(monitor == primary ? areas.begin() : areas.end(), area);
    }
    return areas;
}

}  // namespace mv::forms
