#pragma once
// A text entry whose text other programs cannot read: every program on the
// session bus can read a GtkEntry's text through the accessibility bus, so
// this one's accessible object, in the password field's role, reads as empty
// and copies nothing to the clipboard. The user sees and edits the text as in
// any entry.

#include <gtk/gtk.h>

namespace mv::forms {

GtkWidget* SecretEntryNew();

}  // namespace mv::forms
