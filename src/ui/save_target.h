#pragma once
// Where the display window's Save writes, decided from the name chosen in
// the save dialog and the files that exist. Paths are texts as the dialog
// gives them; both '/' and '\' separate folders.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mv::ui {

struct SaveTarget {
    // The chosen file, or the chosen name with ".txt" added, exists already.
    bool replacesFile = false;
    // The file to write; nullopt when the extension is refused (only ".txt" is
    // taken, in any case, from the first dot of the file name on).
    std::optional<std::string> file;
};

// `chosen` is the dialog's path; `exists` tells whether a file exists.
// A file name without a dot gets ".txt"; a dot in a folder name does not count.
SaveTarget ChooseSaveTarget(const std::string& chosen, const std::function<bool(const std::string&)>& exists);

// The folder part of `path` up to and including its last separator; "" when
// it has none.
std::string FolderPart(std::string_view path);

}  // namespace mv::ui
