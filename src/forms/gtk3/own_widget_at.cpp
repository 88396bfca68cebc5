#include "forms/gtk3/own_widget_at.h"

#include "forms/gtk3/widget_peer.h"

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <gtk/gtk.h>
#include <gdk/gdkx.h>

namespace mv::forms {
namespace {

// The deepest of GDK's windows of this process that shows at the device
// point, by the server's stacking: the descent from the root goes into the
// topmost mapped child at each step (a window manager's frame included).
GdkWindow* NativeWindowAt(GdkDisplay* display, int x, int y) {
    Display* xdisplay = GDK_DISPLAY_XDISPLAY(display);
    const Window root = DefaultRootWindow(xdisplay);
    GdkWindow* found = nullptr;
    gdk_x11_display_error_trap_push(display);  // a window may go while we look
    Window window = root;
    for (;;) {
        int localX = 0;
        int localY = 0;
        Window child = 0;
        if (!XTranslateCoordinates(xdisplay, root, window, x, y, &localX, &localY, &child) || child == 0) break;
        window = child;
        if (GdkWindow* ours = gdk_x11_window_lookup_for_display(display, window)) found = ours;
    }
    gdk_x11_display_error_trap_pop_ignored(display);
    return found;
}

bool Holds(GtkWidget* widget, GtkWidget* from, int x, int y) {
    int localX = 0;
    int localY = 0;
    if (!gtk_widget_is_drawable(widget) || !gtk_widget_translate_coordinates(from, widget, x, y, &localX, &localY))
        return false;
    return localX >= 0 && localY >= 0 && localX < gtk_widget_get_allocated_width(widget) &&
           localY < gtk_widget_get_allocated_height(widget);
}

// The deepest widget inside `widget` that holds (x, y) of `top`; of
// overlapping children the last, which GTK draws over the others.
GtkWidget* DeepestAt(GtkWidget* widget, GtkWidget* top, int x, int y) {
    if (!GTK_IS_CONTAINER(widget)) return widget;
    struct Search {
        GtkWidget* top;
        int x;
        int y;
        GtkWidget* hit;
    } search{top, x, y, nullptr};
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer data) {
            auto* found = static_cast<Search*>(data);
            if (Holds(child, found->top, found->x, found->y)) found->hit = child;
        },
        &search);
    return search.hit != nullptr ? DeepestAt(search.hit, top, x, y) : widget;
}

}  // namespace

WindowHandle OwnWidgetAt(Point point) {
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr || !GDK_IS_X11_DISPLAY(display)) return 0;
    GdkWindow* root = gdk_get_default_root_window();
    const int scale = gdk_window_get_scale_factor(root);
    GdkWindow* native = NativeWindowAt(display, point.x * scale, point.y * scale);
    if (native == nullptr) return 0;
    gpointer owner = nullptr;
    gdk_window_get_user_data(native, &owner);
    if (owner == nullptr || !GTK_IS_WIDGET(owner)) return 0;
    auto* top = GTK_WIDGET(owner);
    int originX = 0;
    int originY = 0;
    gdk_window_get_origin(native, &originX, &originY);
    // Allocations count from the widget's GDK window, not from the widget itself
    // when it has none of its own.
    GtkAllocation place;
    gtk_widget_get_allocation(top, &place);
    const int x = point.x - originX - (gtk_widget_get_has_window(top) ? 0 : place.x);
    const int y = point.y - originY - (gtk_widget_get_has_window(top) ? 0 : place.y);
    for (GtkWidget* widget = DeepestAt(top, top, x, y); widget != nullptr; widget = gtk_widget_get_parent(widget)) {
        if (WidgetPeer::Of(widget) != nullptr) return reinterpret_cast<WindowHandle>(widget);
    }
    return 0;
}

}  // namespace mv::forms
