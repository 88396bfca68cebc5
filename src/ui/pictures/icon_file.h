#pragma once
// Writes pictures as a Windows icon file (.ico): each picture one image of
// 32-bit colour with its transparency mask, in the order given. The build
// makes the program's icon resource this way from the pictures drawn in code.

#include <filesystem>
#include <string>
#include <vector>

#include "forms/look.h"

namespace mv::ui {

// The bytes of an icon file holding `images` (each 1 to 256 pixels square).
// Throws std::invalid_argument for an empty list or a size out of range.
std::string IconFileBytes(const std::vector<forms::Picture>& images);

}  // namespace mv::ui
