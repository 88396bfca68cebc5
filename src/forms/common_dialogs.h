#pragma once
// What the platform's common dialogs are asked and answer: the save dialog
// and the font dialog. (The print dialog takes no settings.)

#include <string>

namespace mv::forms {

struct SaveFileRequest {
    // The folder the dialog opens in; empty: the current directory.
    std::string initialFolder;
    // Pairs of description and pattern, all separated by '|':
    // "Text Files (*.txt)|*.txt|All Files (*.*)|*.*".
    std::string filter;
    // The pair selected at first, counted from 1.
    int filterIndex = 1;
};

// A font as the font dialog shows it: a face and a size in points.
struct FontChoice {
    std::string face = "MS Sans Serif";
    int pointSize = 8;
};

}  // namespace mv::forms
