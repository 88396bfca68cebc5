#include "forms/text_printer.h"

#include <algorithm>

namespace mv::forms {
namespace {

constexpr char kTab = '\t';
constexpr char kFormFeed = '\f';
constexpr int kLineSpacing = 2;
constexpr int kTabStopCharacters = 8;

// The end of the UTF-8 character that starts at `start`: a line breaks
// between characters, never inside one.
std::size_t CharacterEnd(std::string_view text, std::size_t start) {
    std::size_t end = start + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end;
}

}  // namespace

void TextPrinter::WriteLine(std::string_view line) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != kTab && line[i] != kFormFeed) continue;
        Write(line.substr(start, i - start));
        if (i < line.size() && line[i] == kTab) {
            const int stop = kTabStopCharacters * std::max(canvas_.AverageCharacterWidth(), 1);
            left_ = (left_ / stop + 1) * stop;
        } else if (i < line.size()) {
            // A form feed: the page ends here, and so does the line.
            StartPageIfDue();
            canvas_.NewPage();
            left_ = top_ = lineTextHeight_ = 0;
        }
        start = i + 1;
    }
    EndLine();
}

// Draws `text` from the writing position on, breaking the line where the
// next character would pass the printable width.
void TextPrinter::Write(std::string_view text) {
    const int width = canvas_.PrintableSize().width;
    while (!text.empty()) {
        std::size_t fitting = 0;
        while (fitting < text.size() &&
               left_ + canvas_.TextWidth(text.substr(0, CharacterEnd(text, fitting))) <= width)
            fitting = CharacterEnd(text, fitting);
        // A character wider than the whole page is drawn alone on its line.
        if (fitting == 0 && left_ == 0) fitting = CharacterEnd(text, 0);
        if (fitting > 0) {
            const std::string_view piece = text.substr(0, fitting);
            StartPageIfDue();
            canvas_.DrawText(left_, top_, piece);
            left_ += canvas_.TextWidth(piece);
            lineTextHeight_ = std::max(lineTextHeight_, canvas_.TextHeight(piece));
            text.remove_prefix(fitting);
        }
        if (!text.empty()) EndLine();
    }
}

void TextPrinter::EndLine() {
    StartPageIfDue();
    const int lineHeight = lineTextHeight_ > 0 ? lineTextHeight_ + kLineSpacing : canvas_.CharacterHeight();
    top_ += lineHeight;
    left_ = 0;
    lineTextHeight_ = 0;
    if (top_ > canvas_.PrintableSize().height - 2 * lineHeight) newPageDue_ = true;
}

// A page break waits for the next output, so that the last line of a text
// leaves no empty page behind it.
void TextPrinter::StartPageIfDue() {
    if (!newPageDue_) return;
    newPageDue_ = false;
    canvas_.NewPage();
    top_ = 0;
}

}  // namespace mv::forms
