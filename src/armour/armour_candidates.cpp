#include "armour/armour_candidates.h"

#include <algorithm>

#include "armour/armour_code.h"
#include "common/line_list.h"

namespace mv {

namespace {

// One line of the region, cut to the region: where its characters lie, where
// its first and last characters that are not separators lie (npos when it
// has none), and the length of the whole line of the text.
struct RegionLine {
    std::size_t first = std::string_view::npos;
    std::size_t last = std::string_view::npos;
    std::size_t start = 0;   // of the whole line
    std::size_t length = 0;  // of the whole line
};

std::vector<RegionLine> LinesOf(std::string_view text, const BlockRegion& region) {
    std::vector<RegionLine> lines;
    std::size_t lineStart = region.armourBegin;
    while (lineStart > 0 && !IsLineBreak(text[lineStart - 1])) --lineStart;
    for (std::size_t start = lineStart; start < region.armourEnd;) {
        std::size_t end = start;
        while (end < text.size() && !IsLineBreak(text[end])) ++end;
        RegionLine line{.start = start, .length = end - start};
        for (std::size_t at = std::max(start, region.armourBegin); at < std::min(end, region.armourEnd);) {
            const std::size_t separator = SeparatorLength(text, at);
            if (separator == 0) {
                if (line.first == std::string_view::npos) line.first = at;
                line.last = at;
            }
            at += std::max<std::size_t>(separator, 1);
        }
        lines.push_back(line);
        if (end == text.size()) break;
        // CR LF is one line break, as is a lone CR or LF.
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

// The armour characters of the region, leaving out those at `dropped`
// (ascending offsets).
std::string ArmourCharacters(std::string_view text, const BlockRegion& region, const std::vector<std::size_t>& dropped) {
    std::string armour;
    armour.reserve(region.armourEnd - region.armourBegin);
    auto next = dropped.begin();
    for (std::size_t at = region.armourBegin; at < region.armourEnd; ++at) {
        if (next != dropped.end() && *next == at) {
            ++next;
            continue;
        }
        if (IsArmourCharacter(text[at])) armour.push_back(text[at]);
    }
    return armour;
}

enum class MarkEnd { LineStart, LineEnd };

// The offsets of the "+" marks at `end` of the lines; `wrappedOnly` keeps
// those that a wrap at the block's greatest line length put there: in the
// line's first or last column, next to the line of that length.
std::vector<std::size_t> Marks(std::string_view text, const std::vector<RegionLine>& lines, MarkEnd end,
                               bool wrappedOnly) {
    std::size_t longest = 0;
    for (const RegionLine& line : lines) longest = std::max(longest, line.length);
    std::vector<std::size_t> marks;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t at = end == MarkEnd::LineStart ? lines[i].first : lines[i].last;
        if (at == std::string_view::npos || text[at] != '+') continue;
        // A continuation follows the wrapped line; an end mark stands on it.
        const RegionLine* wrapped = end == MarkEnd::LineEnd ? &lines[i] : i > 0 ? &lines[i - 1] : nullptr;
        const std::size_t column = end == MarkEnd::LineStart ? lines[i].start : lines[i].start + lines[i].length - 1;
        if (wrappedOnly && (wrapped == nullptr || wrapped->length != longest || at != column)) continue;
        marks.push_back(at);
    }
    return marks;
}

}  // namespace

std::vector<std::string> ArmourCandidates(std::string_view text, const BlockRegion& region) {
    const std::vector<RegionLine> lines = LinesOf(text, region);
    std::vector<std::string> candidates;
    const auto add = [&](const std::vector<std::size_t>& dropped) {
        std::string armour = ArmourCharacters(text, region, dropped);
        if (std::find(candidates.begin(), candidates.end(), armour) == candidates.end()) {
            candidates.push_back(std::move(armour));
        }
    };
    add({});
    for (const bool wrappedOnly : {true, false}) {
        for (const MarkEnd end : {MarkEnd::LineStart, MarkEnd::LineEnd}) {
            if (const std::vector<std::size_t> marks = Marks(text, lines, end, wrappedOnly); !marks.empty()) add(marks);
        }
    }
    return candidates;
}

}  // namespace mv
