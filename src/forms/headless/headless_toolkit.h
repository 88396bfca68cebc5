#pragma once
// The forms layer in memory, for tests. Forms and controls keep their state
// in themselves; native handles are numbers that belong to no real window.
// A form becomes active when it is shown. Timers run on a virtual clock that
// the test advances. The user's answers to modal forms, message boxes and
// input boxes, as to the common dialogs, are scripted in advance; a modal
// form, message box, input box or common dialog without a scripted answer,
// and a modal form that its answer leaves open, throw UnscriptedDialog, which
// fails the test.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/headless/recording_printer.h"
#include "forms/toolkit.h"

namespace mv::forms {

struct UnscriptedDialog : std::logic_error {
    using std::logic_error::logic_error;
};

struct AskedMessage {
    MessageRequest request;
    int answer = 0;
};

struct ShownMenu {
    const PopupMenu* menu = nullptr;
    Point at;
};

class HeadlessToolkit : public Toolkit {
public:
    using ModalScript = std::function<void(Form&)>;

    // The next modal showing of the form named `formName` runs `script`,
    // which must close it (a button with a modal result, SetModalResult, Close).
    void ScriptModal(std::string formName, ModalScript script);
    // The next message box is answered with `answer` (kModalOk, kModalYes, kModalNo).
    void AnswerNextMessage(int answer) { messageAnswers_.push_back(answer); }
    // The next input box is answered with `text`, or cancelled with nullopt.
    void AnswerNextInput(std::optional<std::string> text) { inputAnswers_.push_back(std::move(text)); }

    // The next save dialog is answered with `path`, or cancelled with nullopt.
    void AnswerNextSaveDialog(std::optional<std::string> path) { saveAnswers_.push_back(std::move(path)); }
    // The next print dialog ends with OK (true) or Cancel.
    void AnswerNextPrintSetup(bool ok) { printSetupAnswers_.push_back(ok); }
    // The next font dialog ends with OK at `pointSize`, or is cancelled with nullopt.
    void AnswerNextFontDialog(std::optional<int> pointSize) { fontAnswers_.push_back(pointSize); }
    const std::vector<SaveFileRequest>& SaveDialogs() const { return saveDialogs_; }
    int PrintSetups() const { return printSetups_; }
    // The fonts that the font dialogs opened on.
    const std::vector<FontChoice>& FontDialogs() const { return fontDialogs_; }
    // The current printer; with `printerInstalled` false there is none.
    RecordingPrinter printer;
    bool printerInstalled = true;

    const std::vector<AskedMessage>& Messages() const { return messages_; }
    const std::vector<std::string>& ErrorReports() const { return errorReports_; }
    // The pop-up menus opened, in order; the test chooses an item itself.
    const std::vector<ShownMenu>& ShownMenus() const { return shownMenus_; }
    // Names of the forms shown modally, in order.
    const std::vector<std::string>& ModalShowings() const { return modalShowings_; }

    // Advances the virtual clock, firing every timer that falls due, in time order.
    void Advance(int milliseconds);
    int Now() const { return now_; }

    // Posts `message` to the form whose handle is `target`, as another
    // program or the hook library would; it is handled at once.
    void PostMessage(WindowHandle target, std::uint32_t message, std::uintptr_t first, std::intptr_t second);
    // The form with this handle, or nullptr.
    Form* FormOf(WindowHandle window) const;
    // Cleared: the desktop has no notification area, as a bare X server.
    bool notificationAreaRuns = true;
    std::vector<TrayIcon*> ShownTrayIcons() const { return {trayIcons_.begin(), trayIcons_.end()}; }
    // How often the content of `control` (items, cells, text) changed since it got its window.
    int ContentChanges(const Control& control) const {
        const auto found = contentChanges_.find(&control);
        return found == contentChanges_.end() ? 0 : found->second;
    }
    int MoveRequests() const { return moveRequests_; }
    // The names of the forms placed in the topmost band of the window order,
    // in the order placed (a form is placed again each time it is made topmost).
    const std::vector<std::string>& TopmostPlacements() const { return topmostPlacements_; }

    void Realize(Form& form) override;
    void StartTimer(Timer& timer) override;
    void StopTimer(Timer& timer) override { dueTimes_.erase(&timer); }
    void ShowTrayIcon(TrayIcon& icon) override { trayIcons_.insert(&icon); }
    void HideTrayIcon(TrayIcon& icon) override { trayIcons_.erase(&icon); }
    bool TrayIconReachable(const TrayIcon& icon) const override {
        return notificationAreaRuns && trayIcons_.contains(const_cast<TrayIcon*>(&icon));
    }
    void RunModal(Form& form) override;
    int ShowMessage(const MessageRequest& request) override;
    std::optional<std::string> InputBox(std::string_view caption, std::string_view prompt,
                                        std::string_view initialText) override;
    std::optional<std::string> AskSaveFileName(const SaveFileRequest& request) override;
    bool SetUpPrinter() override;
    bool ChooseFont(FontChoice& font) override;
    std::unique_ptr<PrintJob> StartPrintJob(std::string_view title, int pointSize) override;
    void ReportError(std::string_view text) override { errorReports_.emplace_back(text); }
    void BeginMove(Form&) override { ++moveRequests_; }
    void ShowPopupMenu(PopupMenu& menu, int screenLeft, int screenTop) override {
        shownMenus_.push_back({&menu, {screenLeft, screenTop}});
    }
    void Run() override {}
    void Terminate() override { terminated_ = true; }
    bool Terminated() const override { return terminated_; }
    bool OwnsWindow(WindowHandle window) const override { return handles_.contains(window); }
    Point ClientOrigin(const Control& control) const override;
    // A title bar of 19 and borders of 3 pixels, as a classic desktop draws them.
    int FrameHeight(const Form& form) const override { return form.borderless ? 0 : kFrameHeight; }
    static constexpr int kFrameHeight = 25;
    std::vector<Bounds> MonitorWorkAreas() const override { return monitorWorkAreas; }
    // One monitor of 1280 × 1024 with a task bar of 40 pixels at its foot, unless a test sets others.
    std::vector<Bounds> monitorWorkAreas = {{0, 0, 1280, 984}};

private:
    void RealizeControl(Control& control);

    std::map<std::string, std::deque<ModalScript>> modalScripts_;
    std::deque<int> messageAnswers_;
    std::deque<std::optional<std::string>> inputAnswers_;
    std::deque<std::optional<std::string>> saveAnswers_;
    std::deque<bool> printSetupAnswers_;
    std::deque<std::optional<int>> fontAnswers_;
    std::vector<SaveFileRequest> saveDialogs_;
    int printSetups_ = 0;
    std::vector<FontChoice> fontDialogs_;
    std::vector<AskedMessage> messages_;
    std::vector<std::string> errorReports_;
    std::vector<ShownMenu> shownMenus_;
    std::vector<std::string> modalShowings_;
    std::map<Timer*, int> dueTimes_;
    std::set<TrayIcon*> trayIcons_;
    std::set<WindowHandle> handles_;
    std::map<const Control*, int> contentChanges_;
    std::vector<std::string> topmostPlacements_;
    std::map<WindowHandle, Form*> forms_;
    WindowHandle nextHandle_ = 0x10000;
    int now_ = 0;
    int moveRequests_ = 0;
    bool terminated_ = false;
};

}  // namespace mv::forms
