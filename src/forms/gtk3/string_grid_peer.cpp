// The string grid, painted: cells of the model's column widths and row height,
// the heading rows shaded and always at the top, the other rows scrolling by
// the wheel. A click on an editable cell opens an edit field over it: Enter
// or leaving it commits the text through EditCell, Escape drops it. The
// painted cells give other programs no text to read, and neither does the
// open edit field (a passphrase is edited there).
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "forms/gtk3/exact_fixed.h"
#include "forms/gtk3/look_css.h"
#include "forms/gtk3/painted_peer.h"
#include "forms/gtk3/peer_kinds.h"
#include "forms/gtk3/secret_entry.h"

namespace mv::forms {
namespace {

constexpr Color kHeadingFace = Rgb(212, 208, 200);
constexpr Color kGridLine = Rgb(128, 128, 128);
constexpr Color kHighlight = Rgb(10, 36, 106);
constexpr Color kHighlightText = Rgb(255, 255, 255);

class StringGridPeer final : public PaintedPeer {
public:
    explicit StringGridPeer(StringGrid& grid) : PaintedPeer(grid), grid_(grid) {
        GtkWidget* area = ExactFixedNew();
        gtk_widget_set_has_window(area, TRUE);
        gtk_widget_set_can_focus(area, TRUE);
        gtk_widget_add_events(area, GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK);
        g_signal_connect(area, "scroll-event", G_CALLBACK(Scrolled), this);
        AdoptPainted(area);
    }
    ~StringGridPeer() override {
        if (pendingCommit_ != 0) g_source_remove(pendingCommit_);
        CloseEditor(false);
    }

    GtkFixed* ChildArea() const override { return GTK_FIXED(widget_); }

private:
    struct CellPlace {
        std::size_t column;
        std::size_t row;
    };

    std::size_t FixedRows() const { return std::min(grid_.fixedRows, grid_.RowCount()); }
    int VisibleScrollingRows() const {
        const int free = gtk_widget_get_allocated_height(widget_) - static_cast<int>(FixedRows()) * grid_.rowHeight;
        return std::max(1, free / std::max(grid_.rowHeight, 1));
    }
    // The model row shown at visible position `line` (0 is the top).
    std::size_t RowAt(std::size_t line) const { return line < FixedRows() ? line : line + firstRow_; }
    Area CellArea(std::size_t column, std::size_t line) const {
        return {static_cast<double>(grid_.ColumnLeft(column)), static_cast<double>(line) * grid_.rowHeight,
                static_cast<double>(grid_.ColumnWidth(column)), static_cast<double>(grid_.rowHeight)};
    }

    void ApplySelection() override { Repaint(); }
    void ApplyContent() override {
        ScrollTo(static_cast<int>(firstRow_));
        Repaint();
    }

    void ScrollTo(int first) {
        const int scrolling = static_cast<int>(grid_.RowCount() - FixedRows());
        firstRow_ = static_cast<std::size_t>(std::clamp(first, 0, std::max(0, scrolling - VisibleScrollingRows())));
        Repaint();
    }

    void Paint(cairo_t* cairo, const Area& client) override {
        FillArea(cairo, client, grid_.GetColor());
        for (std::size_t line = 0; RowAt(line) < grid_.RowCount(); ++line) {
            const std::size_t row = RowAt(line);
            for (std::size_t column = 0; column < grid_.ColumnCount(); ++column) {
                const Area cell = CellArea(column, line);
                const bool highlighted = grid_.Highlighted() && row == grid_.Row() && column == grid_.Column();
                if (row < FixedRows()) FillArea(cairo, cell, kHeadingFace);
                if (highlighted) FillArea(cairo, cell, kHighlight);
                SetCairoColor(cairo, kGridLine);
                cairo_set_line_width(cairo, 1);
                cairo_move_to(cairo, cell.left + cell.width - 0.5, cell.top);
                cairo_line_to(cairo, cell.left + cell.width - 0.5, cell.top + cell.height - 0.5);
                cairo_line_to(cairo, cell.left, cell.top + cell.height - 0.5);
                cairo_stroke(cairo);
                const Area text{cell.left + 2, cell.top, cell.width - 3, cell.height - 1};
                DrawText(cairo, text, grid_.Cell(row, column), grid_.GetFont(),
                         highlighted ? kHighlightText : grid_.GetFont().color, {Alignment::Left, true, false});
            }
            if (CellArea(0, line).top + grid_.rowHeight >= client.height) break;
        }
    }

    std::optional<CellPlace> CellAt(double x, double y) const {
        if (x < 0 || y < 0 || grid_.rowHeight <= 0) return std::nullopt;
        const std::size_t row = RowAt(static_cast<std::size_t>(y) / static_cast<std::size_t>(grid_.rowHeight));
        if (row >= grid_.RowCount()) return std::nullopt;
        for (std::size_t column = 0; column < grid_.ColumnCount(); ++column) {
            if (x < grid_.ColumnLeft(column) + grid_.ColumnWidth(column)) return CellPlace{column, row};
        }
        return std::nullopt;
    }

