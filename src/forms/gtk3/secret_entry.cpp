#include "forms/gtk3/secret_entry.h"

#include <gtk/gtk-a11y.h>

namespace mv::forms {
namespace {

// The entry's accessible object, which reads as an empty field and copies
// nothing to the clipboard; all else is the entry's own.
struct SecretEntryAccessible {
    GtkEntryAccessible parent;
};
struct SecretEntryAccessibleClass {
    GtkEntryAccessibleClass parentClass;
};

gchar* NoText(AtkText*, gint, gint) { return g_strdup(""); }
gchar* NoTextAround(AtkText*, gint, AtkTextBoundary, gint* start, gint* end) {
    *start = *end = 0;
    return g_strdup("");
}
gchar* NoString(AtkText*, gint, AtkTextGranularity, gint* start, gint* end) {
    *start = *end = 0;
    return g_strdup("");
}
gunichar NoCharacter(AtkText*, gint) { return 0; }
gint NoCharacters(AtkText*) { return 0; }
gchar* NoSelection(AtkText*, gint, gint* start, gint* end) {
    *start = *end = 0;
    return nullptr;
}
void NoCopy(AtkEditableText*, gint, gint) {}

void HideText(AtkTextIface* text) {
    text->get_text = NoText;
    text->get_text_after_offset = NoTextAround;
    text->get_text_at_offset = NoTextAround;
    text->get_text_before_offset = NoTextAround;
    text->get_string_at_offset = NoString;
    text->get_character_at_offset = NoCharacter;
    text->get_character_count = NoCharacters;
    text->get_selection = NoSelection;
}

void KeepFromClipboard(AtkEditableTextIface* editable) {
    editable->copy_text = NoCopy;
    editable->cut_text = NoCopy;
}

G_DEFINE_TYPE_WITH_CODE(SecretEntryAccessible, secret_entry_accessible, GTK_TYPE_ENTRY_ACCESSIBLE,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, HideText)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_EDITABLE_TEXT, KeepFromClipboard))

void secret_entry_accessible_class_init(SecretEntryAccessibleClass*) {}
void secret_entry_accessible_init(SecretEntryAccessible*) {}

struct SecretEntry {
    GtkEntry parent;
};
struct SecretEntryClass {
    GtkEntryClass parentClass;
};

G_DEFINE_TYPE(SecretEntry, secret_entry, GTK_TYPE_ENTRY)

void secret_entry_class_init(SecretEntryClass* type) {
    GtkWidgetClass* widget = GTK_WIDGET_CLASS(type);
    gtk_widget_class_set_accessible_type(widget, secret_entry_accessible_get_type());
    gtk_widget_class_set_accessible_role(widget, ATK_ROLE_PASSWORD_TEXT);
}
void secret_entry_init(SecretEntry*) {}

}  // namespace

GtkWidget* SecretEntryNew() { return GTK_WIDGET(g_object_new(secret_entry_get_type(), nullptr)); }

}  // namespace mv::forms
