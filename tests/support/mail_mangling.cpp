#include "support/mail_mangling.h"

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

}  // namespace mv::test
