#include "forms/gtk3/painted_peer.h"

namespace mv::forms {

void PaintedPeer::AdoptPainted(GtkWidget* widget) {
    gtk_widget_add_events(widget, GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK);
    g_signal_connect(widget, "draw", G_CALLBACK(Draw), this);
    g_signal_connect(widget, "button-press-event", G_CALLBACK(Press), this);
    g_signal_connect(widget, "button-release-event", G_CALLBACK(Release), this);
    g_signal_connect(widget, "enter-notify-event", G_CALLBACK(Crossing), this);
    g_signal_connect(widget, "leave-notify-event", G_CALLBACK(Crossing), this);
    Adopt(widget);
}

// Before the widget's own drawing, which draws a child area's children over it.
gboolean PaintedPeer::Draw(GtkWidget* widget, cairo_t* cairo, PaintedPeer* peer) {
    peer->Paint(cairo, {0, 0, static_cast<double>(gtk_widget_get_allocated_width(widget)),
                        static_cast<double>(gtk_widget_get_allocated_height(widget))});
    return FALSE;
}

gboolean PaintedPeer::Press(GtkWidget*, GdkEventButton* event, PaintedPeer* peer) {
    if (event->type != GDK_BUTTON_PRESS || event->button != GDK_BUTTON_PRIMARY) return FALSE;
    peer->pressed_ = true;
    peer->Repaint();
    peer->LeftPressed();
    return TRUE;
}

gboolean PaintedPeer::Release(GtkWidget* widget, GdkEventButton* event, PaintedPeer* peer) {
    if (event->button != GDK_BUTTON_PRIMARY || !peer->pressed_) return FALSE;
    peer->pressed_ = false;
    peer->Repaint();
    const bool inside = event->x >= 0 && event->y >= 0 && event->x < gtk_widget_get_allocated_width(widget) &&
                        event->y < gtk_widget_get_allocated_height(widget);
    if (inside) peer->Clicked();
    return TRUE;
}

gboolean PaintedPeer::Crossing(GtkWidget*, GdkEventCrossing* event, PaintedPeer* peer) {
    // A grab's crossings (the button held) say nothing of where the pointer is.
    if (event->mode != GDK_CROSSING_NORMAL) return FALSE;
    peer->hovered_ = event->type == GDK_ENTER_NOTIFY;
    peer->Repaint();
    return FALSE;
}

}  // namespace mv::forms
