#include "forms/gtk3/exact_fixed.h"

namespace mv::forms {
namespace {

struct ExactFixed {
    GtkFixed parent;
};
struct ExactFixedClass {
    GtkFixedClass parentClass;
};

G_DEFINE_TYPE(ExactFixed, exact_fixed, GTK_TYPE_FIXED)

void AllocateExactly(GtkWidget* widget, GtkAllocation* allocation) {
    gtk_widget_set_allocation(widget, allocation);
    const bool ownWindow = gtk_widget_get_has_window(widget);
    if (ownWindow && gtk_widget_get_realized(widget))
        gdk_window_move_resize(gtk_widget_get_window(widget), allocation->x, allocation->y, allocation->width,
                               allocation->height);
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* entry = children; entry != nullptr; entry = entry->next) {
        auto* child = GTK_WIDGET(entry->data);
        if (!gtk_widget_get_visible(child)) continue;
        int x = 0;
        int y = 0;
        gtk_container_child_get(GTK_CONTAINER(widget), child, "x", &x, "y", &y, nullptr);
        GtkRequisition smallest;
        gtk_widget_get_preferred_size(child, &smallest, nullptr);  // GTK wants children measured first
        int width = 0;
        int height = 0;
        gtk_widget_get_size_request(child, &width, &height);
        GtkAllocation place{x, y, width >= 0 ? width : smallest.width, height >= 0 ? height : smallest.height};
        if (!ownWindow) {
            place.x += allocation->x;
            place.y += allocation->y;
        }
        gtk_widget_size_allocate(child, &place);
    }
    g_list_free(children);
}

// The area is as large as its bounds make it, never as far as its children
// reach: a control placed past the edge is cut off, as on Windows, instead of
// growing the window to show it.
void MeasureNothing(GtkWidget*, int* smallest, int* natural) {
    *smallest = 0;
    *natural = 0;
}

void exact_fixed_class_init(ExactFixedClass* type) {
    GtkWidgetClass* widget = GTK_WIDGET_CLASS(type);
    widget->size_allocate = AllocateExactly;
    widget->get_preferred_width = MeasureNothing;
    widget->get_preferred_height = MeasureNothing;
}
void exact_fixed_init(ExactFixed*) {}

}  // namespace

GtkWidget* ExactFixedNew() { return GTK_WIDGET(g_object_new(exact_fixed_get_type(), nullptr)); }

}  // namespace mv::forms
