#pragma once
// A control that we paint ourselves, on a widget with a window of its own
// (for the pointer's events): it tracks the pointer and the left button, so
// that a click is a press and a release inside the widget.

#include "forms/gtk3/drawing.h"
#include "forms/gtk3/widget_peer.h"

namespace mv::forms {

class PaintedPeer : public WidgetPeer {
protected:
    using WidgetPeer::WidgetPeer;

    // Adopts `widget` (a drawing area, or a child area that holds children)
    // and paints it with Paint.
    void AdoptPainted(GtkWidget* widget);
    virtual void Paint(cairo_t* cairo, const Area& client) = 0;
    // The left button went down in the widget; the default reports it.
    virtual void LeftPressed() { control_.MouseDown(MouseButton::Left); }
    // The left button came up inside the widget after a press there.
    virtual void Clicked() { control_.Click(); }
    void Repaint() const { gtk_widget_queue_draw(widget_); }
    // A painted caption is no text to a screen reader: it reads this name.
    void NameForScreenReaders(const std::string& caption) const {
        atk_object_set_name(gtk_widget_get_accessible(widget_), caption.c_str());
    }
    bool Pressed() const { return pressed_; }
    bool Hovered() const { return hovered_; }

private:
    static gboolean Draw(GtkWidget* widget, cairo_t* cairo, PaintedPeer* peer);
    static gboolean Press(GtkWidget* widget, GdkEventButton* event, PaintedPeer* peer);
    static gboolean Release(GtkWidget* widget, GdkEventButton* event, PaintedPeer* peer);
    static gboolean Crossing(GtkWidget* widget, GdkEventCrossing* event, PaintedPeer* peer);

    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace mv::forms
