// Holds the clipboard (the CLIPBOARD selection) as a user's copy from a rich
// program leaves it: one text under several targets, and targets of other
// kinds, served until another program takes the clipboard or this one ends.
// Usage: clipboard_owner [--print]: with --print, writes each target's name
// and its bytes in hexadecimal, one a line, as the scenarios compare them.
#include <gtk/gtk.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Target {
    const char* name;
    std::string bytes;
};

std::vector<Target> Targets() {
    const std::string text = "the user's copy: caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x99\x82";
    std::string binary;
    for (int byte = 0; byte < 256; ++byte) binary += static_cast<char>(byte);
    return {{"UTF8_STRING", text},
            {"text/plain;charset=utf-8", text},
            {"text/html", "<meta charset=\"utf-8\"><b>" + text + "</b>"},
            {"application/x-scenario-data", binary}};
}

const std::vector<Target> kTargets = Targets();

void Serve(GtkClipboard*, GtkSelectionData* selection, guint info, gpointer) {
    const std::string& bytes = kTargets.at(info).bytes;
    gtk_selection_data_set(selection, gtk_selection_data_get_target(selection), 8,
                           reinterpret_cast<const guchar*>(bytes.data()), static_cast<gint>(bytes.size()));
}

void Taken(GtkClipboard*, gpointer) { gtk_main_quit(); }

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--print") == 0) {
        for (const Target& target : kTargets) {
            std::printf("%s ", target.name);
            for (unsigned char byte : target.bytes) std::printf("%02x", byte);
            std::printf("\n");
        }
        return 0;
    }
    gtk_init(&argc, &argv);
    std::vector<GtkTargetEntry> entries;
    for (std::size_t i = 0; i < kTargets.size(); ++i)
        entries.push_back({const_cast<gchar*>(kTargets[i].name), 0, static_cast<guint>(i)});
    if (!gtk_clipboard_set_with_data(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), entries.data(),
                                     static_cast<guint>(entries.size()), Serve, Taken, nullptr))
        return 1;
    std::puts("holding");
    std::fflush(stdout);
    gtk_main();
    return 0;
}
