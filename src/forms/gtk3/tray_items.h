#pragma once
// The notification-area icons of the GTK backend: StatusNotifierItems on the
// session bus, which the desktop's panel shows. Built without
// libayatana-appindicator3, none is ever shown and none is reachable.

#include <map>
#include <memory>
#include <string>

#include "forms/components.h"

namespace mv::forms {

class Toolkit;

class TrayItems {
public:
    // `id` names the program's items to the panel; the handlers of their
    // menus run through `toolkit`.
    TrayItems(Toolkit& toolkit, std::string id);
    TrayItems(const TrayItems&) = delete;
    TrayItems& operator=(const TrayItems&) = delete;
    ~TrayItems();

    void Show(TrayIcon& icon);
    void Hide(TrayIcon& icon);
    // True while the session's StatusNotifierWatcher has `icon`'s item
    // registered, so that a panel can show it.
    bool Registered(const TrayIcon& icon) const;

private:
    struct Item;

    Toolkit& toolkit_;
    std::string id_;
    std::map<const TrayIcon*, std::unique_ptr<Item>> items_;
};

}  // namespace mv::forms
