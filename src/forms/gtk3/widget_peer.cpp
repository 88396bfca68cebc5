#include "forms/gtk3/widget_peer.h"

#include <set>

#include "forms/form.h"
#include "forms/gtk3/look_css.h"

namespace mv::forms {
namespace {

constexpr const char* kPeerKey = "marrowvane-peer";

std::set<WindowHandle>& PeerWidgets() {
    static std::set<WindowHandle> widgets;
    return widgets;
}

GtkFixed* ParentArea(const Control& control) {
    auto* parent = WidgetPeer::Of(reinterpret_cast<GtkWidget*>(control.Parent()->Handle()));
    return parent != nullptr ? parent->ChildArea() : nullptr;
}

}  // namespace

WidgetPeer::~WidgetPeer() {
    if (widget_ == nullptr) return;
    PeerWidgets().erase(Handle());
    g_signal_handlers_disconnect_by_data(widget_, this);
    g_object_set_data(G_OBJECT(widget_), kPeerKey, nullptr);
    gtk_widget_destroy(widget_);
    g_object_unref(widget_);
    if (lookProvider_ != nullptr) g_object_unref(lookProvider_);
}

bool WidgetPeer::IsPeerWidget(WindowHandle handle) { return PeerWidgets().contains(handle); }

WidgetPeer* WidgetPeer::Of(GtkWidget* widget) {
    return widget != nullptr ? static_cast<WidgetPeer*>(g_object_get_data(G_OBJECT(widget), kPeerKey)) : nullptr;
}

void WidgetPeer::Adopt(GtkWidget* widget) {
    widget_ = GTK_WIDGET(g_object_ref_sink(widget));
    g_object_set_data(G_OBJECT(widget_), kPeerKey, this);
    PeerWidgets().insert(Handle());
    gtk_widget_set_name(widget_, control_.Name().c_str());
    gtk_widget_add_events(widget_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_FOCUS_CHANGE_MASK);
    g_signal_connect(widget_, "button-press-event", G_CALLBACK(ButtonPressed), this);
    g_signal_connect(widget_, "button-release-event", G_CALLBACK(ButtonReleased), this);
    g_signal_connect(FocusTarget(), "focus-in-event", G_CALLBACK(FocusChanged), this);
    g_signal_connect(FocusTarget(), "focus-out-event", G_CALLBACK(FocusChanged), this);
    if (control_.Parent() != nullptr) {
        if (GtkFixed* area = ParentArea(control_)) gtk_fixed_put(area, widget_, control_.Left(), control_.Top());
    }
    ApplyBounds();
    ApplyLook();
    ApplyCaption();
    gtk_widget_set_sensitive(widget_, control_.Enabled());
    if (control_.Parent() != nullptr) ApplyVisible();
}

// Reports the right and middle buttons and opens the context menu; the left
// button is each kind's own (a click, a drag).
gboolean WidgetPeer::ButtonPressed(GtkWidget*, GdkEventButton* event, WidgetPeer* peer) {
    if (event->type != GDK_BUTTON_PRESS) return FALSE;
    if (event->button == GDK_BUTTON_SECONDARY) peer->control_.MouseDown(MouseButton::Right);
    if (event->button == GDK_BUTTON_MIDDLE) peer->control_.MouseDown(MouseButton::Middle);
    return FALSE;
}

gboolean WidgetPeer::ButtonReleased(GtkWidget*, GdkEventButton* event, WidgetPeer* peer) {
    if (event->button != GDK_BUTTON_SECONDARY || peer->control_.contextMenu == nullptr) return FALSE;
    peer->control_.ContextClick({static_cast<int>(event->x_root), static_cast<int>(event->y_root)});
    return TRUE;
}

// FALSE: GTK's own handler runs too; on a window it is what makes the window
// active.
gboolean WidgetPeer::FocusChanged(GtkWidget*, GdkEvent* event, WidgetPeer* peer) {
    peer->control_.FocusChangedByUser(event->focus_change.in != 0);
    return FALSE;
}

void WidgetPeer::Update(Change change) {
    if (widget_ == nullptr) return;
    switch (change) {
        case Change::Bounds: ApplyBounds(); break;
        case Change::Visible: ApplyVisible(); break;
        case Change::Enabled: gtk_widget_set_sensitive(widget_, control_.Enabled()); break;
        case Change::Caption: ApplyCaption(); break;
        case Change::Look: ApplyLook(); break;
        case Change::Content: ApplyContent(); break;
        case Change::Selection: ApplySelection(); break;
        case Change::State: ApplyState(); break;
        case Change::Focus:
            if (control_.Focused() && !gtk_widget_has_focus(FocusTarget())) gtk_widget_grab_focus(FocusTarget());
            break;
    }
}

void WidgetPeer::ApplyBounds() {
    const Bounds& bounds = control_.GetBounds();
    if (GtkFixed* area = ParentArea(control_)) gtk_fixed_move(area, widget_, bounds.left, bounds.top);
    gtk_widget_set_size_request(widget_, bounds.width, bounds.height);
}

void WidgetPeer::ApplyVisible() { gtk_widget_set_visible(widget_, control_.Visible()); }

void WidgetPeer::ApplyLook() {
    GtkStyleContext* style = gtk_widget_get_style_context(widget_);
    if (lookProvider_ == nullptr) {
        lookProvider_ = gtk_css_provider_new();
        gtk_style_context_add_provider(style, GTK_STYLE_PROVIDER(lookProvider_),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    const std::string css = ControlCss(control_.GetColor(), control_.GetFont());
    gtk_css_provider_load_from_data(lookProvider_, css.c_str(), -1, nullptr);
    gtk_widget_queue_draw(widget_);
}

}  // namespace mv::forms
