#include "support/mail_mangling.h"

#include <algorithm>

#include "armour/message_block.h"

namespace mv::test {

std::string Mangle(const LineList& block, const Mangling& mangling) {
    LineList lines(block.begin(), block.begin() + 2);
    std::string armour;
    for (std::size_t line = 2; line + 1 < block.size(); ++line) armour += block[line];
    const std::size_t width = mangling.width ? mangling.width : kArmourLineLength;
    for (std::size_t start = 0; start < armour.size(); start += width) {
        lines.push_back(mangling.leadingBlanks + armour.substr(start, width) + mangling.trailingBlanks);
    }
    lines.push_back(block.back());

    std::string text = "Hi Alice, you wrote:\r\n";
    for (std::size_t line = 0; line < lines.size(); ++line) {
        text += mangling.quote + mangling.indentation + lines[line];
        text += mangling.lineEnds[line % mangling.lineEnds.size()];
    }
    return text + "-- \r\nBob\r\n";
}

std::string FillParagraph(std::string_view text, std::size_t width, std::string_view prefix, std::string_view suffix) {
    std::string filled;
    std::string line;
    const auto endLine = [&] {
        if (!line.empty()) filled += std::string(prefix) + line + std::string(suffix) + "\r\n";
        line.clear();
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = text.find_first_not_of(" \t\r\n", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find_first_of(" \t\r\n", start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (!line.empty() && prefix.size() + line.size() + 1 + word.size() + suffix.size() > width) endLine();
        if (!line.empty()) line += ' ';
        line += word;
        at = end;
    }
    endLine();
    return filled;
}

std::string MarkWraps(std::string_view text, std::size_t columns, WrapMark mark) {
    std::string shown;
    for (const std::string& line : SplitLines(text)) {
        std::string_view rest = line;
        bool continuation = false;
        do {
            std::string row = continuation && mark == WrapMark::StartOfContinuation ? "+" : "";
            const std::size_t room = columns - row.size() - (mark == WrapMark::EndOfWrappedLine ? 1 : 0);
            const bool wraps = row.size() + rest.size() > columns;
            const std::size_t taken = wraps ? room : rest.size();
            row += rest.substr(0, taken);
            rest.remove_prefix(taken);
            if (wraps && mark == WrapMark::EndOfWrappedLine) row += '+';
            shown += row + "\r\n";
            continuation = true;
        } while (!rest.empty());
    }
    return shown;
}

}  // namespace mv::test
