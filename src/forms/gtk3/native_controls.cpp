// The controls built on GTK's own widgets: push buttons, list boxes, check
// boxes and tab strips.
#include <string>
#include <utility>

#include "forms/gtk3/drawing.h"
#include "forms/gtk3/look_css.h"
#include "forms/gtk3/peer_kinds.h"

namespace mv::forms {
namespace {

// A push button with its glyph before the caption.
class BitBtnPeer final : public WidgetPeer {
public:
    explicit BitBtnPeer(BitBtn& button) : WidgetPeer(button), button_(button) {
        GtkWidget* widget = gtk_button_new_with_label("");
        gtk_widget_set_can_focus(widget, button.tabStop);
        if (!button.glyph.Empty()) {
            GtkWidget* glyph = gtk_drawing_area_new();
            gtk_widget_set_size_request(glyph, button.glyph.width, button.glyph.height);
            g_signal_connect(glyph, "draw", G_CALLBACK(DrawGlyph), this);
            gtk_button_set_image(GTK_BUTTON(widget), glyph);
            gtk_button_set_always_show_image(GTK_BUTTON(widget), TRUE);
        }
        g_signal_connect(widget, "clicked", G_CALLBACK(Clicked), this);
        Adopt(widget);
    }

private:
    static void Clicked(GtkButton*, BitBtnPeer* peer) { peer->button_.Click(); }

    static gboolean DrawGlyph(GtkWidget*, cairo_t* cairo, BitBtnPeer* peer) {
        DrawPicture(cairo, 0, 0, peer->button_.glyph);
        return TRUE;
    }

    void ApplyCaption() override { gtk_button_set_label(GTK_BUTTON(widget_), button_.Caption().c_str()); }

    BitBtn& button_;
};

// A list of one text column in rows of the model's item height. Every click
// on a row is a click, even on the row selected already; a selection that
// moves otherwise moved by the keyboard.
class ListBoxPeer final : public WidgetPeer {
public:
    explicit ListBoxPeer(ListBox& list) : WidgetPeer(list), list_(list) {
        store_ = gtk_list_store_new(1, G_TYPE_STRING);
        view_ = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store_));
        gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view_), FALSE);
        gtk_tree_view_set_enable_search(GTK_TREE_VIEW(view_), TRUE);
        renderer_ = gtk_cell_renderer_text_new();
        gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(view_), -1, "", renderer_, "text", 0, nullptr);
        GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
        gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroller), GTK_SHADOW_IN);
        gtk_container_add(GTK_CONTAINER(scroller), view_);
        gtk_widget_show(view_);
        gtk_widget_set_can_focus(view_, list.tabStop);
        g_signal_connect(view_, "button-release-event", G_CALLBACK(Released), this);
        g_signal_connect(gtk_tree_view_get_selection(GTK_TREE_VIEW(view_)), "changed", G_CALLBACK(SelectionMoved),
                         this);
        Adopt(scroller);
        ApplyContent();
    }
    ~ListBoxPeer() override {
        g_signal_handlers_disconnect_by_data(gtk_tree_view_get_selection(GTK_TREE_VIEW(view_)), this);
        g_signal_handlers_disconnect_by_data(view_, this);
        g_object_unref(store_);
        if (viewProvider_ != nullptr) g_object_unref(viewProvider_);
    }

    GtkWidget* FocusTarget() const override { return view_; }

private:
    void ApplyLook() override {
        WidgetPeer::ApplyLook();
        if (renderer_ == nullptr) return;
        gtk_cell_renderer_set_fixed_size(renderer_, -1, list_.itemHeight);
        g_object_set(renderer_, "ypad", 0, nullptr);
        // The rows take the list's look; the frame round them keeps the theme's.
        ApplyViewLook();
    }

    void ApplyViewLook() {
        if (viewProvider_ == nullptr) {
            viewProvider_ = gtk_css_provider_new();
            gtk_style_context_add_provider(gtk_widget_get_style_context(view_), GTK_STYLE_PROVIDER(viewProvider_),
                                           GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        }
        // Rows exactly the item height apart, as on Windows.
        const std::string css = ControlCss(list_.GetColor(), list_.GetFont()) +
                                " treeview { -GtkTreeView-vertical-separator: 0; padding: 0; }";
        gtk_css_provider_load_from_data(viewProvider_, css.c_str(), -1, nullptr);
    }

    void ApplyContent() override {
        const bool outer = std::exchange(applying_, true);
        gtk_list_store_clear(store_);
        for (const std::string& item : list_.Items()) gtk_list_store_insert_with_values(store_, nullptr, -1, 0, item.c_str(), -1);
        applying_ = outer;
        ApplySelection();
    }

    void ApplySelection() override {
        const bool outer = std::exchange(applying_, true);
        GtkTreeSelection* selection = gtk_tree_view_get_selection(GTK_TREE_VIEW(view_));
        if (list_.ItemIndex() < 0) {
            gtk_tree_selection_unselect_all(selection);
        } else {
            GtkTreePath* path = gtk_tree_path_new_from_indices(list_.ItemIndex(), -1);
            gtk_tree_view_set_cursor(GTK_TREE_VIEW(view_), path, nullptr, FALSE);
            gtk_tree_path_free(path);
        }
        applying_ = outer;
    }

    int SelectedRow() const {
        GtkTreeIter row;
        GtkTreeModel* model = nullptr;
        if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(GTK_TREE_VIEW(view_)), &model, &row)) return -1;
        GtkTreePath* path = gtk_tree_model_get_path(model, &row);
        const int index = gtk_tree_path_get_indices(path)[0];
        gtk_tree_path_free(path);
        return index;
    }

    static gboolean Released(GtkWidget*, GdkEventButton* event, ListBoxPeer* peer) {
        if (event->button != GDK_BUTTON_PRIMARY) return FALSE;
        // The row under the pointer, in the coordinates of the rows' own window.
        int left = 0;
        int top = 0;
        gdk_window_get_origin(gtk_tree_view_get_bin_window(GTK_TREE_VIEW(peer->view_)), &left, &top);
        GtkTreePath* path = nullptr;
        if (!gtk_tree_view_get_path_at_pos(GTK_TREE_VIEW(peer->view_), static_cast<int>(event->x_root) - left,
                                           static_cast<int>(event->y_root) - top, &path, nullptr, nullptr, nullptr))
            return FALSE;
        const int index = gtk_tree_path_get_indices(path)[0];
        gtk_tree_path_free(path);
        peer->list_.ClickItem(index);
        return FALSE;
    }

    static void SelectionMoved(GtkTreeSelection*, ListBoxPeer* peer) {
        if (peer->applying_) return;
        GdkEvent* event = gtk_get_current_event();
        const bool byKey = event != nullptr && event->type == GDK_KEY_PRESS;
        if (event != nullptr) gdk_event_free(event);
        if (!byKey) return;  // a click reports itself when the button comes up
        const int index = peer->SelectedRow();
        if (index >= 0 && index != peer->list_.ItemIndex()) peer->list_.SelectItemByKey(index);
    }

    ListBox& list_;
    GtkListStore* store_ = nullptr;
    GtkWidget* view_ = nullptr;
    GtkCellRenderer* renderer_ = nullptr;
    GtkCssProvider* viewProvider_ = nullptr;
    bool applying_ = false;
};

