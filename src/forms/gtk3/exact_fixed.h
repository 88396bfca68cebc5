#pragma once
// A child area that gives each child exactly the size the model asks for
// (GtkFixed gives a child at least its theme's smallest size, so a check box
// or a button would grow past its bounds on some themes), and that is as
// large as its bounds, however far its children reach.

#include <gtk/gtk.h>

namespace mv::forms {

GtkWidget* ExactFixedNew();

}  // namespace mv::forms
