#pragma once
// A window of the program: a form holds its controls (declared as members of
// the derived class, after the form itself) and runs their events.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/control.h"

namespace mv::forms {

class Toolkit;

enum class TitleBarButtons { MinimiseAndClose, CloseOnly, None };

// What closed a modal form; 0 while it is open.
enum ModalResult : int { kModalNone = 0, kModalOk = 1, kModalCancel = 2, kModalYes = 6, kModalNo = 7 };

class Form : public Control {
public:
    Form(Toolkit& toolkit, std::string name);
    ~Form() override;

    Toolkit& GetToolkit() const { return toolkit_; }

    // The bounds of a form are the screen position of its outer frame and the
    // size of its client area.
    void SetClientSize(int width, int height) { SetBounds({Left(), Top(), width, height}); }
    // The height with the title bar and borders, which the toolkit knows.
    int OuterHeight() const;
    void SetOuterHeight(int height);
    bool borderless = false;
    // None also gives the form a dialog border.
    TitleBarButtons titleBarButtons = TitleBarButtons::MinimiseAndClose;
    // The user cannot change the size (its smallest and largest size are the
    // client size).
    bool fixedSize = false;
    // Placed at the centre of the desktop each time it is shown.
    bool centredOnScreen = false;
    // A dialog's frame: `caption`, a fixed client size of `width` by `height`,
    // centred on the desktop each time it is shown, with `buttons` on its
    // title bar (None: a dialog border without buttons).
    void MakeDialogFrame(std::string caption, int width, int height,
                         TitleBarButtons buttons = TitleBarButtons::None);
    bool Topmost() const { return topmost_; }
    void SetTopmost(bool topmost);
    // Moves the form to (left, top), a place kept from an earlier run; when
    // no monitor shows it there (a monitor gone since, a damaged file), onto
    // the nearest monitor instead.
    void SetPositionOnScreen(int left, int top);

    std::function<void()> OnActivate;
    // Runs at the first activation after each modal showing, before
    // OnActivate: what a dialog does each time it opens. A message box that
    // hands the activation back later does not run it again.
    std::function<void()> OnOpen;
    std::function<void()> OnClose;
    std::function<void()> OnDestroy;
    std::function<void()> OnPaint;
    // Runs on the Escape key in the form, unless the focused control takes
    // the key itself or the form has a button that closes it with Cancel.
    std::function<void()> OnEscape;
    // user: the Escape key.
    void PressEscape() { RunEvent(OnEscape); }
    // The controls that the Tab key gives the focus to, in the order of the
    // key: the tab stops with a window of their own, shown and enabled, on
    // containers that are shown and enabled. Tab goes from the control
    // declared last to the first: the focus follows the stacking, where a
    // control declared later lies above the earlier ones.
    std::vector<Control*> TabOrder() const;
    // Every message that reaches the form's window first passes here; true
    // when handled. Messages that the forms layer knows nothing about (the
    // mouse hook's report) come in this way.
    std::function<bool(std::uint32_t message, std::uintptr_t first, std::intptr_t second)> OnMessage;
    // backend: a message reached the form's window; true when OnMessage handled it.
    bool HandleMessage(std::uint32_t message, std::uintptr_t first, std::intptr_t second);

    // Shows the form modally and returns its modal result once it closes;
    // OnClose runs however it closes.
    int ShowModal();
    bool IsModal() const { return modal_; }
    int GetModalResult() const { return modalResult_; }
    // A modal form closes once this is not 0.
    void SetModalResult(int result) { modalResult_ = result; }
    // Runs OnClose; then a modal form closes (with kModalCancel unless it has a
    // result), the main form hides and ends the program, any other form hides.
    void Close();
    // Runs in place of Close when the user asks the window to close (its close
    // box, Alt+F4, the task bar's Close); unset, the form closes.
    std::function<void()> OnCloseRequest;
    // user, backend: the user asks the window to close.
    void RequestClose();

    // backend: the form became the program's active form.
    void Activated();
    // backend: the form's window was painted.
    void Painted();
    // backend: the program ends; runs OnDestroy once.
    void Destroyed();
    bool isMainForm = false;

private:
    friend class Control;  // keeps focusedControl_

    Toolkit& toolkit_;
    Control* focusedControl_ = nullptr;
    bool topmost_ = false;
    bool modal_ = false;
    bool destroyed_ = false;
    bool activating_ = false;
    bool closeHandled_ = false;
    bool opened_ = false;
    int modalResult_ = kModalNone;
};

}  // namespace mv::forms
