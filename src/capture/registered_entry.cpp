#include "capture/registered_entry.h"

#include <algorithm>

namespace mv {

std::string EntryName(std::string_view entry) {
    std::string name(entry);
    std::erase_if(name, [](char c) { return c == kTildeMark || c == kSuperscriptOneMark || c == kSuperscriptTwoMark; });
    return name;
}

bool EntryMatches(std::string_view entry, std::string_view className) {
    const std::string name = EntryName(entry);
    return !name.empty() && className.find(name) != std::string_view::npos;
}

bool HasMark(std::string_view entry, char mark) { return entry.find(mark) != std::string_view::npos; }

}  // namespace mv
