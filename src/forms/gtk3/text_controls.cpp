// The text fields: one-line edit fields, masked or not, and number fields.
#include <string>
#include <utility>

#include "forms/gtk3/peer_kinds.h"

namespace mv::forms {
namespace {

// What the user types goes to the model, which may cut or refuse it; the
// field then shows what the model holds. A masked field shows its mask
// character for every character, and so does its accessible text.
class EditPeer final : public WidgetPeer {
public:
    explicit EditPeer(Edit& edit) : WidgetPeer(edit), edit_(edit) {
        GtkWidget* entry = gtk_entry_new();
        // No width of its own: the bounds decide.
        gtk_entry_set_width_chars(GTK_ENTRY(entry), 0);
        gtk_widget_set_can_focus(entry, edit.tabStop);
        if (edit.maxLength != 0) gtk_entry_set_max_length(GTK_ENTRY(entry), static_cast<int>(edit.maxLength));
        if (edit.passwordChar != 0) {
            gtk_entry_set_visibility(GTK_ENTRY(entry), FALSE);
            gtk_entry_set_invisible_char(GTK_ENTRY(entry), static_cast<gunichar>(edit.passwordChar));
        }
        g_signal_connect(entry, "changed", G_CALLBACK(Changed), this);
        g_signal_connect(entry, "activate", G_CALLBACK(Activated), this);
        g_signal_connect_after(entry, "button-press-event", G_CALLBACK(Pressed), this);
        Adopt(entry);
        ApplyContent();
    }
    ~EditPeer() override {
        if (pendingShow_ != 0) g_source_remove(pendingShow_);
    }

private:
    void ApplyContent() override {
        if (edit_.Text() == gtk_entry_get_text(GTK_ENTRY(widget_))) return;
        const bool outer = std::exchange(applying_, true);
        gtk_entry_set_text(GTK_ENTRY(widget_), edit_.Text().c_str());
        applying_ = outer;
    }

    static void Changed(GtkEditable*, EditPeer* peer) {
        if (peer->applying_) return;
        peer->edit_.Type(gtk_entry_get_text(GTK_ENTRY(peer->widget_)));
        // What the model refused or cut comes back once GTK has finished the edit.
        if (peer->pendingShow_ == 0) peer->pendingShow_ = g_idle_add_full(G_PRIORITY_HIGH_IDLE, ShowModelText, peer, nullptr);
    }

    static gboolean ShowModelText(gpointer data) {
        auto* peer = static_cast<EditPeer*>(data);
        peer->pendingShow_ = 0;
        peer->ApplyContent();
        return G_SOURCE_REMOVE;
    }

    static void Activated(GtkEntry*, EditPeer* peer) { peer->edit_.PressEnter(); }

    // After the field's own handling, so that the handler may move the focus away.
    static gboolean Pressed(GtkWidget*, GdkEventButton* event, EditPeer* peer) {
        if (event->type == GDK_BUTTON_PRESS && event->button == GDK_BUTTON_PRIMARY)
            peer->edit_.MouseDown(MouseButton::Left);
        return FALSE;
    }

    Edit& edit_;
    bool applying_ = false;
    guint pendingShow_ = 0;
};

}  // namespace

std::unique_ptr<WidgetPeer> MakeEditPeer(Edit& edit) { return std::make_unique<EditPeer>(edit); }

}  // namespace mv::forms
