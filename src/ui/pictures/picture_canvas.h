#pragma once
// Drawing on a picture in memory: the pictures that show the program's own
// windows are put together from filled areas, bevels and smaller pictures.
// Everything drawn is clipped to the canvas.

#include "forms/look.h"

namespace mv::ui {

// An opaque picture of one colour.
forms::Picture FilledPicture(int width, int height, forms::Color color);

void FillArea(forms::Picture& canvas, forms::Bounds area, forms::Color color);

// A one-pixel edge around `area`, lit from the top left: raised is light at
// the top and left and dark at the bottom and right, lowered the reverse.
void DrawBevel(forms::Picture& canvas, forms::Bounds area, forms::Bevel bevel);

// `picture` with its top-left corner at (left, top), each pixel drawn as a
// square of `scale` pixels; its transparent pixels leave the canvas as it is.
void DrawPictureOnto(forms::Picture& canvas, const forms::Picture& picture, int left, int top, int scale = 1);

}  // namespace mv::ui
