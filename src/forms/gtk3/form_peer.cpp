// A form's window: a top-level GtkWindow whose child area fills it.
#include <algorithm>
#include <vector>

#include "forms/gtk3/exact_fixed.h"
#include "forms/gtk3/gtk3_toolkit.h"
#include "forms/gtk3/look_css.h"
#include "forms/gtk3/peer_kinds.h"

namespace mv::forms {
namespace {

// The program's active form. Activation runs when it changes between the
// program's own forms, not when the user comes back from another program.
Form* activeForm = nullptr;

// The button of `parent` (at any depth) that closes the form with `result`,
// where the user could press it.
BitBtn* ButtonWithResult(const Control& parent, int result) {
    for (Control* child : parent.Children()) {
        if (!child->Visible() || !child->Enabled()) continue;
        if (auto* button = dynamic_cast<BitBtn*>(child); button != nullptr && button->modalResult == result)
            return button;
        if (BitBtn* inner = ButtonWithResult(*child, result)) return inner;
    }
    return nullptr;
}

// Controls that take the Enter key themselves rather than leave it to the
// form's OK button.
bool TakesEnter(const Control* control) {
    if (control == nullptr) return false;
    if (auto* edit = dynamic_cast<const Edit*>(control)) return static_cast<bool>(edit->OnEnter);
    return dynamic_cast<const BitBtn*>(control) != nullptr || dynamic_cast<const SpeedButton*>(control) != nullptr;
}

class FormPeer final : public WidgetPeer {
public:
    FormPeer(Form& form, Gtk3Toolkit& toolkit) : WidgetPeer(form), form_(form), toolkit_(toolkit) {
        GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_title(GTK_WINDOW(window), form.Caption().c_str());
        gtk_window_set_gravity(GTK_WINDOW(window), GDK_GRAVITY_NORTH_WEST);
        ApplyFrame(window);
        area_ = ExactFixedNew();
        g_signal_connect(area_, "draw", G_CALLBACK(Draw), this);
        gtk_container_add(GTK_CONTAINER(window), area_);
        gtk_widget_show(area_);
        g_signal_connect(window, "delete-event", G_CALLBACK(DeleteRequested), this);
        g_signal_connect(window, "notify::is-active", G_CALLBACK(ActiveChanged), this);
        g_signal_connect(window, "key-press-event", G_CALLBACK(KeyPressed), this);
        g_signal_connect(window, "configure-event", G_CALLBACK(Configured), this);
        Adopt(window);
        ApplyState();
    }
    ~FormPeer() override {
        if (activeForm == &form_) activeForm = nullptr;
        g_signal_handlers_disconnect_by_data(area_, this);
    }

    GtkFixed* ChildArea() const override { return GTK_FIXED(area_); }

private:
    GtkWindow* Window() const { return GTK_WINDOW(widget_); }

    void ApplyFrame(GtkWidget* window) {
        gtk_window_set_decorated(GTK_WINDOW(window), !form_.borderless);
        gtk_window_set_resizable(GTK_WINDOW(window), !form_.fixedSize);
        gtk_window_set_deletable(GTK_WINDOW(window), form_.titleBarButtons != TitleBarButtons::None);
        // Window managers give a dialog no minimise button.
        if (form_.titleBarButtons != TitleBarButtons::MinimiseAndClose)
            gtk_window_set_type_hint(GTK_WINDOW(window), GDK_WINDOW_TYPE_HINT_DIALOG);
    }

    void ApplyBounds() override {
        const Bounds& bounds = form_.GetBounds();
        gtk_window_move(Window(), bounds.left, bounds.top);
        // The child area holds the client size; a form the user may size can grow past it.
        if (form_.fixedSize) gtk_widget_set_size_request(area_, bounds.width, bounds.height);
        else gtk_widget_set_size_request(area_, -1, -1);
        gtk_window_resize(Window(), std::max(bounds.width, 1), std::max(bounds.height, 1));
    }

    void ApplyVisible() override {
        if (!form_.Visible()) {
            gtk_widget_hide(widget_);
            return;
        }
        if (form_.centredOnScreen) PlaceInCentre();
        gtk_widget_show(widget_);
        gtk_window_present(Window());
    }

    // In the middle of the primary monitor's work area (the screen without panels).
    void PlaceInCentre() {
        const std::vector<Bounds> areas = toolkit_.MonitorWorkAreas();
        if (areas.empty()) return;
        const Bounds& work = areas.front();
        form_.SetPosition(work.left + (work.width - form_.Width()) / 2,
                          work.top + (work.height - form_.OuterHeight()) / 2);
    }

