#include "forms/gtk3/common_dialogs.h"

#include <vector>

namespace mv::forms {

int RunDialog(GtkWidget* dialog) {
    const int response = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    return response;
}

namespace {

std::vector<std::string> SplitAtBars(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar; (bar = text.find('|', start)) != std::string_view::npos; start = bar + 1)
        parts.emplace_back(text.substr(start, bar - start));
    parts.emplace_back(text.substr(start));
    return parts;
}

// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*" as GTK's filters; a
// Windows pattern "*.*" matches every name, with or without a dot.
void AddFilters(GtkFileChooser* chooser, const SaveFileRequest& request) {
    if (request.filter.empty()) return;
    const std::vector<std::string> parts = SplitAtBars(request.filter);
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        GtkFileFilter* filter = gtk_file_filter_new();
        gtk_file_filter_set_name(filter, parts[i].c_str());
        for (const std::string& pattern : SplitAtBars(parts[i + 1])) {
            for (std::size_t begin = 0; begin <= pattern.size();) {
                const std::size_t end = std::min(pattern.find(';', begin), pattern.size());
                const std::string one = pattern.substr(begin, end - begin);
                gtk_file_filter_add_pattern(filter, one == "*.*" ? "*" : one.c_str());
                begin = end + 1;
            }
        }
        gtk_file_chooser_add_filter(chooser, filter);
        if (static_cast<int>(i / 2) + 1 == request.filterIndex) gtk_file_chooser_set_filter(chooser, filter);
    }
}

}  // namespace

std::optional<std::string> RunSaveDialog(GtkWindow* owner, const SaveFileRequest& request) {
    GtkWidget* dialog = gtk_file_chooser_dialog_new("Save As", owner, GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancel",
                                                    GTK_RESPONSE_CANCEL, "_Save", GTK_RESPONSE_ACCEPT, nullptr);
    auto* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);  // Enter in the name saves
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    gchar* current = g_get_current_dir();
    gtk_file_chooser_set_current_folder(chooser, request.initialFolder.empty() ? current : request.initialFolder.c_str());
    g_free(current);
    AddFilters(chooser, request);
    std::optional<std::string> path;
    if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
        if (gchar* chosen = gtk_file_chooser_get_filename(chooser)) {
            path = chosen;
            g_free(chosen);
        }
    }
    gtk_widget_destroy(dialog);
    return path;
}

bool RunFontDialog(GtkWindow* owner, FontChoice& font) {
    GtkWidget* dialog = gtk_font_chooser_dialog_new("Font", owner);
    const std::string opened = font.face + " " + std::to_string(font.pointSize);
    gtk_font_chooser_set_font(GTK_FONT_CHOOSER(dialog), opened.c_str());
    bool chosen = false;
    if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK) {
        if (PangoFontDescription* description = gtk_font_chooser_get_font_desc(GTK_FONT_CHOOSER(dialog))) {
            font.face = pango_font_description_get_family(description);
            font.pointSize = pango_font_description_get_size(description) / PANGO_SCALE;
            pango_font_description_free(description);
            chosen = true;
        }
    }
    gtk_widget_destroy(dialog);
    return chosen;
}

}  // namespace mv::forms
