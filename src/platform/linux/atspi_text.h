#pragma once
// Reading and editing the text of one accessible object, in UTF-8, whatever
// units its toolkit counts in (atspi_toolkit.h). Every edit is read back:
// some programs (Firefox, Chromium, Thunderbird) accept an edit and change
// nothing. No edit sets a selection: GTK 4 applies a selection change but
// never answers the call. Throws as atspi_call.h says.

#include <optional>
#include <string>
#include <string_view>

#include "platform/linux/atspi_call.h"
#include "platform/linux/atspi_toolkit.h"
#include "platform/platform.h"

namespace mv::atspi {

class ObjectText {
public:
    ObjectText(AtspiAccessible* object, ToolkitQuirks quirks) : object_(object), quirks_(quirks) {}

    // The whole text; an object standing for others (a web page's editable
    // area, one child per line or paragraph) gives theirs, lines joined by LF.
    // Empty for an object without text; nullopt when it cannot be read whole.
    std::optional<std::string> Whole() const;
    // nullopt with no selection, and in an object standing for others, whose
    // offsets count each of them as one character.
    std::optional<TextAroundSelection> AroundSelection() const;

    // Each true when the text read back afterwards shows the edit.
    bool Replace(std::string_view text) const;
    bool DeleteSelection() const;
    // In place of the selection, or at the caret where nothing is selected.
    bool ReplaceSelection(std::string_view text) const;

private:
    // A part of the reported text as it is shown: without Gecko's U+FEFF.
    std::string Shown(std::string_view raw) const;
    // The object's own text as the toolkit reports it, U+FEFF and all.
    std::optional<std::string> Raw() const;
    // [start, end) of the first selection in the toolkit's units; nullopt with none.
    std::optional<std::pair<int, int>> SelectedRange() const;
    bool ReadsBack(std::string_view expected) const;

    AtspiAccessible* object_;
    ToolkitQuirks quirks_;
};

}  // namespace mv::atspi