// The model switches its state in Click; GTK's own switch is undone when the
// model refuses it (a disabled box).
class CheckBoxPeer final : public WidgetPeer {
public:
    explicit CheckBoxPeer(CheckBox& box) : WidgetPeer(box), box_(box) {
        GtkWidget* widget = gtk_check_button_new_with_label("");
        g_signal_connect(widget, "toggled", G_CALLBACK(Toggled), this);
        Adopt(widget);
        ApplyState();
    }

private:
    // A box two lines high shows a long caption on two, as on Windows.
    void ApplyCaption() override {
        gtk_button_set_label(GTK_BUTTON(widget_), box_.Caption().c_str());
        GtkWidget* label = gtk_bin_get_child(GTK_BIN(widget_));
        if (GTK_IS_LABEL(label) && box_.Height() >= 2 * box_.GetFont().height) {
            gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
            gtk_label_set_xalign(GTK_LABEL(label), 0);
        }
    }
    void ApplyState() override {
        const bool outer = std::exchange(applying_, true);
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(widget_), box_.Checked());
        applying_ = outer;
    }

    static void Toggled(GtkToggleButton*, CheckBoxPeer* peer) {
        if (peer->applying_) return;
        peer->box_.Click();
        peer->ApplyState();
    }

    CheckBox& box_;
    bool applying_ = false;
};

// Tabs without pages: the form shows what belongs to the selected tab.
class TabStripPeer final : public WidgetPeer {
public:
    explicit TabStripPeer(TabStrip& tabs) : WidgetPeer(tabs), tabs_(tabs) {
        GtkWidget* notebook = gtk_notebook_new();
        gtk_notebook_set_show_border(GTK_NOTEBOOK(notebook), FALSE);
        gtk_widget_set_can_focus(notebook, tabs.tabStop);
        for (const std::string& tab : tabs.tabs) {
            GtkWidget* page = gtk_event_box_new();
            gtk_widget_show(page);
            gtk_notebook_append_page(GTK_NOTEBOOK(notebook), page, gtk_label_new(tab.c_str()));
        }
        g_signal_connect(notebook, "switch-page", G_CALLBACK(Switched), this);
        Adopt(notebook);
        ApplySelection();
    }

private:
    void ApplySelection() override {
        const bool outer = std::exchange(applying_, true);
        gtk_notebook_set_current_page(GTK_NOTEBOOK(widget_), tabs_.TabIndex());
        applying_ = outer;
    }

    static void Switched(GtkNotebook*, GtkWidget*, guint index, TabStripPeer* peer) {
        if (!peer->applying_) peer->tabs_.SelectTab(static_cast<int>(index));
    }

    TabStrip& tabs_;
    bool applying_ = false;
};

}  // namespace

std::unique_ptr<WidgetPeer> MakeTabStripPeer(TabStrip& tabs) { return std::make_unique<TabStripPeer>(tabs); }
std::unique_ptr<WidgetPeer> MakeBitBtnPeer(BitBtn& button) { return std::make_unique<BitBtnPeer>(button); }
std::unique_ptr<WidgetPeer> MakeListBoxPeer(ListBox& list) { return std::make_unique<ListBoxPeer>(list); }
std::unique_ptr<WidgetPeer> MakeCheckBoxPeer(CheckBox& box) { return std::make_unique<CheckBoxPeer>(box); }

}  // namespace mv::forms
