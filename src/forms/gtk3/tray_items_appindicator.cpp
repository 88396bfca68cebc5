// The notification-area icons through libayatana-appindicator3: each icon is
// a StatusNotifierItem with its menu on the session bus (com.canonical.dbusmenu).
// Such an item has no click of its own: a panel shows the menu on any click.
// So the menu's first item, captioned with the icon's hint, does what a click
// on the icon does on Windows, and it is also the item's secondary activation
// (a middle click, on the panels that pass it on).
#include "forms/gtk3/tray_items.h"

#include <glib/gstdio.h>
#include <libayatana-appindicator/app-indicator.h>

#include <optional>
#include <vector>

#include "forms/gtk3/drawing.h"
#include "forms/handler.h"

namespace {

// The library's own fallback, a GtkStatusIcon where no watcher runs, is left
// out: an item is shown exactly while the watcher has it registered, and
// otherwise the program says that no notification area shows it.
struct WatcherOnlyIndicator {
    AppIndicator parent;
};
struct WatcherOnlyIndicatorClass {
    AppIndicatorClass parent;
};
G_DEFINE_TYPE(WatcherOnlyIndicator, watcher_only_indicator, APP_INDICATOR_TYPE)
void watcher_only_indicator_class_init(WatcherOnlyIndicatorClass* type) {
    APP_INDICATOR_CLASS(type)->fallback = nullptr;
    APP_INDICATOR_CLASS(type)->unfallback = nullptr;
}
void watcher_only_indicator_init(WatcherOnlyIndicator*) {}

}  // namespace

namespace mv::forms {
namespace {

// The icon's picture as the PNG file `path`; false when it cannot be written.
bool WriteIconFile(const Picture& picture, const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    cairo_t* cairo = cairo_create(surface);
    DrawPicture(cairo, 0, 0, picture);
    cairo_destroy(cairo);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace

struct TrayItems::Item {
    struct MenuCall {
        Toolkit* toolkit;
        TrayIcon* icon;
        std::optional<std::size_t> menuIndex;  // none: the click
    };

    AppIndicator* indicator = nullptr;
    GtkWidget* menu = nullptr;
    std::string iconFolder;
    std::string iconFile;
    bool registered = false;
    std::vector<std::unique_ptr<MenuCall>> calls;

    ~Item() {
        if (indicator != nullptr) g_object_unref(indicator);  // leaves the bus
        if (menu != nullptr) {
            gtk_widget_destroy(menu);
            g_object_unref(menu);
        }
        if (!iconFile.empty()) g_remove(iconFile.c_str());
        if (!iconFolder.empty()) g_rmdir(iconFolder.c_str());
    }

    GtkWidget* AddMenuItem(const std::string& caption, std::unique_ptr<MenuCall> call) {
        GtkWidget* item = gtk_menu_item_new_with_label(caption.c_str());
        g_signal_connect(item, "activate", G_CALLBACK(+[](GtkMenuItem*, MenuCall* chosen) {
                             if (!chosen->menuIndex) return chosen->icon->Click();
                             RunHandler(*chosen->toolkit, [chosen] { chosen->icon->menu.ChooseItem(*chosen->menuIndex); });
                         }),
                         call.get());
        calls.push_back(std::move(call));
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
        return item;
    }
};

TrayItems::TrayItems(Toolkit& toolkit, std::string id) : toolkit_(toolkit), id_(std::move(id)) {}

TrayItems::~TrayItems() = default;

void TrayItems::Show(TrayIcon& icon) {
    if (items_.contains(&icon)) return;
    auto item = std::make_unique<Item>();
    // The panel reads the icon from a file: one in a folder of the user's own.
    gchar* folder = g_dir_make_tmp((id_ + "-tray-XXXXXX").c_str(), nullptr);
    if (folder == nullptr) return;
    item->iconFolder = folder;
    g_free(folder);
    const std::string iconName = id_ + "-" + std::to_string(items_.size() + 1);
    const std::string iconFile = item->iconFolder + "/" + iconName + ".png";
    if (!icon.icon.Empty() && WriteIconFile(icon.icon, iconFile)) item->iconFile = iconFile;

    item->indicator = APP_INDICATOR(g_object_new(watcher_only_indicator_get_type(), "id", id_.c_str(), "category",
                                                 "ApplicationStatus", "icon-name", iconName.c_str(),
                                                 "icon-theme-path", item->iconFolder.c_str(), nullptr));
    app_indicator_set_title(item->indicator, icon.hint.c_str());
    g_signal_connect(item->indicator, APP_INDICATOR_SIGNAL_CONNECTION_CHANGED,
                     G_CALLBACK(+[](AppIndicator*, gboolean connected, bool* registered) { *registered = connected; }),
                     &item->registered);

    item->menu = GTK_WIDGET(g_object_ref_sink(gtk_menu_new()));
    GtkWidget* click = item->AddMenuItem(icon.hint, std::make_unique<Item::MenuCall>(Item::MenuCall{&toolkit_, &icon, {}}));
    gtk_menu_shell_append(GTK_MENU_SHELL(item->menu), gtk_separator_menu_item_new());
    for (std::size_t i = 0; i < icon.menu.items.size(); ++i)
        item->AddMenuItem(icon.menu.items[i].caption,
                          std::make_unique<Item::MenuCall>(Item::MenuCall{&toolkit_, &icon, i}));
    gtk_widget_show_all(item->menu);
    app_indicator_set_menu(item->indicator, GTK_MENU(item->menu));
    app_indicator_set_secondary_activate_target(item->indicator, click);
    app_indicator_set_status(item->indicator, APP_INDICATOR_STATUS_ACTIVE);
    items_.emplace(&icon, std::move(item));
}

void TrayItems::Hide(TrayIcon& icon) { items_.erase(&icon); }

bool TrayItems::Registered(const TrayIcon& icon) const {
    const auto found = items_.find(&icon);
    return found != items_.end() && found->second->registered;
}

}  // namespace mv::forms
