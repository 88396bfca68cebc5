#pragma once
// The text printing device: writes lines of text on a page canvas the way a
// plain text file goes to a printer. No margins: output starts at the top-left
// corner of the printable area. A line is as high as the text written on it
// plus 2 units; a line without text advances by the character height. A line
// wider than the page breaks at the last character that still fits, with no
// search for a word boundary. A tab moves to the next multiple of eight
// average character widths; a form feed starts a new page. When the position
// after a line lies lower than the page height minus twice that line's
// height, the next line starts on a new page.
//
// It lives in the forms layer beside the toolkit that hands out the printer's
// canvas, so that any window can print through it and the layout is tested
// on a canvas in memory.

#include <string_view>

#include "forms/page_canvas.h"

namespace mv::forms {

class TextPrinter {
public:
    explicit TextPrinter(PageCanvas& canvas) : canvas_(canvas) {}

    // Writes `line` (no line breaks in it) and ends the line.
    void WriteLine(std::string_view line);

private:
    void Write(std::string_view text);
    void EndLine();
    void StartPageIfDue();

    PageCanvas& canvas_;
    int left_ = 0;
    int top_ = 0;
    int lineTextHeight_ = 0;  // 0 while nothing is written on the line
    bool newPageDue_ = false;
};

}  // namespace mv::forms
