/*
 * Splits a registered entry into its name and its marks, and matches the name against window
 * classes.
 */
#include "capture/registered_entry.h"

#include <cstddef>

namespace mv {

std::string EntryName(std::string_view entry) {
    std::string name(entry);
    for (const std::string_view mark : {kTildeMark, kSuperscriptOneMark, kSuperscriptTwoMark}) {
        // The search resumes at the same position, because erasing moves the next character there.
        for (std::size_t at = name.find(mark); at != std::string::npos; at = name.find(mark, at)) name.erase(at, mark.size());
    }
    return name;
}

bool EntryMatches(std::string_view entry, std::string_view className) {
    const std::string name = EntryName(entry);
    // An empty name would be found in every class name, so an entry of "~" alone must be stopped
    // first.
    return !name.empty() && className.find(name) != std::string_view::npos;
}

bool HasMark(std::string_view entry, std::string_view mark) { return entry.find(mark) != std::string_view::npos; }

}  // namespace mv