    // The press: the cell under the pointer, and its editor where it is editable.
    void LeftPressed() override {
        PaintedPeer::LeftPressed();
        GdkEvent* event = gtk_get_current_event();
        double x = 0;
        double y = 0;
        if (event != nullptr) {
            gdk_event_get_coords(event, &x, &y);
            gdk_event_free(event);
        }
        const auto place = CellAt(x, y);
        if (place) grid_.ClickCell(place->row, place->column);
        if (place && grid_.CellEditable(place->row, place->column)) {
            OpenEditor(*place);
            return;
        }
        gtk_widget_grab_focus(widget_);
    }
    void Clicked() override {}  // a press selects; the grid has no click of its own

    void OpenEditor(CellPlace place) {
        CloseEditor(true);
        const Area cell = CellArea(place.column, place.row < FixedRows() ? place.row : place.row - firstRow_);
        editor_ = GTK_WIDGET(g_object_ref_sink(SecretEntryNew()));
        gtk_entry_set_width_chars(GTK_ENTRY(editor_), 0);
        gtk_entry_set_has_frame(GTK_ENTRY(editor_), FALSE);
        gtk_entry_set_text(GTK_ENTRY(editor_), grid_.Cell(place.row, place.column).c_str());
        editorLook_ = gtk_css_provider_new();
        const std::string css = ControlCss(SystemWindowColor(), grid_.GetFont());
        gtk_css_provider_load_from_data(editorLook_, css.c_str(), -1, nullptr);
        gtk_style_context_add_provider(gtk_widget_get_style_context(editor_), GTK_STYLE_PROVIDER(editorLook_),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        gtk_widget_set_size_request(editor_, static_cast<int>(cell.width) - 1, static_cast<int>(cell.height) - 1);
        gtk_fixed_put(GTK_FIXED(widget_), editor_, static_cast<int>(cell.left), static_cast<int>(cell.top));
        editing_ = place;
        ++editorGeneration_;
        g_signal_connect(editor_, "key-press-event", G_CALLBACK(EditorKey), this);
        g_signal_connect_swapped(editor_, "focus-out-event", G_CALLBACK(EditorLeft), this);
        gtk_widget_show(editor_);
        gtk_widget_grab_focus(editor_);
        gtk_editable_select_region(GTK_EDITABLE(editor_), 0, -1);
    }

    // Closes the cell's edit field; with `commit`, its text goes to the model.
    void CloseEditor(bool commit) {
        if (editor_ == nullptr) return;
        GtkWidget* editor = std::exchange(editor_, nullptr);  // destroying it takes the focus: no second close
        SecretText text(gtk_entry_get_text(GTK_ENTRY(editor)));
        g_signal_handlers_disconnect_by_data(editor, this);
        gtk_widget_destroy(editor);
        g_object_unref(editor);
        g_object_unref(std::exchange(editorLook_, nullptr));
        if (commit) grid_.EditCell(editing_.row, editing_.column, std::move(text));
    }

    static gboolean EditorKey(GtkWidget*, GdkEventKey* event, StringGridPeer* peer) {
        const bool enter = event->keyval == GDK_KEY_Return || event->keyval == GDK_KEY_KP_Enter;
        if (!enter && event->keyval != GDK_KEY_Escape) return FALSE;
        peer->CloseEditor(enter);
        gtk_widget_grab_focus(peer->widget_);
        return TRUE;
    }

    // Closed once GTK has finished moving the focus away; by then another
    // click may have closed it and opened the next cell's.
    static gboolean EditorLeft(StringGridPeer* peer) {
        peer->leftGeneration_ = peer->editorGeneration_;
        if (peer->pendingCommit_ == 0) peer->pendingCommit_ = g_idle_add_full(G_PRIORITY_HIGH_IDLE, CommitLater, peer, nullptr);
        return FALSE;
    }
    static gboolean CommitLater(gpointer data) {
        auto* peer = static_cast<StringGridPeer*>(data);
        peer->pendingCommit_ = 0;
        if (peer->leftGeneration_ == peer->editorGeneration_) peer->CloseEditor(true);
        return G_SOURCE_REMOVE;
    }

    static gboolean Scrolled(GtkWidget*, GdkEventScroll* event, StringGridPeer* peer) {
        peer->CloseEditor(true);
        const int shown = static_cast<int>(peer->firstRow_);
        double dx = 0;
        double dy = 0;
        if (event->direction == GDK_SCROLL_UP) peer->ScrollTo(shown - 3);
        else if (event->direction == GDK_SCROLL_DOWN) peer->ScrollTo(shown + 3);
        else if (gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(event), &dx, &dy))
            peer->ScrollTo(shown + static_cast<int>(dy * 3));
        return TRUE;
    }

    StringGrid& grid_;
    std::size_t firstRow_ = 0;  // the first scrolling row shown
    GtkWidget* editor_ = nullptr;
    GtkCssProvider* editorLook_ = nullptr;
    CellPlace editing_{};
    unsigned editorGeneration_ = 0;  // counts the editors opened
    unsigned leftGeneration_ = 0;    // the editor that lost the focus last
    guint pendingCommit_ = 0;
};

}  // namespace

std::unique_ptr<WidgetPeer> MakeStringGridPeer(StringGrid& grid) { return std::make_unique<StringGridPeer>(grid); }

}  // namespace mv::forms