    void ApplyCaption() override { gtk_window_set_title(Window(), form_.Caption().c_str()); }
    void ApplyLook() override { gtk_widget_queue_draw(widget_); }
    void ApplyState() override { gtk_window_set_keep_above(Window(), form_.Topmost()); }

    static gboolean Draw(GtkWidget* area, cairo_t* cairo, FormPeer* peer) {
        SetCairoColor(cairo, peer->form_.GetColor());
        cairo_rectangle(cairo, 0, 0, gtk_widget_get_allocated_width(area), gtk_widget_get_allocated_height(area));
        cairo_fill(cairo);
        peer->form_.Painted();
        return FALSE;
    }

    // The form decides what closing means.
    static gboolean DeleteRequested(GtkWidget*, GdkEvent*, FormPeer* peer) {
        peer->form_.Close();
        return TRUE;
    }

    static void ActiveChanged(GtkWindow* window, GParamSpec*, FormPeer* peer) {
        if (!gtk_window_is_active(window) || activeForm == &peer->form_) return;
        activeForm = &peer->form_;
        peer->form_.Activated();
    }

    static gboolean Configured(GtkWidget*, GdkEventConfigure* event, FormPeer* peer) {
        int left = 0;
        int top = 0;
        gtk_window_get_position(peer->Window(), &left, &top);
        peer->form_.BoundsChangedByUser({left, top, event->width, event->height});
        return FALSE;
    }

    // The keyboard navigation of a dialog: Tab and Shift+Tab through the
    // form's tab order, Enter on the OK button, Escape on the Cancel button
    // or, without one, the form's own Escape.
    static gboolean KeyPressed(GtkWidget*, GdkEventKey* event, FormPeer* peer) {
        Form& form = peer->form_;
        const bool modifiers = (event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) != 0;
        if (modifiers || peer->EditingACell()) return FALSE;
        switch (event->keyval) {
            case GDK_KEY_Tab:
            case GDK_KEY_ISO_Left_Tab:
                peer->MoveFocus(event->keyval == GDK_KEY_ISO_Left_Tab || (event->state & GDK_SHIFT_MASK) != 0);
                return TRUE;
            case GDK_KEY_Escape:
                if (BitBtn* cancel = ButtonWithResult(form, kModalCancel)) cancel->Click();
                else form.PressEscape();
                return TRUE;
            case GDK_KEY_Return:
            case GDK_KEY_KP_Enter: {
                if (TakesEnter(peer->FocusedControl())) return FALSE;
                BitBtn* ok = ButtonWithResult(form, kModalOk);
                if (ok == nullptr) return FALSE;
                ok->Click();
                return TRUE;
            }
            default: return FALSE;
        }
    }

    // A grid's cell editor takes every key, Enter and Escape among them.
    bool EditingACell() const {
        GtkWidget* focus = gtk_window_get_focus(Window());
        return focus != nullptr && GTK_IS_ENTRY(focus) && dynamic_cast<StringGrid*>(FocusedControl()) != nullptr;
    }

    Control* FocusedControl() const {
        for (GtkWidget* widget = gtk_window_get_focus(Window()); widget != nullptr;
             widget = gtk_widget_get_parent(widget)) {
            if (WidgetPeer* peer = Of(widget); peer != nullptr && peer != this) return &peer->GetControl();
        }
        return nullptr;
    }

    void MoveFocus(bool backwards) {
        const std::vector<Control*> order = form_.TabOrder();
        if (order.empty()) return;
        const auto current = std::find(order.begin(), order.end(), FocusedControl());
        std::size_t next = 0;
        if (current != order.end()) {
            const std::size_t at = static_cast<std::size_t>(current - order.begin());
            next = backwards ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
        } else if (backwards) {
            next = order.size() - 1;
        }
        order[next]->SetFocus();
    }

    Form& form_;
    Gtk3Toolkit& toolkit_;
    GtkWidget* area_ = nullptr;
};

}  // namespace

GtkWindow* ActiveFormWindow() {
    if (activeForm == nullptr || !activeForm->Visible()) return nullptr;
    return GTK_WINDOW(reinterpret_cast<GtkWidget*>(activeForm->Handle()));
}

std::unique_ptr<WidgetPeer> MakeFormPeer(Form& form, Gtk3Toolkit& toolkit) {
    return std::make_unique<FormPeer>(form, toolkit);
}

}  // namespace mv::forms
