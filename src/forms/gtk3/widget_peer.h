#pragma once
// The native side of a control on GTK 3: one widget that the peer creates,
// shows the control's state in, and destroys with the control. Every widget
// lies in the child area (a GtkFixed) of its parent control, at the control's
// bounds in desktop pixels; the form's child area fills its window.

#include <gtk/gtk.h>

#include "forms/control.h"

namespace mv::forms {

class WidgetPeer : public Peer {
public:
    WidgetPeer(const WidgetPeer&) = delete;
    WidgetPeer& operator=(const WidgetPeer&) = delete;
    ~WidgetPeer() override;

    // The peer whose widget is `widget`; nullptr for any other widget.
    static WidgetPeer* Of(GtkWidget* widget);
    // True when `handle` is the widget of a live peer; any other number,
    // another program's window among them, is never taken for a pointer.
    static bool IsPeerWidget(WindowHandle handle);

    void Update(Change change) override;
    // The widget itself: GTK has no window per control, so the widget
    // stands for it.
    WindowHandle Handle() const override { return reinterpret_cast<WindowHandle>(widget_); }
    GtkWidget* Widget() const { return widget_; }
    Control& GetControl() const { return control_; }
    // The widget that takes the keyboard focus: the widget, or one inside it.
    virtual GtkWidget* FocusTarget() const { return widget_; }
    // Where the widgets of this control's children go; nullptr for a control
    // that holds none.
    virtual GtkFixed* ChildArea() const { return nullptr; }

protected:
    explicit WidgetPeer(Control& control) : control_(control) {}

    // Makes `widget` this peer's widget, puts it in the parent's child area
    // at the control's bounds, and shows the control's state in it. The peer
    // holds a reference, so the widget outlives a parent destroyed first.
    void Adopt(GtkWidget* widget);

    // The parts of Update that differ per kind.
    virtual void ApplyBounds();
    virtual void ApplyVisible();
    virtual void ApplyCaption() {}
    virtual void ApplyLook();
    virtual void ApplyContent() {}
    virtual void ApplySelection() {}
    virtual void ApplyState() {}

    Control& control_;
    GtkWidget* widget_ = nullptr;

private:
    static gboolean ButtonPressed(GtkWidget* widget, GdkEventButton* event, WidgetPeer* peer);
    static gboolean ButtonReleased(GtkWidget* widget, GdkEventButton* event, WidgetPeer* peer);
    static gboolean FocusChanged(GtkWidget* widget, GdkEvent* event, WidgetPeer* peer);

    GtkCssProvider* lookProvider_ = nullptr;
};

}  // namespace mv::forms
