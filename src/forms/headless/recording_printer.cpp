/*
 * Each job writes straight into its printer's record while it draws, so a test can read the pages
 * at once. A job dropped before Finish stays there with `finished` false.
 */
#include "forms/headless/recording_printer.h"

namespace mv::forms {

class RecordingPrinter::Job final : public PrintJob {
public:
    Job(RecordingPrinter& printer, std::size_t index) : printer_(printer), index_(index) {}

    int TextWidth(std::string_view text) const override {
        return static_cast<int>(text.size()) * printer_.characterWidth;
    }
    int TextHeight(std::string_view) const override { return printer_.characterHeight; }
    int CharacterHeight() const override { return printer_.characterHeight; }
    int AverageCharacterWidth() const override { return printer_.characterWidth; }
    PageSize PrintableSize() const override { return printer_.printableSize; }
    void DrawText(int left, int top, std::string_view text) override {
        // With 2 set, two texts are recorded and the third throws unrecorded; the count then stays
        // at 0, so later ones throw too.
        if (std::optional<int>& remaining = printer_.drawingsBeforeFailure) {
            if (*remaining == 0) throw PrintOutputError("the printer refused the text");
            --*remaining;
        }
        Record().pages.back().push_back({left, top, std::string(text)});
    }
    void NewPage() override { Record().pages.emplace_back(); }
    void Finish() override { Record().finished = true; }

private:
    PrintedJob& Record() { return printer_.jobs_[index_]; }

    RecordingPrinter& printer_;
    // An index, since a later StartJob may reallocate `jobs_`.
    std::size_t index_;
};

std::unique_ptr<PrintJob> RecordingPrinter::StartJob(std::string title, int fontSize) {
    // The inner braces make one empty page, which the first DrawText needs for pages.back().
    jobs_.push_back({std::move(title), fontSize, {{}}, false});
    return std::make_unique<Job>(*this, jobs_.size() - 1);
}

}  // namespace mv::forms
