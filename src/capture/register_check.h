#pragma once
// Register mode asks before it registers a window class that looks like a
// standard control rather than a text window.

#include <string_view>

namespace mv {

// True when the lower-cased class name holds one of the words of standard
// controls ("button", "box", "list", "edit", ...), or the class name as it is
// holds "DB" (data-aware controls).
bool LooksLikeNoTextWindow(std::string_view className);

}  // namespace mv
