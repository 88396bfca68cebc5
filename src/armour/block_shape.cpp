#include "armour/block_shape.h"

#include <array>
#include <optional>

#include "common/line_list.h"

namespace mv {

namespace {

constexpr std::array<std::string_view, 5> kBeginWords = {"***", "Begin", "Marrowvane", "Message", "***"};
constexpr std::array<std::string_view, 5> kEndWords = {"***", "End", "Marrowvane", "Message", "***"};

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// The end of the run of separators at `position` (`position` itself when
// there is none).
std::size_t SkipSeparators(std::string_view text, std::size_t position) {
    while (const std::size_t length = SeparatorLength(text, position)) position += length;
    return position;
}

// The end of a wrap at `position`, where a pager or a terminal broke a line
// inside a word: an optional "+" mark, line breaks, the separators that begin
// the next line, another optional "+". `position` itself when none is there.
std::size_t SkipWrap(std::string_view text, std::size_t position) {
    std::size_t at = position;
    if (at < text.size() && text[at] == '+') ++at;
    if (at >= text.size() || !IsLineBreak(text[at])) return position;
    while (at < text.size() && IsLineBreak(text[at])) ++at;
    at = SkipSeparators(text, at);
    if (at < text.size() && text[at] == '+') ++at;
    return at;
}

// Matches `shape` at `position`, where '#' stands for any digit and a wrap
// may stand between two characters. The end of the match and the characters
// matched, or nullopt.
std::optional<std::pair<std::size_t, std::string>> ShapeAt(std::string_view text, std::size_t position,
                                                           std::string_view shape) {
    std::string matched;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const auto fits = [&](std::size_t at) {
            return at < text.size() && (shape[i] == '#' ? IsDigit(text[at]) : text[at] == shape[i]);
        };
        if (!fits(position) && i > 0 && fits(SkipWrap(text, position))) position = SkipWrap(text, position);
        if (!fits(position)) return std::nullopt;
        matched += text[position++];
    }
    return std::pair{position, std::move(matched)};
}

// Whether the "+" at `position` is a pager's mark: next to a line break.
bool IsWrapMark(std::string_view text, std::size_t position) {
    return position < text.size() && text[position] == '+' &&
           ((position > 0 && IsLineBreak(text[position - 1])) ||
            (position + 1 < text.size() && IsLineBreak(text[position + 1])));
}

// The end of the gap between two words at `position`: separators, and the
// marks of a pager that wrapped the line there.
std::size_t SkipGap(std::string_view text, std::size_t position) {
    for (;;) {
        position = SkipSeparators(text, position);
        if (!IsWrapMark(text, position)) return position;
        ++position;
    }
}

// The end of `words` when they stand at `position`, each after the first
// preceded by a gap; nullopt otherwise.
template <std::size_t N>
std::optional<std::size_t> WordsEndAt(std::string_view text, std::size_t position,
                                      const std::array<std::string_view, N>& words) {
    for (std::size_t word = 0; word < N; ++word) {
        if (word > 0) {
            const std::size_t next = SkipGap(text, position);
            if (next == position) return std::nullopt;
            position = next;
        }
        const auto end = ShapeAt(text, position, words[word]);
        if (!end) return std::nullopt;
        position = end->first;
    }
    return position;
}

// Where `words` first stand from `from` on, and where they end.
template <std::size_t N>
std::optional<std::pair<std::size_t, std::size_t>> FindWords(std::string_view text, std::size_t from,
                                                             const std::array<std::string_view, N>& words) {
    for (std::size_t start = text.find(words[0], from); start != std::string_view::npos;
         start = text.find(words[0], start + 1)) {
        if (const auto end = WordsEndAt(text, start, words)) return std::pair{start, *end};
    }
    return std::nullopt;
}

struct Version {
    std::size_t v = 0;    // where its "V" stands
    std::size_t end = 0;  // where its number ends
    std::string number;
};

// The first version from `from` on: a "V" that follows a separator or a
// pager's mark, then a gap, then the number (three groups of three digits separated by points), not followed by a further digit.
std::optional<Version> FindVersion(std::string_view text, std::size_t from) {
    for (std::size_t v = text.find('V', from); v != std::string_view::npos; v = text.find('V', v + 1)) {
        if (v == 0 || (SeparatorLength(text, v - 1) == 0 && !IsWrapMark(text, v - 1))) continue;
        const std::size_t start = SkipGap(text, v + 1);
        if (start == v + 1) continue;
        auto number = ShapeAt(text, start, "###.###.###");
        if (number && (number->first == text.size() || !IsDigit(text[number->first]))) {
            return Version{v, number->first, std::move(number->second)};
        }
    }
    return std::nullopt;
}

}  // namespace

std::size_t SeparatorLength(std::string_view text, std::size_t position) {
    if (position >= text.size()) return 0;
    switch (text[position]) {
        case ' ': case '\t': case '\r': case '\n': case '\f': case '\v': case '>': case '|':
        case '\xA0':  // the no-break space of Windows-1252 and Latin-1
            return 1;
        case '\xC2':  // the no-break space in UTF-8, as HTML renderers write it
            return text.substr(position, 2) == "\xC2\xA0" ? 2 : 0;
        default:
            return 0;
    }
}

std::vector<BlockRegion> FindBlockRegions(std::string_view text) {
    std::vector<BlockRegion> regions;
    std::optional<Version> version;
    std::optional<std::pair<std::size_t, std::size_t>> end;
    for (auto begin = FindWords(text, 0, kBeginWords); begin; begin = FindWords(text, begin->second, kBeginWords)) {
        // Begin lines before one version all lead to it: its block is found once.
        if (version && begin->second <= version->v) continue;
        version = FindVersion(text, begin->second);
        if (!version) break;  // no later begin line has a version after it either
        if (!end || end->first < version->end) end = FindWords(text, version->end, kEndWords);
        if (!end) break;
        regions.push_back({version->number, version->end, end->first});
    }
    return regions;
}

}  // namespace mv
