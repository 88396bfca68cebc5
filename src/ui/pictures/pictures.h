#pragma once
// The program's own pictures, drawn in code. Glyphs and icons have a
// transparent background; the main background is opaque everywhere.

#include "forms/look.h"

namespace mv::ui {

// The program's parchment, with a framed, raised rim; at least 3 x 3.
forms::Picture Parchment(int width, int height);

// 162 x 294: the parchment behind the main window's buttons and list.
forms::Picture MainBackground();

// 7 x 5, on the title panel: the resting mark, and the alert that blinks in
// its place while an operation waits for its click.
forms::Picture TitleMark();
forms::Picture TitleMarkBlink();

// 8 x 8, for the 14 x 14 title buttons.
forms::Picture PlusGlyph();
forms::Picture HideGlyph();
forms::Picture CloseGlyph();

// 12 to 13 pixels, for the 18- and 19-pixel-high captioned buttons.
forms::Picture DecryptGlyph();
forms::Picture CancelGlyph();
forms::Picture ControlGlyph();
forms::Picture HelpGlyph();
forms::Picture QuitGlyph();

// 12 x 12, for the display window's buttons.
forms::Picture OkGlyph();
forms::Picture ReturnGlyph();
forms::Picture ClipboardGlyph();
forms::Picture SaveGlyph();
forms::Picture PrintGlyph();
forms::Picture WrapGlyph();

// 35 x 35: the warning dialog's sign.
forms::Picture WarningSign();

// The weather vane on a padlock: 32 x 32 for the window, 16 x 16 for the tray.
forms::Picture ProgramIcon();
forms::Picture SmallProgramIcon();

}  // namespace mv::ui
