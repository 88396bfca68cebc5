#pragma once
// Finding a printer among those that GTK's print backends list.

#include <gtk/gtkunixprint.h>

#include <functional>

namespace mv::forms {

// The first printer for which `wanted` is true, with a reference that the
// caller owns; nullptr when none is listed within a few seconds (a print
// server that does not answer keeps its backend's list open).
GtkPrinter* FindPrinter(std::function<bool(GtkPrinter*)> wanted);
// The printer that the user's desktop marks as the default.
GtkPrinter* FindDefaultPrinter();
// The printer that writes its jobs to a file (GTK's "Print to File").
GtkPrinter* FindFilePrinter();

}  // namespace mv::forms
