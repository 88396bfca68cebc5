#pragma once
// The help window's own pictures, drawn in code. The picture of the main
// window is a snapshot of the window itself (form_snapshot.h).

#include "forms/look.h"

namespace mv::ui {

// 301 x 51: the passphrase grid of the setup window, its heading row and two
// rows of examples.
forms::Picture PassphraseGridPicture();

// 381 x 105: the program's name and icon on its parchment.
forms::Picture BannerPicture();

}  // namespace mv::ui
