#include "forms/gtk3/printer_search.h"

#include <cstring>

namespace mv::forms {
namespace {

constexpr guint kListingSeconds = 10;

// Lives until GTK's enumeration lets it go, which may be after the search
// gave up waiting.
struct Search {
    std::function<bool(GtkPrinter*)> wanted;
    GtkPrinter* found = nullptr;
    bool finished = false;
    bool abandoned = false;
};

gboolean Listed(GtkPrinter* printer, gpointer data) {
    auto* search = static_cast<Search*>(data);
    if (search->abandoned || search->found != nullptr) return TRUE;
    if (!search->wanted(printer)) return FALSE;
    search->found = GTK_PRINTER(g_object_ref(printer));
    return TRUE;
}

void Released(gpointer data) {
    auto* search = static_cast<Search*>(data);
    search->finished = true;
    if (!search->abandoned) return;
    if (search->found != nullptr) g_object_unref(search->found);
    delete search;
}

}  // namespace

GtkPrinter* FindPrinter(std::function<bool(GtkPrinter*)> wanted) {
    auto* search = new Search{std::move(wanted)};
    gtk_enumerate_printers(Listed, search, Released, FALSE);
    bool late = false;
    const guint deadline = g_timeout_add_seconds(
        kListingSeconds, [](gpointer flag) { return *static_cast<bool*>(flag) = true, G_SOURCE_REMOVE; }, &late);
    while (!search->finished && search->found == nullptr && !late) g_main_context_iteration(nullptr, TRUE);
    if (!late) g_source_remove(deadline);
    GtkPrinter* found = search->found;
    search->found = nullptr;
    if (search->finished)
        delete search;
    else
        search->abandoned = true;
    return found;
}

GtkPrinter* FindDefaultPrinter() {
    return FindPrinter([](GtkPrinter* printer) { return gtk_printer_is_default(printer) != FALSE; });
}

// GTK names the file printer in the user's language; its backend's type
// name is the same everywhere.
GtkPrinter* FindFilePrinter() {
    return FindPrinter([](GtkPrinter* printer) {
        return std::strcmp(G_OBJECT_TYPE_NAME(gtk_printer_get_backend(printer)), "GtkPrintBackendFile") == 0;
    });
}

}  // namespace mv::forms
