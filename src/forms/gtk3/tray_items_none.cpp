// A build without libayatana-appindicator3: no icon is shown, so the program
// stays reachable through its main window.
#include "forms/gtk3/tray_items.h"

namespace mv::forms {

struct TrayItems::Item {};

TrayItems::TrayItems(Toolkit& toolkit, std::string id) : toolkit_(toolkit), id_(std::move(id)) {}
TrayItems::~TrayItems() = default;
void TrayItems::Show(TrayIcon&) {}
void TrayItems::Hide(TrayIcon&) {}
bool TrayItems::Registered(const TrayIcon&) const { return false; }

}  // namespace mv::forms
