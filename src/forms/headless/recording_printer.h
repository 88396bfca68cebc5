#pragma once
// A printer in memory: a fixed-pitch font (every character `characterWidth`
// wide and `characterHeight` high) on pages of a given size; it keeps what
// each job drew, page by page. It can be told to refuse a drawing, as a
// printer that fails in the middle of a job.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/page_canvas.h"

namespace mv::forms {

struct DrawnText {
    int left = 0;
    int top = 0;
    std::string text;
    bool operator==(const DrawnText&) const = default;
};

struct PrintedJob {
    std::string title;
    int fontSize = 0;
    std::vector<std::vector<DrawnText>> pages;
    bool finished = false;
};

class RecordingPrinter {
public:
    int characterWidth = 10;
    int characterHeight = 12;
    PageSize printableSize{200, 100};
    // The number of drawings that succeed before one fails; none fails while unset.
    std::optional<int> drawingsBeforeFailure;

    // A job on this printer; what it draws is kept in Jobs().
    std::unique_ptr<PrintJob> StartJob(std::string title, int fontSize);
    const std::vector<PrintedJob>& Jobs() const { return jobs_; }

private:
    class Job;
    std::vector<PrintedJob> jobs_;
};

}  // namespace mv::forms
