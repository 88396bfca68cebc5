#pragma once
// A printer's page as the text printing device sees it, in the printer's
// device units: the printable area starts at (0, 0), text is measured and
// drawn in the job's one font. A print job is a canvas that ends with Finish;
// a job destroyed before Finish is abandoned.

#include <stdexcept>
#include <string_view>

namespace mv::forms {

// The printer refused output (drawing, a page, the end of the job).
struct PrintOutputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PageSize {
    int width = 0;
    int height = 0;
};

class PageCanvas {
public:
    virtual ~PageCanvas() = default;
    virtual int TextWidth(std::string_view text) const = 0;
    // The height of `text` as drawn.
    virtual int TextHeight(std::string_view text) const = 0;
    // The font's character height, whatever is written.
    virtual int CharacterHeight() const = 0;
    virtual int AverageCharacterWidth() const = 0;
    virtual PageSize PrintableSize() const = 0;
    // Throws PrintOutputError.
    virtual void DrawText(int left, int top, std::string_view text) = 0;
    // Ends the page and starts the next. Throws PrintOutputError.
    virtual void NewPage() = 0;
};

class PrintJob : public PageCanvas {
public:
    // Ends the last page and the job, which then goes to the printer.
    // Throws PrintOutputError.
    virtual void Finish() = 0;
};

}  // namespace mv::forms
