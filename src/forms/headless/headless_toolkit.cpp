#include "forms/headless/headless_toolkit.h"

#include <algorithm>

namespace mv::forms {
namespace {

// Holds a handle; a form becomes the active form, and is painted, whenever it
// is shown. Counts the changes of content that a window would redraw, and
// records each form placed in the topmost band.
class HeadlessPeer : public Peer {
public:
    HeadlessPeer(Control& control, WindowHandle handle, int& contentChanges, std::vector<std::string>& topmostPlacements)
        : control_(control), handle_(handle), contentChanges_(contentChanges), topmostPlacements_(topmostPlacements) {}
    void Update(Change change) override {
        if (change == Change::Content) ++contentChanges_;
        if (change == Change::State && !control_.Parent() && static_cast<Form&>(control_).Topmost())
            topmostPlacements_.push_back(control_.Name());
        if (change == Change::Visible && control_.Visible() && !control_.Parent()) {
            static_cast<Form&>(control_).Activated();
            static_cast<Form&>(control_).Painted();
        }
    }
    WindowHandle Handle() const override { return handle_; }

private:
    Control& control_;
    WindowHandle handle_;
    int& contentChanges_;
    std::vector<std::string>& topmostPlacements_;
};

// Takes the next scripted answer of `answers`, or fails the test when there is none.
template <typename Answer>
Answer TakeAnswer(std::deque<Answer>& answers, std::string_view dialog) {
    if (answers.empty()) throw UnscriptedDialog("no answer scripted for the " + std::string(dialog));
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

void HeadlessToolkit::ScriptModal(std::string formName, ModalScript script) {
    modalScripts_[std::move(formName)].push_back(std::move(script));
}

void HeadlessToolkit::Realize(Form& form) {
    RealizeControl(form);
    forms_[form.Handle()] = &form;
}

void HeadlessToolkit::RealizeControl(Control& control) {
    if (!control.nativeWindow) return;
    const WindowHandle handle = nextHandle_++;
    handles_.insert(handle);
    control.AttachPeer(std::make_unique<HeadlessPeer>(control, handle, contentChanges_[&control], topmostPlacements_));
    for (Control* child : control.Children()) RealizeControl(*child);
}

void HeadlessToolkit::StartTimer(Timer& timer) { dueTimes_[&timer] = now_ + timer.Interval(); }

void HeadlessToolkit::Advance(int milliseconds) {
    const int end = now_ + milliseconds;
    for (;;) {
        auto next = std::min_element(dueTimes_.begin(), dueTimes_.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        // A timer due exactly at the end still ticks: an interval of 40 and an advance of 100 from
        // 0 tick at 40 and 80, leaving the next at 120.
        if (next == dueTimes_.end() || next->second > end) break;
        Timer& timer = *next->first;
        now_ = next->second;
        // Written before Tick, because the handler may stop or restart the timer and so change
        // this entry, which is not touched afterwards. At least 1, or an interval of 0 would hold
        // the loop at one moment for good.
        next->second = now_ + std::max(timer.Interval(), 1);  // the next tick, unless the handler stops it
        timer.Tick();
    }
    now_ = end;
}

void HeadlessToolkit::PostMessage(WindowHandle target, std::uint32_t message, std::uintptr_t first,
                                  std::intptr_t second) {
    // Delivered at once, before the call returns; a handle that belongs to no realized form is
    // ignored.
    if (Form* form = FormOf(target)) form->HandleMessage(message, first, second);
}

// Forms have no frame here: a form's client area starts at its bounds.
Point HeadlessToolkit::ClientOrigin(const Control& control) const {
    Point origin;
    for (const Control* element = &control; element != nullptr; element = element->Parent()) {
        // A control at (5, 5) in a panel at (10, 20) on a form at (100, 50) gives (115, 75).
        origin.x += element->Left();
        origin.y += element->Top();
    }
    return origin;
}

Form* HeadlessToolkit::FormOf(WindowHandle window) const {
    auto found = forms_.find(window);
    return found == forms_.end() ? nullptr : found->second;
}

void HeadlessToolkit::RunModal(Form& form) {
    auto scripts = modalScripts_.find(form.Name());
    if (scripts == modalScripts_.end() || scripts->second.empty())
        throw UnscriptedDialog("no answer scripted for the modal form " + form.Name());
    ModalScript script = std::move(scripts->second.front());
    // Removed before the form shows, so that a nested showing of the same form takes the next
    // script.
    scripts->second.pop_front();
    modalShowings_.push_back(form.Name());
    form.Show();
    script(form);
    // A script must close the form or end the program, as nothing else would end the showing.
    if (form.GetModalResult() == kModalNone && !terminated_)
        throw UnscriptedDialog("the modal form " + form.Name() + " stayed open");
}

int HeadlessToolkit::ShowMessage(const MessageRequest& request) {
    const int answer = TakeAnswer(messageAnswers_, "message: " + request.text);
    messages_.push_back({request, answer});
    return answer;
}

std::optional<std::string> HeadlessToolkit::InputBox(std::string_view caption, std::string_view prompt,
                                                     std::string_view initialText) {
    auto answer = TakeAnswer(inputAnswers_, "input box: " + std::string(prompt));
    messages_.push_back({{std::string(caption), std::string(prompt) + "\n" + std::string(initialText)}, 0});
    return answer;
}

std::optional<std::string> HeadlessToolkit::AskSaveFileName(const SaveFileRequest& request) {
    auto answer = TakeAnswer(saveAnswers_, "save dialog");
    saveDialogs_.push_back(request);
    return answer;
}

bool HeadlessToolkit::SetUpPrinter() {
    const bool answer = TakeAnswer(printSetupAnswers_, "print dialog");
    ++printSetups_;
    return answer;
}

bool HeadlessToolkit::ChooseFont(FontChoice& font) {
    const std::optional<int> answer = TakeAnswer(fontAnswers_, "font dialog");
    // Records the font as offered, before the answer changes it; an empty answer stands for Cancel
    // and leaves the font as it was.
    fontDialogs_.push_back(font);
    if (answer) font.pointSize = *answer;
    return answer.has_value();
}

std::unique_ptr<PrintJob> HeadlessToolkit::StartPrintJob(std::string_view title, int pointSize) {
    if (!printerInstalled) throw std::runtime_error("There is no printer installed.");
    return printer.StartJob(std::string(title), pointSize);
}

}  // namespace mv::forms
