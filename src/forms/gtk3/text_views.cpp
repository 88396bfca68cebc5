// The multi-line texts: memos and rich views, on GTK's text view.
#include <string>
#include <utility>
#include <vector>

#include "forms/gtk3/look_css.h"
#include "forms/gtk3/peer_kinds.h"

namespace mv::forms {
namespace {

// A text view in a scrolled window, in the control's colours and font.
class TextViewPeer : public WidgetPeer {
public:
    GtkWidget* FocusTarget() const override { return view_; }

protected:
    TextViewPeer(Control& control, bool readOnly, bool wrap) : WidgetPeer(control) {
        view_ = gtk_text_view_new();
        buffer_ = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view_));
        gtk_text_view_set_editable(GTK_TEXT_VIEW(view_), !readOnly);
        gtk_text_view_set_left_margin(GTK_TEXT_VIEW(view_), 2);
        GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroller), GTK_SHADOW_IN);
        gtk_container_add(GTK_CONTAINER(scroller), view_);
        gtk_widget_show(view_);
        SetWrap(wrap);
        g_signal_connect(buffer_, "changed", G_CALLBACK(BufferChanged), this);
        Adopt(scroller);
    }
    ~TextViewPeer() override {
        g_signal_handlers_disconnect_by_data(buffer_, this);
        g_signal_handlers_disconnect_by_data(view_, this);
        if (viewLook_ != nullptr) g_object_unref(viewLook_);
    }

    void SetWrap(bool wrap) {
        gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view_), wrap ? GTK_WRAP_WORD_CHAR : GTK_WRAP_NONE);
        gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(gtk_widget_get_parent(view_)),
                                       wrap ? GTK_POLICY_NEVER : GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
    }
    std::string BufferText() const {
        GtkTextIter start;
        GtkTextIter end;
        gtk_text_buffer_get_bounds(buffer_, &start, &end);
        gchar* text = gtk_text_buffer_get_text(buffer_, &start, &end, FALSE);
        std::string copy = text;
        g_free(text);
        return copy;
    }
    // Shows `text` without taking it for the user's edit.
    void ShowText(const std::string& text) {
        if (text == BufferText()) return;
        const bool outer = std::exchange(showing_, true);
        gtk_text_buffer_set_text(buffer_, text.c_str(), static_cast<int>(text.size()));
        showing_ = outer;
    }
    // The user changed the text.
    virtual void Edited(std::string text) = 0;

    void ApplyLook() override {
        WidgetPeer::ApplyLook();
        if (view_ == nullptr) return;
        if (viewLook_ == nullptr) {
            viewLook_ = gtk_css_provider_new();
            gtk_style_context_add_provider(gtk_widget_get_style_context(view_), GTK_STYLE_PROVIDER(viewLook_),
                                           GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        }
        // The text's own node carries the background of a text view.
        const std::string css = ControlCss(control_.GetColor(), control_.GetFont()) +
                                " text { background-color: " + CssColor(control_.GetColor()) + "; }";
        gtk_css_provider_load_from_data(viewLook_, css.c_str(), -1, nullptr);
    }

    GtkWidget* view_ = nullptr;
    GtkTextBuffer* buffer_ = nullptr;

private:
    static void BufferChanged(GtkTextBuffer*, TextViewPeer* peer) {
        if (!peer->showing_) peer->Edited(peer->BufferText());
    }

    GtkCssProvider* viewLook_ = nullptr;
    bool showing_ = false;
};

class MemoPeer final : public TextViewPeer {
public:
    explicit MemoPeer(Memo& memo) : TextViewPeer(memo, memo.readOnly, memo.wordWrap), memo_(memo) { ApplyContent(); }

private:
    void ApplyContent() override { ShowText(memo_.Text()); }
    void Edited(std::string text) override { memo_.SetText(text); }

    Memo& memo_;
};

// Ctrl+Z undoes the last edit through the model, which knows whether undo is
// on; GTK 3's text view has no undo of its own.
class RichViewPeer final : public TextViewPeer {
public:
    explicit RichViewPeer(RichView& view) : TextViewPeer(view, view.readOnly, view.WordWrap()), richView_(view) {
        g_signal_connect(view_, "key-press-event", G_CALLBACK(KeyPressed), this);
        ApplyContent();
        view.screenLines = [this] { return ScreenLines(); };
    }
    ~RichViewPeer() override { richView_.screenLines = nullptr; }

private:
    // The lines as the view breaks them on the screen, wrapped or not.
    std::vector<std::string> ScreenLines() const {
        std::vector<std::string> lines;
        GtkTextIter start;
        gtk_text_buffer_get_start_iter(buffer_, &start);
        if (gtk_text_iter_is_end(&start)) return lines;
        for (;;) {
            GtkTextIter end = start;
            const bool more = gtk_text_view_forward_display_line(GTK_TEXT_VIEW(view_), &end);
            gchar* text = gtk_text_iter_get_text(&start, &end);
            std::string line = text;
            g_free(text);
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
            lines.push_back(std::move(line));
            if (!more || gtk_text_iter_is_end(&end)) break;
            start = end;
        }
        return lines;
    }

    void ApplyContent() override { ShowText(richView_.Text()); }
    void ApplySelection() override {
        GtkTextIter start;
        GtkTextIter end;
        gtk_text_buffer_get_bounds(buffer_, &start, &end);
        gtk_text_buffer_select_range(buffer_, &start, &end);
    }
    void ApplyState() override { SetWrap(richView_.WordWrap()); }
    void Edited(std::string text) override { richView_.Edit(std::move(text)); }

    static gboolean KeyPressed(GtkWidget*, GdkEventKey* event, RichViewPeer* peer) {
        const bool undoKey = (event->state & GDK_CONTROL_MASK) != 0 &&
                             (event->keyval == GDK_KEY_z || event->keyval == GDK_KEY_Z);
        if (!undoKey) return FALSE;
        peer->richView_.Undo();
        return TRUE;
    }

    RichView& richView_;
};

}  // namespace

std::unique_ptr<WidgetPeer> MakeMemoPeer(Memo& memo) { return std::make_unique<MemoPeer>(memo); }
std::unique_ptr<WidgetPeer> MakeRichViewPeer(RichView& view) { return std::make_unique<RichViewPeer>(view); }

}  // namespace mv::forms
